/*
 * Checks the reference data without widgets. ReferenceBoxes::fixedBoxes builds the fixed box texts
 * from a NumberTables edition, and these are compared with fixture files and with membersOf.
 * NumberLookup::lookUp turns typed text into a description line or a message and is checked over
 * many inputs. A second NumberTables year shows which texts depend on the year. All tests run
 * under a German default locale, which initTestCase sets and cleanupTestCase restores.
 */
#include "model/applicationtitle.h"
#include "model/numbertables.h"
#include "reference/numberlookup.h"
#include "reference/referenceboxes.h"
#include "support/fixture.h"

#include <QLocale>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The static is built on the first call and shared by every later test.
const std::array<ReferenceBoxes::FixedBox, ReferenceBoxes::kFixedBoxCount> &editionBoxes()
{
    static const auto boxes = ReferenceBoxes::fixedBoxes(NumberTables::edition());
    return boxes;
}

// value_or(kNone) lets an absent optional and an expected absence be compared in one QCOMPARE.
const QString kNone = u"<none>"_s;

QStringList fixtureLines(const QString &name)
{
    QStringList lines = QString::fromUtf8(fixture(name)).split(u'\n');
    // Only the one empty line left by a final newline is dropped.
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

const ReferenceBoxes::FixedBox *boxNamed(QStringView name)
{
    const auto &boxes = editionBoxes();
    const auto it = std::find_if(boxes.begin(), boxes.end(),
                                 [name](const auto &box) { return box.objectName == name; });
    return it == boxes.end() ? nullptr : &*it;
}

// "01 08 09" -> {1, 8, 9}, ascending.
QList<LottoNumber> sortedNumbers(const QString &list)
{
    QList<LottoNumber> numbers;
    // Empty fields from doubled spaces are skipped, and the numbers are sorted so their written
    // order does not matter.
    for (const QString &field : list.split(u' ', Qt::SkipEmptyParts))
        numbers.append(field.toInt());
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

} // namespace

class TstReference : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void blocksMatchTheReferenceByteForByte_data();
    void blocksMatchTheReferenceByteForByte();
    void clashPairsStandInTwoRows();
    void numberListsHoldTheCategoryMembers_data();
    void numberListsHoldTheCategoryMembers();
    void everyNumberShowsItsDescriptionLine();
    void lookUp_data();
    void lookUp();
    void anotherYear();

private:
    QLocale m_savedLocale;
};

// A decimal comma in the default locale would show any locale-bound reading
// of "7.0" as a wrong outcome.
void TstReference::initTestCase()
{
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TstReference::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TstReference::blocksMatchTheReferenceByteForByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("fixtureName");

    // position is the index in the fixedBoxes array: Text9 is first at 0, and Text22 is at 13.
    QTest::newRow("waves and elements on top") << u"Text9"_s << 0 << 0 << u"text9.txt"_s;
    QTest::newRow("sign codes at the bottom") << u"Text22"_s << 13 << 3 << u"text22.txt"_s;
}

void TstReference::blocksMatchTheReferenceByteForByte()
{
    QFETCH(QString, name);
    QFETCH(int, position);
    QFETCH(int, row);
    QFETCH(QString, fixtureName);

    const ReferenceBoxes::FixedBox &box = editionBoxes().at(position);
    QCOMPARE(box.objectName.toString(), name);
    QCOMPARE(box.row, row);
    // The texts are compared as UTF-8 bytes, so spaces and line endings must match exactly.
    QCOMPARE(box.text.toUtf8(), fixture(fixtureName));
}

// Fixture lines: row, box, text, in the order the boxes stand.
void TstReference::clashPairsStandInTwoRows()
{
    const QStringList lines = fixtureLines(u"clash-pairs.txt"_s);
    QCOMPARE(lines.size(), 12);
    for (int i = 0; i < lines.size(); ++i) {
        const QStringList fields = lines[i].split(u'\t');
        // Fixture line i maps to array position 1 + i, so the 12 clash pairs fill positions 1 to
        // 12, between Text9 and Text22.
        const ReferenceBoxes::FixedBox &box = editionBoxes().at(1 + i);
        QCOMPARE(QString::number(box.row), fields[0]);
        QCOMPARE(box.objectName.toString(), fields[1]);
        QCOMPARE(box.text, fields[2]);
    }
}

// The lists are written out in their own order; the tables are the other
// source of the same facts.
void TstReference::numberListsHoldTheCategoryMembers_data()
{
    QTest::addColumn<int>("line");
    QTest::addColumn<NumberCategory>("category");

    // line is the index among Text9's CR LF-separated lines: 0 to 2 hold the waves, 3 to 7 the
    // elements.
    QTest::newRow("red") << 0 << NumberCategory::wave(WaveColour::Red);
    QTest::newRow("blue") << 1 << NumberCategory::wave(WaveColour::Blue);
    QTest::newRow("green") << 2 << NumberCategory::wave(WaveColour::Green);
    QTest::newRow("metal") << 3 << NumberCategory::element(Element::Metal);
    QTest::newRow("wood") << 4 << NumberCategory::element(Element::Wood);
    QTest::newRow("water") << 5 << NumberCategory::element(Element::Water);
    QTest::newRow("fire") << 6 << NumberCategory::element(Element::Fire);
    QTest::newRow("earth") << 7 << NumberCategory::element(Element::Earth);
}

void TstReference::numberListsHoldTheCategoryMembers()
{
    QFETCH(int, line);
    QFETCH(NumberCategory, category);

    const QString text = boxNamed(u"Text9")->text.split(u"\r\n"_s).at(line);
    // The full-width colon separates each line's label from its numbers.
    const qsizetype colon = text.indexOf(u'：');
    QVERIFY(colon > 0);
    // Equality with sortedNumbers requires membersOf to list members in ascending order.
    QCOMPARE(sortedNumbers(text.mid(colon + 1)), membersOf(category));
}

// Fixture: the 49 lines built from the attribute table as published, 01
// first.
void TstReference::everyNumberShowsItsDescriptionLine()
{
    const QStringList lines = fixtureLines(u"descriptions.txt"_s);
    QCOMPARE(lines.size(), 49);
    for (int n = 1; n <= 49; ++n) {
        for (const QString &input :
             QStringList{QString::number(n), u"%1"_s.arg(n, 2, 10, QChar(u'0'))}) {
            const NumberLookup::Result result =
                NumberLookup::lookUp(input, NumberTables::edition());
            // Line n - 1 of the fixture belongs to number n.
            QCOMPARE(result.description.value_or(kNone), lines[n - 1]);
            QVERIFY(!result.message);
        }
    }
}

void TstReference::lookUp_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("message");

    const QString seven = u"号码07为虎肖，波段红波，五行属土，生肖代码:员外、大将"_s;
    const QString tooLarge = u"对不起，你的输入不能超过49，请重新输入"_s;
    const QString noNumber = u"请输入您要查询的号码"_s;
    const QString invalid = u"对不起，你的输入有误，请重新输入"_s;

    // The rows show the outcomes. Decimals, "+7" and "7.0" find 07. Zero in any form asks for a
    // number. Anything above 49, including 49.5 and long digit strings, is too large. 2.5, -3 and
    // -50 give neither a description nor a message. Other malformed text is invalid.
    QTest::newRow("7") << u"7"_s << seven << kNone;
    QTest::newRow("07") << u"07"_s << seven << kNone;
    QTest::newRow("7.0") << u"7.0"_s << seven << kNone;
    QTest::newRow("+7") << u"+7"_s << seven << kNone;
    QTest::newRow("49") << u"49"_s << u"号码49为猴肖，波段绿波，五行属火，生肖代码:夫人、宰相"_s
                        << kNone;
    QTest::newRow("fresh 0") << u"0"_s << kNone << noNumber;
    QTest::newRow("-0") << u"-0"_s << kNone << noNumber;
    QTest::newRow("0.0") << u"0.0"_s << kNone << noNumber;
    QTest::newRow("50") << u"50"_s << kNone << tooLarge;
    QTest::newRow("49.5") << u"49.5"_s << kNone << tooLarge;
    QTest::newRow("8 digits beginning with 3") << u"30000000"_s << kNone << tooLarge;
    QTest::newRow("40 digits") << u"1234567890123456789012345678901234567890"_s << kNone
                               << tooLarge;
    QTest::newRow("2.5") << u"2.5"_s << kNone << kNone;
    QTest::newRow("-3") << u"-3"_s << kNone << kNone;
    QTest::newRow("-50") << u"-50"_s << kNone << kNone;
    QTest::newRow("empty") << QString() << kNone << invalid;
    QTest::newRow("letters") << u"abc"_s << kNone << invalid;
    QTest::newRow("full-width digits") << u"０７"_s << kNone << invalid;
    QTest::newRow("exponent") << u"1e3"_s << kNone << invalid;
    QTest::newRow("hexadecimal") << u"0x10"_s << kNone << invalid;
    QTest::newRow("leading space") << u" 7"_s << kNone << invalid;
    QTest::newRow("trailing letter") << u"7a"_s << kNone << invalid;
    QTest::newRow("sign alone") << u"-"_s << kNone << invalid;
}

void TstReference::lookUp()
{
    QFETCH(QString, input);
    QFETCH(QString, description);
    QFETCH(QString, message);

    const NumberLookup::Result result = NumberLookup::lookUp(input, NumberTables::edition());

    QCOMPARE(result.description.value_or(kNone), description);
    QCOMPARE(result.message ? result.message->text.toString() : kNone, message);
    // Every message carries kApplicationTitle as its title.
    if (result.message)
        QCOMPARE(result.message->title, kApplicationTitle);
}

void TstReference::anotherYear()
{
    // Tables for 2026 differ from the edition only in the element lines of the first box and in
    // the descriptions built from them.
    const NumberTables year2026(2026);
    QCOMPARE(ReferenceBoxes::title(year2026), u"六合彩基本资料(2026年)"_s);
    QCOMPARE(ReferenceBoxes::title(NumberTables::edition()), u"六合彩基本资料(2004年)"_s);

    const QStringList lines = ReferenceBoxes::fixedBoxes(year2026).front().text.split(u"\r\n"_s);
    const QStringList edition = editionBoxes().front().text.split(u"\r\n"_s);
    QCOMPARE(lines.mid(0, 3), edition.mid(0, 3)); // the waves
    QCOMPARE(lines.mid(3, 5), QStringList({u"五行  《金》：04 05 12 13 26 27 34 35 42 43"_s,
                                           u"五行  《木》：08 09 16 17 24 25 38 39 46 47"_s,
                                           u"五行  《水》：01 14 15 22 23 30 31 44 45"_s,
                                           u"五行  《火》：02 03 10 11 18 19 32 33 40 41 48 49"_s,
                                           u"五行  《土》：06 07 20 21 28 29 36 37"_s}));
    QCOMPARE(lines.mid(8), edition.mid(8)); // the element cycles
    // Position 0 is compared line by line above; all other boxes must match the edition exactly.
    for (std::size_t i = 1; i < ReferenceBoxes::kFixedBoxCount; ++i)
        QCOMPARE(ReferenceBoxes::fixedBoxes(year2026)[i].text, editionBoxes()[i].text);

    QCOMPARE(NumberLookup::lookUp(u"1"_s, year2026).description,
             std::optional(u"号码01为马肖，波段红波，五行属水，生肖代码:美女、太子"_s));
}

// No widgets are built, so no QApplication is needed.
QTEST_GUILESS_MAIN(TstReference)
#include "tst_reference.moc"
