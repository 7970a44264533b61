/*
 * Tests PredictorFormula::compute, which takes the six regular-number boxes, the special-number
 * box and the issue box as text and, with NumberTables::edition(), returns a Result holding an
 * optional text per output box and an optional failure. completeRuns checks every written box of a
 * successful run. failedRuns checks the step at which a run stopped, the fixed error title and
 * text, and which boxes had been written before the stop. layoutHasEachBoxOnce checks the boxes()
 * layout. initTestCase sets a German default locale before every test, and cleanupTestCase puts
 * the saved one back.
 */
#include "predictor/predictorformula.h"

#include <QLocale>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace PredictorFormula;

namespace {

// shown returns this for a box the result left unwritten (nullopt), so an expectation can say the
// box keeps its earlier text.
const QString kKept = u"<kept>"_s;
// Forty digits, too long for both 32- and 64-bit integers.
const QString kFortyDigits = u"1234567890123456789012345678901234567890"_s;

// The draw as the six regular-number boxes, separated by single spaces; two
// spaces in a row stand for an empty box.
Inputs inputsOf(const QString &draw, const QString &special, const QString &issue)
{
    // Splitting on a single space keeps empty entries, so "05 12  34 41 48" yields an empty third
    // box; qFatal stops the run on a malformed data row.
    const QStringList numbers = draw.split(u' ');
    if (numbers.size() != 6)
        qFatal("a draw needs six boxes");
    Inputs in;
    const std::array<Input, 6> boxes = {Input::Regular1, Input::Regular2, Input::Regular3,
                                        Input::Regular4, Input::Regular5, Input::Regular6};
    for (int i = 0; i < 6; ++i)
        in[boxes[i]] = numbers[i];
    in[Input::Special] = special;
    in[Input::Issue] = issue;
    return in;
}

QString shown(const Result &result, Output box)
{
    return result[box].value_or(kKept);
}

// The kill tails 1 to 6, as they stand left to right.
QString killTails(const Result &result)
{
    QStringList tails;
    for (Output box : {Output::KillTail1, Output::KillTail2, Output::KillTail3, Output::KillTail4,
                       Output::KillTail5, Output::KillTail6})
        tails.append(shown(result, box));
    return tails.join(u' ');
}

// "Text8=双 Text9=9": every box the run wrote except the status line, in the
// order written.
QString writtenBoxes(const Result &result)
{
    QStringList written;
    // Boxes are named by objectName, as in "Text8", so the expected strings use the layout's
    // names.
    for (Output box : kAllOutputs) {
        if (box != Output::Status && result[box])
            written.append(objectName(box).toString() + u'=' + *result[box]);
    }
    return written.join(u' ');
}

} // namespace

class TstPredictorFormula : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void completeRuns_data();
    void completeRuns();
    void failedRuns_data();
    void failedRuns();
    void layoutHasEachBoxOnce();

private:
    // Holds the default locale from before initTestCase, so the German one does not outlive these
    // tests.
    QLocale m_savedLocale;
};

// A decimal comma in the default locale would show any locale-bound
// conversion as a wrong or failed run.
void TstPredictorFormula::initTestCase()
{
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TstPredictorFormula::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TstPredictorFormula::completeRuns_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("issue");
    QTest::addColumn<QString>("parity");
    QTest::addColumn<QString>("tails");
    QTest::addColumn<QString>("sign1");
    QTest::addColumn<QString>("sum");
    QTest::addColumn<QString>("sign2");

    const QString draw = u"05 12 23 34 41 48"_s;

    // The other rows change one input against this one. With this draw, kill tails 3 and 4 are
    // always 5 and 4, and the sum is always 5+12+23+34+41+48 = 163. Moving the special from 07 to
    // 08 shifts tails 1, 2, 5 and 6 up by one modulo 10 and flips the parity.
    QTest::newRow("worked example")
        << draw << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 5 4 1 2"_s << u"虎"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 08: kill tail 1 is 0")
        << draw << u"08"_s << u"45"_s //
        << u"单"_s << u"0 6 5 4 2 3"_s << u"牛"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 09: kill tail 1 is 1")
        << draw << u"09"_s << u"45"_s //
        << u"双"_s << u"1 7 5 4 3 4"_s << u"鼠"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 20: kill tail 2 is 2")
        << draw << u"20"_s << u"45"_s //
        << u"单"_s << u"2 2 5 4 4 5"_s << u"牛"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 22: kill tail 2 is 0")
        << draw << u"22"_s << u"45"_s //
        << u"单"_s << u"4 0 5 4 6 7"_s << u"猪"_s << u"163"_s << u"虎"_s;
    // Specials 09 and 49 give the same kill tails, yet kill sign 1 differs.
    QTest::newRow("special 49: kill tail 2 is 7")
        << draw << u"49"_s << u"45"_s //
        << u"双"_s << u"1 7 5 4 3 4"_s << u"猴"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 03: kill tail 2 is 1")
        << draw << u"03"_s << u"45"_s //
        << u"双"_s << u"5 1 5 4 7 8"_s << u"马"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 04: kill tail 2 is 2")
        << draw << u"04"_s << u"45"_s //
        << u"单"_s << u"6 2 5 4 8 9"_s << u"蛇"_s << u"163"_s << u"虎"_s;
    QTest::newRow("fourth tail plus t is 10")
        << draw << u"06"_s << u"45"_s //
        << u"单"_s << u"8 4 5 4 0 1"_s << u"兔"_s << u"163"_s << u"虎"_s;
    QTest::newRow("first tail plus t is 10")
        << draw << u"05"_s << u"45"_s //
        << u"双"_s << u"7 3 5 4 9 0"_s << u"龙"_s << u"163"_s << u"虎"_s;
    QTest::newRow("sum of 60 gives 鸡")
        << u"01 02 03 04 05 45"_s << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 1 4 1 8"_s << u"虎"_s << u"60"_s << u"鸡"_s;
    // The issue text comes first in the joined value, then the special: "21474836" + "46" is
    // 2147483646. The failing row with "47" shows that 2147483647 itself is rejected.
    QTest::newRow("joined value one below the 32-bit limit")
        << draw << u"46"_s << u"21474836"_s //
        << u"单"_s << u"8 4 5 4 0 1"_s << u"猪"_s << u"163"_s << u"虎"_s;
    QTest::newRow("joined value one below the negative 32-bit limit")
        << draw << u"49"_s << u"-21474836"_s //
        << u"双"_s << u"1 7 5 4 3 4"_s << u"猴"_s << u"163"_s << u"虎"_s;
    // With no issue, the run gives the same boxes as with issue 45.
    QTest::newRow("empty issue: the special number alone")
        << draw << u"07"_s << QString() //
        << u"双"_s << u"9 5 5 4 1 2"_s << u"虎"_s << u"163"_s << u"虎"_s;
    // "3." joined with "5" reads as 3.5; as the row name has it, adding 1 gives 4.5, which rounds
    // to the even 4, just as the special 6.5 reads as 6.
    QTest::newRow("joined 3.5 plus 1 rounds to the even 4")
        << draw << u"5"_s << u"3."_s //
        << u"双"_s << u"7 3 5 4 9 0"_s << u"龙"_s << u"163"_s << u"虎"_s;
    QTest::newRow("special 6.5 reads as the even 6")
        << draw << u"6.5"_s << QString() //
        << u"双"_s << u"8 4 5 4 0 1"_s << u"兔"_s << u"163"_s << u"虎"_s;
    QTest::newRow("negative special: tails keep the sign, no kill sign 1")
        << draw << u"-7"_s << QString() //
        << u"双"_s << u"-5 9 5 4 -3 -2"_s << QString() << u"163"_s << u"虎"_s;
    // 50 and -0 give the same kill tails as 20, but leave kill sign 1 empty.
    QTest::newRow("special 50: no kill sign 1")
        << draw << u"50"_s << u"45"_s //
        << u"单"_s << u"2 2 5 4 4 5"_s << QString() << u"163"_s << u"虎"_s;
    QTest::newRow("special -0 alone")
        << draw << u"-0"_s << QString() //
        << u"单"_s << u"2 2 5 4 4 5"_s << QString() << u"163"_s << u"虎"_s;
    QTest::newRow("issue -0") << draw << u"07"_s << u"-0"_s //
                              << u"双"_s << u"9 5 5 4 1 2"_s << u"虎"_s << u"163"_s << u"虎"_s;
    QTest::newRow("regular -0") << u"-0 12 23 34 41 48"_s << u"07"_s << u"45"_s //
                                << u"双"_s << u"9 5 0 4 1 7"_s << u"虎"_s << u"158"_s << u"羊"_s;
    QTest::newRow("negative regular numbers keep their tails' signs")
        << u"-15 12 23 -34 41 48"_s << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 -5 -4 3 2"_s << u"虎"_s << u"75"_s << u"龙"_s;
    // A negative sum of -163 leaves kill sign 2 unwritten (kKept), while -60 in the next row still
    // gives a sign.
    QTest::newRow("negative sum with a tail leaves kill sign 2")
        << u"-05 -12 -23 -34 -41 -48"_s << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 -5 -4 3 2"_s << u"虎"_s << u"-163"_s << kKept;
    QTest::newRow("negative multiple of 10 gives 鸡")
        << u"-01 -02 -03 -04 -05 -45"_s << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 -1 -4 3 6"_s << u"虎"_s << u"-60"_s << u"鸡"_s;
    QTest::newRow("regular halves round to even")
        << u"5.5 12 23 34.5 41 48"_s << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 6 4 1 3"_s << u"虎"_s << u"164"_s << u"兔"_s;
    // 0.1 + 2.2 + 0.2 is 2.5000000000000004 in binary; zh shows 2.5, which
    // reads as the even 2.
    QTest::newRow("sum read back from the text zh shows")
        << u"0.1 2.2 0.2 0 0 0"_s << u"07"_s << u"45"_s //
        << u"双"_s << u"9 5 0 0 7 7"_s << u"虎"_s << u"2.5"_s << u"牛"_s;
}

void TstPredictorFormula::completeRuns()
{
    QFETCH(QString, draw);
    QFETCH(QString, special);
    QFETCH(QString, issue);
    QFETCH(QString, parity);
    QFETCH(QString, tails);
    QFETCH(QString, sign1);
    QFETCH(QString, sum);
    QFETCH(QString, sign2);

    // Boxes that compute did not write are nullopt in result, which shown turns into kKept.
    const Result result = compute(inputsOf(draw, special, issue), NumberTables::edition());

    QVERIFY(result.complete());
    QCOMPARE(shown(result, Output::Parity), parity);
    QCOMPARE(killTails(result), tails);
    QCOMPARE(shown(result, Output::KillSign1), sign1);
    QCOMPARE(shown(result, Output::Sum), sum);
    QCOMPARE(shown(result, Output::KillSign2), sign2);
    // A complete run writes the status line; failedRuns expects it to stay unwritten.
    QCOMPARE(shown(result, Output::Status), u"杀码完成(六合无绝对,请小心参考)"_s);
}

void TstPredictorFormula::failedRuns_data()
{
    QTest::addColumn<QString>("draw");
    QTest::addColumn<QString>("special");
    QTest::addColumn<QString>("issue");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("written");

    const QString draw = u"05 12 23 34 41 48"_s;
    // The boxes that runs using the worked example's special and issue have written before step 5:
    // parity, kill tail 1, kill tail 3 and kill sign 1.
    const QString throughStep4 = u"Text8=双 Text9=9 Text11=5 Text12=虎"_s;

    // In a fresh window the issue box holds label text, so the run fails at step 1 and writes
    // nothing.
    QTest::newRow("fresh window") << u"0 0 0 0 0 0"_s << u"0"_s << u"期数"_s << 1 << QString();
    QTest::newRow("letters in the issue") << draw << u"07"_s << u"abc"_s << 1 << QString();
    // Full-width digits, exponents, hexadecimal, a leading space and a trailing letter are all
    // rejected at step 1.
    QTest::newRow("full-width special") << draw << u"０７"_s << u"45"_s << 1 << QString();
    QTest::newRow("exponent in the special") << draw << u"1e3"_s << QString() << 1 << QString();
    QTest::newRow("hexadecimal special") << draw << u"0x10"_s << QString() << 1 << QString();
    QTest::newRow("space before the special") << draw << u" 7"_s << QString() << 1 << QString();
    QTest::newRow("letter after the special") << draw << u"7a"_s << u"45"_s << 1 << QString();
    // "45" joined with "-0" is "45-0", which is not a number, although "-0" on its own passes.
    QTest::newRow("sign inside the joined text") << draw << u"-0"_s << u"45"_s << 1 << QString();
    QTest::newRow("8-digit issue beginning with 3")
        << draw << u"07"_s << u"30000000"_s << 1 << QString();
    QTest::newRow("joined value at the 32-bit limit")
        << draw << u"47"_s << u"21474836"_s << 1 << QString();
    QTest::newRow("joined value past the negative 32-bit limit")
        << draw << u"50"_s << u"-21474836"_s << 1 << QString();
    QTest::newRow("40-digit special") << draw << kFortyDigits << QString() << 1 << QString();
    QTest::newRow("40-digit issue") << draw << u"07"_s << kFortyDigits << 1 << QString();
    // The parity box is written before step 2, so an empty special still leaves Text8 behind.
    QTest::newRow("empty special after an issue")
        << draw << QString() << u"45"_s << 2 << u"Text8=双"_s;
    // ".3000000000" is a small number; the special number alone is not 32-bit.
    QTest::newRow("special past 32 bits behind a point")
        << draw << u"3000000000"_s << u"."_s << 2 << u"Text8=单"_s;
    // Text that is not a number fails at step 5 whichever regular box holds it. A number that is
    // merely too large fails later, at the step that first uses its box: 6 for Text1, 7 for Text4,
    // 11 for Text2.
    QTest::newRow("letters in Text3")
        << u"05 12 abc 34 41 48"_s << u"07"_s << u"45"_s << 5 << throughStep4;
    QTest::newRow("empty Text3") << u"05 12  34 41 48"_s << u"07"_s << u"45"_s << 5 << throughStep4;
    QTest::newRow("full-width Text6")
        << u"05 12 23 34 41 ４８"_s << u"07"_s << u"45"_s << 5 << throughStep4;
    QTest::newRow("exponent in Text2")
        << u"05 1e3 23 34 41 48"_s << u"07"_s << u"45"_s << 5 << throughStep4;
    QTest::newRow("40-digit Text1")
        << kFortyDigits + u" 12 23 34 41 48"_s << u"07"_s << u"45"_s << 6 << throughStep4;
    QTest::newRow("40-digit Text4") << u"05 12 23 "_s + kFortyDigits + u" 41 48"_s << u"07"_s
                                    << u"45"_s << 7 << throughStep4 + u" Text15=5"_s;
    // zh is written before step 11 fails; it shows the sum with 15 significant digits and zeros
    // after them.
    QTest::newRow("40-digit Text2")
        << u"05 "_s + kFortyDigits + u" 23 34 41 48"_s << u"07"_s << u"45"_s << 11
        << throughStep4 +
               u" Text15=5 Text16=4 Text17=1 Text18=2 zh=1234567890123460000000000000000000000000"_s;
    // 2000000000 + 2000000000 gives 4000000000, which zh can show but which lies past the 32-bit
    // range, so step 11 fails after zh is written.
    QTest::newRow("sum past 32 bits")
        << u"2000000000 2000000000 0 0 0 0"_s << u"07"_s << u"45"_s << 11
        << throughStep4 + u" Text15=0 Text16=0 Text17=7 Text18=7 zh=4000000000"_s;
}

void TstPredictorFormula::failedRuns()
{
    QFETCH(QString, draw);
    QFETCH(QString, special);
    QFETCH(QString, issue);
    QFETCH(int, step);
    QFETCH(QString, written);

    const Result result = compute(inputsOf(draw, special, issue), NumberTables::edition());

    QVERIFY(!result.complete());
    QCOMPARE(result.failure->step, step);
    QCOMPARE(result.failure->title.toString(), u"错误提示"_s);
    QCOMPARE(result.failure->text.toString(),
             u"您输入的开奖号码或期数有误,查检是否有非数字,请重新输入"_s);
    QCOMPARE(writtenBoxes(result), written);
    // A failed run never fills the status line.
    QVERIFY(!result[Output::Status]);
}

// Every input and every written box stands in the layout exactly once, each
// in a place of its own, so the window can neither lose a box nor put two
// on one spot; the status line alone is no box.
void TstPredictorFormula::layoutHasEachBoxOnce()
{
    // Counts indexed by enum value. get_if checks whether each box's variant role holds an Input
    // or an Output, and counts whichever it holds.
    std::array<int, kInputCount> inputs{};
    std::array<int, kOutputCount> outputs{};
    QSet<QString> names;
    QSet<QPair<int, int>> places;
    for (const Box &box : boxes()) {
        if (const Input *input = std::get_if<Input>(&box.role))
            ++inputs[std::size_t(*input)];
        if (const Output *output = std::get_if<Output>(&box.role))
            ++outputs[std::size_t(*output)];
        const QString name = box.objectName.toString();
        QVERIFY2(!name.isEmpty() && !names.contains(name), qPrintable(name));
        names.insert(name);
        // Columns count from 1, so column 0 is never a valid place.
        QVERIFY2(box.column >= 1, qPrintable(name));
        // Each place is a row and column pair; a second box on the same pair fails the check
        // below.
        const QPair<int, int> place(int(box.row), box.column);
        QVERIFY2(!places.contains(place), qPrintable(name));
        places.insert(place);
    }
    for (Input input : kAllInputs)
        QCOMPARE(inputs[std::size_t(input)], 1);
    // Status must appear zero times, every other output exactly once.
    for (Output output : kAllOutputs)
        QCOMPARE(outputs[std::size_t(output)], output == Output::Status ? 0 : 1);
    // No box may carry the status line's object name.
    QVERIFY(!names.contains(PredictorFormula::objectName(Output::Status).toString()));
}

QTEST_GUILESS_MAIN(TstPredictorFormula)
#include "tst_predictorformula.moc"
