/*
 * Checks that parseNumberText accepts only plain ASCII decimal text with an optional sign and at
 * most one point, and that formatNumber writes doubles in plain decimal form rounded to fifteen
 * significant digits. initTestCase installs a German default locale before any case runs, so a
 * separator taken from the default locale would break the expected texts. cleanupTestCase puts
 * back the locale saved before. The last test ties the two functions together: formatted text must
 * parse back and then format to the same text.
 */
#include "model/numbertext.h"

#include <QLocale>
#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

class TstNumberText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void parsesNumbers_data();
    void parsesNumbers();
    void rejectsNonNumbers_data();
    void rejectsNonNumbers();
    void formatsNumbers_data();
    void formatsNumbers();
    void formatsSpecialValuesWithoutDigits();
    void roundTripsFifteenDigits_data();
    void roundTripsFifteenDigits();

private:
    QLocale m_savedLocale;
};

// A locale with a decimal comma and a dot for thousands makes any use of the
// default locale show up as a wrong number.
void TstNumberText::initTestCase()
{
    // Saved before setDefault so that cleanupTestCase restores the locale the process had before
    // these tests.
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TstNumberText::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TstNumberText::parsesNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("whole") << u"150"_s << 150.0;
    QTest::newRow("zero") << u"0"_s << 0.0;
    QTest::newRow("leading zeros") << u"007"_s << 7.0;
    QTest::newRow("fraction") << u"1.95"_s << 1.95;
    QTest::newRow("negative") << u"-15"_s << -15.0;
    QTest::newRow("negative fraction") << u"-0.25"_s << -0.25;
    QTest::newRow("explicit plus") << u"+5"_s << 5.0;
    QTest::newRow("point first") << u".5"_s << 0.5;
    QTest::newRow("point last") << u"5."_s << 5.0;
    QTest::newRow("minus and point first") << u"-.5"_s << -0.5;
    QTest::newRow("two-digit number") << u"07"_s << 7.0;
    QTest::newRow("many digits") << u"100000000000000000000"_s << 1e20;
    // Four hundred zeros after the point put the value below the smallest subnormal double. The
    // parser must accept it and give zero. The overflowing rows in rejectsNonNumbers_data are
    // refused instead.
    QTest::newRow("too small to hold becomes zero") << u"0."_s + QString(400, u'0') + u"1"_s << 0.0;
}

void TstNumberText::parsesNumbers()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    const std::optional<double> value = parseNumberText(text);
    QVERIFY(value.has_value());
    QCOMPARE(*value, expected);
}

void TstNumberText::rejectsNonNumbers_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << u"abc"_s;
    QTest::newRow("digits then letters") << u"12a"_s;
    // Exponent notation is refused. roundTripsFifteenDigits checks that formatNumber never writes
    // an exponent.
    QTest::newRow("exponent") << u"1e5"_s;
    QTest::newRow("leading space") << u" 5"_s;
    QTest::newRow("trailing space") << u"5 "_s;
    QTest::newRow("inner space") << u"1 000"_s;
    // Only ASCII digits count, so other Unicode decimal digits such as these are refused.
    QTest::newRow("full-width digits") << u"\uFF11\uFF12"_s;
    QTest::newRow("arabic-indic digits") << u"\u0661"_s;
    QTest::newRow("thousands comma") << u"1,000"_s;
    QTest::newRow("decimal comma") << u"1,5"_s;
    QTest::newRow("two points") << u"1.2.3"_s;
    QTest::newRow("sign alone") << u"-"_s;
    QTest::newRow("plus alone") << u"+"_s;
    QTest::newRow("point alone") << u"."_s;
    QTest::newRow("sign and point") << u"-."_s;
    QTest::newRow("two signs") << u"+-5"_s;
    QTest::newRow("sign after digits") << u"5-"_s;
    QTest::newRow("infinity word") << u"inf"_s;
    QTest::newRow("nan word") << u"nan"_s;
    QTest::newRow("hexadecimal") << u"0x10"_s;
    // A one followed by 400 zeros is beyond the largest double, so the parser refuses it rather
    // than returning infinity.
    QTest::newRow("too large to hold") << u"1%1"_s.arg(QString(400, u'0'));
    QTest::newRow("negative too large to hold") << u"-1%1.5"_s.arg(QString(400, u'0'));
}

void TstNumberText::rejectsNonNumbers()
{
    QFETCH(QString, text);

    QCOMPARE(parseNumberText(text), std::nullopt);
}

void TstNumberText::formatsNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole") << 150.0 << u"150"_s;
    QTest::newRow("zero") << 0.0 << u"0"_s;
    // The sign of negative zero is dropped, so the text is "0" and not "-0".
    QTest::newRow("negative zero") << -0.0 << u"0"_s;
    QTest::newRow("fraction") << 19.5 << u"19.5"_s;
    QTest::newRow("negative whole") << -15.0 << u"-15"_s;
    QTest::newRow("negative fraction") << -0.75 << u"-0.75"_s;
    QTest::newRow("small fraction") << 0.001 << u"0.001"_s;
    // The binary sum is slightly above 0.3. Rounding to fifteen significant digits drops that
    // stray tail.
    QTest::newRow("sum rounded to fifteen digits") << 0.1 + 0.2 << u"0.3"_s;
    QTest::newRow("product rounded to fifteen digits") << 1.1 * 3 << u"3.3"_s;
    QTest::newRow("thousands without separator") << 1234567.0 << u"1234567"_s;
    QTest::newRow("large without exponent") << 1e20 << u"100000000000000000000"_s;
    QTest::newRow("negative large") << -2.5e16 << u"-25000000000000000"_s;
    // Small values are written with leading zeros rather than an exponent: 1.5e-7 becomes
    // 0.00000015.
    QTest::newRow("tiny without exponent") << 1.5e-7 << u"0.00000015"_s;
    // Nine digits stand before the point, so only six remain after it. The seventh digit, 7,
    // rounds ...123456 up to ...123457.
    QTest::newRow("fifteen significant digits") << 123456789.123456789 << u"123456789.123457"_s;
    // This value has sixteen significant digits. Rounding the .9 up carries through every 9, which
    // gives one more digit before the point and no fraction.
    QTest::newRow("rounding carries into a new digit")
        << 999999999999999.9 << u"1000000000000000"_s;
    // The leading zero is not significant, so all fifteen digits are 3s after the point.
    QTest::newRow("third") << 1.0 / 3 << u"0.333333333333333"_s;
}

void TstNumberText::formatsNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(formatNumber(value), expected);
}

void TstNumberText::formatsSpecialValuesWithoutDigits()
{
    // Nothing the formatter writes for these may read back as a number.
    const double values[] = {std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (double value : values) {
        const QString text = formatNumber(value);
        // The formatter must write some text for infinities and NaN, and that text must never
        // parse as a number. The "inf" and "nan" rows of rejectsNonNumbers_data cover the common
        // spellings.
        QVERIFY2(!text.isEmpty(), qPrintable(text));
        QCOMPARE(parseNumberText(text), std::nullopt);
    }
}

void TstNumberText::roundTripsFifteenDigits_data()
{
    QTest::addColumn<double>("value");

    QTest::newRow("money") << 1234.56;
    QTest::newRow("negative money") << -98765.4321;
    QTest::newRow("huge") << 1.2345678901234e300;
    // The smallest normal and subnormal doubles need hundreds of zeros after the point, because no
    // exponent may be written.
    QTest::newRow("smallest normal") << std::numeric_limits<double>::min();
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
}

void TstNumberText::roundTripsFifteenDigits()
{
    QFETCH(double, value);

    const QString text = formatNumber(value);
    QVERIFY2(!text.contains(u'e') && !text.contains(u'E'), qPrintable(text));
    const std::optional<double> back = parseNumberText(text);
    QVERIFY2(back.has_value(), qPrintable(text));
    // Formatting the parsed value must give the same text again, so fifteen-digit text is stable
    // under a parse and format round.
    QCOMPARE(formatNumber(*back), text);
    // The tolerance is relative to the value's size. It is slightly looser than the rounding error
    // of fifteen significant digits.
    QVERIFY(std::abs(*back - value) <= std::abs(value) * 1e-14);
}

QTEST_GUILESS_MAIN(TstNumberText)
#include "tst_numbertext.moc"
