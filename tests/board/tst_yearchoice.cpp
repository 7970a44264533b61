/*
 * Tests YearChoice: the items the year box offers on a given day, how typed or picked text becomes
 * a choice, which year each kind of choice gives on a day, and the round trip through a setting
 * string. Checks use the fixed day kToday unless a row gives its own date. The helper shown turns
 * every parse result into one string, so table rows can compare refused, following and fixed
 * choices alike.
 */
#include "board/yearchoice.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets YearChoice serve as a column type in setting_data and be read back with QFETCH.
Q_DECLARE_METATYPE(YearChoice)

namespace {

const QDate kToday(2026, 12, 13);

// Gives "refused" for no choice, "follows" for a choice that follows the lunar year, and otherwise
// the year the choice gives on kToday; for example, a fixed 2025 shows as "2025".
QString shown(const std::optional<YearChoice> &choice)
{
    if (!choice)
        return u"refused"_s;
    return choice->followsLunarYear() ? u"follows"_s : QString::number(choice->yearOn(kToday));
}

} // namespace

class TstYearChoice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void offeredItems();
    void entered_data();
    void entered();
    void followsTheLunarYearOfTheDay_data();
    void followsTheLunarYearOfTheDay();
    void setting_data();
    void setting();
};

void TstYearChoice::offeredItems()
{
    QCOMPARE(YearChoice::offered(kToday),
             QStringList({u"跟随农历年（今年：2026 马年）"_s, u"2004（本版）"_s, u"2023 兔年"_s,
                          u"2024 龙年"_s, u"2025 蛇年"_s, u"2026 马年"_s, u"2027 羊年"_s}));
    // Before the new year, today's lunar year is still the last one.
    QCOMPARE(YearChoice::offered(QDate(2026, 2, 16)).first(), u"跟随农历年（今年：2025 蛇年）"_s);
    // The edition is never offered twice.
    QCOMPARE(YearChoice::offered(QDate(2005, 6, 1)).count(u"2004（本版）"_s), 1);
    // The 2026 list spans 2023 to 2027, so the 2005 span takes in 2004; that year must appear only
    // as the edition item.
    QVERIFY(!YearChoice::offered(QDate(2005, 6, 1)).contains(u"2004 猴年"_s));
}

void TstYearChoice::entered_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("choice");

    QTest::newRow("the first item") << u"跟随农历年（今年：2026 马年）"_s << u"follows"_s;
    QTest::newRow("the edition") << u"2004（本版）"_s << u"2004"_s;
    QTest::newRow("an offered year") << u"2025 蛇年"_s << u"2025"_s;
    QTest::newRow("a typed year") << u"1998"_s << u"1998"_s;
    QTest::newRow("spaces around") << u" 2030 "_s << u"2030"_s;
    QTest::newRow("the first year") << u"1900"_s << u"1900"_s;
    QTest::newRow("the last year") << u"2100年"_s << u"2100"_s;
    QTest::newRow("before the first") << u"1899"_s << u"refused"_s;
    QTest::newRow("after the last") << u"2101"_s << u"refused"_s;
    QTest::newRow("five digits") << u"20260"_s << u"refused"_s;
    QTest::newRow("no digits first") << u"马年2026"_s << u"refused"_s;
    QTest::newRow("empty") << QString() << u"refused"_s;
    // The first item names the lunar year of the day it was offered, so the text offered on
    // another day is refused on kToday.
    QTest::newRow("a first item of another day")
        << u"跟随农历年（今年：2025 蛇年）"_s << u"refused"_s;
}

void TstYearChoice::entered()
{
    QFETCH(QString, text);
    QFETCH(QString, choice);

    QCOMPARE(shown(YearChoice::fromEntered(text, kToday)), choice);
}

void TstYearChoice::followsTheLunarYearOfTheDay_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("year");

    QTest::newRow("2026-02-16, the eve of 马年") << QDate(2026, 2, 16) << 2025;
    QTest::newRow("2026-02-17, 马年") << QDate(2026, 2, 17) << 2026;
    // After 2100 the followed year stays at 2100, the last year that entered_data accepts.
    QTest::newRow("past 2100 the last year holds") << QDate(2101, 6, 1) << 2100;
}

void TstYearChoice::followsTheLunarYearOfTheDay()
{
    QFETCH(QDate, today);
    QFETCH(int, year);

    QCOMPARE(YearChoice::followingLunarYear().yearOn(today), year);
    // A default choice gives the edition year on any day.
    QCOMPARE(YearChoice().yearOn(today), NumberTables::kEditionYear);
    QCOMPARE(YearChoice::fixed(2030).yearOn(today), 2030);
}

void TstYearChoice::setting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<YearChoice>("choice");

    QTest::newRow("follow") << u"follow"_s << YearChoice::followingLunarYear();
    QTest::newRow("a year") << u"2026"_s << YearChoice::fixed(2026);
    // Empty, out-of-range and non-year settings all come back as the default choice.
    QTest::newRow("none kept yet") << QString() << YearChoice();
    QTest::newRow("out of range") << u"3000"_s << YearChoice();
    QTest::newRow("not a year") << u"马"_s << YearChoice();
}

void TstYearChoice::setting()
{
    QFETCH(QString, setting);
    QFETCH(YearChoice, choice);

    QCOMPARE(YearChoice::fromSetting(setting), choice);
    // Writing a choice to a setting and reading it back must give the same choice.
    QCOMPARE(YearChoice::fromSetting(choice.toSetting()), choice);
}

QTEST_GUILESS_MAIN(TstYearChoice)
#include "tst_yearchoice.moc"
