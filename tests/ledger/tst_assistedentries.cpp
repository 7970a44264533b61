/*
 * Tests the assisted-entry menu: which entries assistedEntries() lists, which numbers entryMembers
 * gives each one for the current NumberTables edition, the prompt each shows, and how
 * applyAssistedInput adds an entered amount to the members' fields and recomputes the total. Each
 * data-driven slot is paired with a _data method, and entries are found by object name through
 * entry(). apply() runs several steps against one sheet. Each step's outcome sheet becomes the
 * input of the next step, and every box text shown along the way is collected for a single
 * comparison at the end.
 */
#include "ledgertesting.h"

#include "ledger/assistedentries.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Searches assistedEntries() in order for the object name. A name that no data row should ever
// miss ends the whole run through qFatal, rather than failing just one row.
const AssistedEntry &entry(const QString &objectName)
{
    for (const AssistedEntry &e : assistedEntries()) {
        if (e.objectName == objectName)
            return e;
    }
    qFatal("no assisted entry %s", qPrintable(objectName));
}

// Builds the expected field texts "Text<n>" for each listed number, all holding the same text. For
// example, amounts({1, 2}, "10") gives Text1 = 10 and Text2 = 10.
Texts amounts(const QList<int> &numbers, const QString &text)
{
    Texts texts;
    for (int n : numbers)
        texts.insert(u"Text%1"_s.arg(n), text);
    return texts;
}

// a is taken by value, so the caller's map is left as it was and the result holds a's entries
// together with b's.
Texts merged(Texts a, const Texts &b)
{
    a.insert(b);
    return a;
}

// The 17 members expected for 红波 (l79). The same list is used for the member check and for the
// fields a 红波 entry must fill.
const QList<int> kRed{1, 2, 7, 8, 12, 13, 18, 19, 23, 24, 29, 30, 34, 35, 40, 45, 46};
// The box expected whenever a member's new amount or the sheet total cannot be computed. In every
// such row, no field changes at all.
const QString kCalculateBox = u"错误提示: 你输入有错,请检查是否输入的号码不是数字或者为空"_s;

} // namespace

class TstAssistedEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void menuOrder();
    void members_data();
    void members();
    void groupsCoverEveryNumberOnce_data();
    void groupsCoverEveryNumberOnce();
    void prompts_data();
    void prompts();
    void apply_data();
    void apply();
};

// There are 19 entries named l79 through l97 in menu order. Index i is named l(79 + i), so index 0
// is "l79" and index 18 is "l97".
void TstAssistedEntries::menuOrder()
{
    const auto entries = assistedEntries();
    QCOMPARE(entries.size(), std::size_t(19));
    for (std::size_t i = 0; i < entries.size(); ++i)
        QCOMPARE(entries[i].objectName.toString(), u"l%1"_s.arg(79 + i));
    QCOMPARE(entries.front().caption.toString(), u"红波"_s);
    QCOMPARE(entries.back().caption.toString(), u"41-49"_s);
}

void TstAssistedEntries::members_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("some");
    QTest::addColumn<QList<int>>("notThese");

    QTest::newRow("红波") << u"l79"_s << 17 << kRed << QList<int>{3, 5, 49};
    QTest::newRow("蓝波") << u"l80"_s << 16 << QList<int>{3, 4, 9, 10, 14} << QList<int>{1, 5};
    QTest::newRow("绿波") << u"l81"_s << 16 << QList<int>{5, 6, 11, 16, 17} << QList<int>{1, 3};
    QTest::newRow("金") << u"l82"_s << 10 << QList<int>{4, 5, 12, 13, 20} << QList<int>{1, 2};
    QTest::newRow("木") << u"l83"_s << 10 << QList<int>{2, 3, 16, 17, 24} << QList<int>{1, 4};
    QTest::newRow("水") << u"l84"_s << 9 << QList<int>{1, 8, 9, 22, 23} << QList<int>{2, 4};
    QTest::newRow("火") << u"l85"_s << 10 << QList<int>{10, 11, 18, 19, 26} << QList<int>{1, 6};
    QTest::newRow("土") << u"l86"_s << 10 << QList<int>{6, 7, 14, 15, 28} << QList<int>{1, 5};
    QTest::newRow("单数") << u"l87"_s << 25 << QList<int>{1, 25, 49} << QList<int>{2, 48};
    QTest::newRow("双数") << u"l88"_s << 24 << QList<int>{2, 24, 48} << QList<int>{1, 49};
    QTest::newRow("合单") << u"l89"_s << 25 << QList<int>{1, 10, 12, 30, 38, 41, 43, 45}
                          << QList<int>{2, 11, 19};
    QTest::newRow("合双") << u"l90"_s << 24 << QList<int>{2, 11, 19, 37, 39, 40, 42, 44}
                          << QList<int>{1, 10, 38, 41, 43, 45};
    QTest::newRow("大数: 25 .. 49") << u"l91"_s << 25 << QList<int>{25, 49} << QList<int>{24};
    QTest::newRow("小数: 01 .. 24") << u"l92"_s << 24 << QList<int>{1, 24} << QList<int>{25};
    QTest::newRow("1-10") << u"l93"_s << 10 << QList<int>{1, 10} << QList<int>{11};
    QTest::newRow("11-20 is no head") << u"l94"_s << 10 << QList<int>{11, 20} << QList<int>{10, 21};
    QTest::newRow("21-30") << u"l95"_s << 10 << QList<int>{21, 30} << QList<int>{20, 31};
    QTest::newRow("31-40") << u"l96"_s << 10 << QList<int>{31, 40} << QList<int>{30, 41};
    QTest::newRow("41-49") << u"l97"_s << 9 << QList<int>{41, 49} << QList<int>{40};
}

// Each row gives the member count, numbers that must be in the entry and numbers that must not.
// Sorted order plus no two equal neighbours means strictly ascending, with no duplicates.
void TstAssistedEntries::members()
{
    QFETCH(QString, objectName);
    QFETCH(int, count);
    QFETCH(QList<int>, some);
    QFETCH(QList<int>, notThese);

    const QList<LottoNumber> numbers = entryMembers(entry(objectName), NumberTables::edition());
    QCOMPARE(numbers.size(), count);
    QVERIFY(std::is_sorted(numbers.cbegin(), numbers.cend()));
    QVERIFY(std::adjacent_find(numbers.cbegin(), numbers.cend()) == numbers.cend());
    for (int n : some)
        QVERIFY2(numbers.contains(n), qPrintable(QString::number(n)));
    for (int n : notThese)
        QVERIFY2(!numbers.contains(n), qPrintable(QString::number(n)));
}

void TstAssistedEntries::groupsCoverEveryNumberOnce_data()
{
    QTest::addColumn<QStringList>("objectNames");

    QTest::newRow("waves") << QStringList{u"l79"_s, u"l80"_s, u"l81"_s};
    QTest::newRow("elements") << QStringList{u"l82"_s, u"l83"_s, u"l84"_s, u"l85"_s, u"l86"_s};
    QTest::newRow("odd and even") << QStringList{u"l87"_s, u"l88"_s};
    QTest::newRow("digit sums") << QStringList{u"l89"_s, u"l90"_s};
    QTest::newRow("big and small") << QStringList{u"l91"_s, u"l92"_s};
    QTest::newRow("blocks") << QStringList{u"l93"_s, u"l94"_s, u"l95"_s, u"l96"_s, u"l97"_s};
}

// Each group of entries must split 1 .. kNumberCount between them, so every number is counted
// exactly once.
void TstAssistedEntries::groupsCoverEveryNumberOnce()
{
    QFETCH(QStringList, objectNames);

    // Sized kNumberCount + 1 so that seen[n] belongs to number n; index 0 stays unused.
    QList<int> seen(kNumberCount + 1, 0);
    for (const QString &name : objectNames) {
        for (LottoNumber n : entryMembers(entry(name), NumberTables::edition()))
            ++seen[n];
    }
    for (int n = 1; n <= kNumberCount; ++n)
        QVERIFY2(seen[n] == 1, qPrintable(u"%1 seen %2 times"_s.arg(n).arg(seen[n])));
}

void TstAssistedEntries::prompts_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("prompt");

    QTest::newRow("红波") << u"l79"_s << u"输入你要买的号码\r\n然后点击确定"_s;
    QTest::newRow("大数") << u"l91"_s << u"输入25--49每个号码欲买金额\r\n然后点击确定"_s;
    QTest::newRow("小数") << u"l92"_s << u"输入1--24你要买的金额\r\n然后点击确定"_s;
    QTest::newRow("41-49") << u"l97"_s << u"输入你要买的号码\r\n然后点击确定"_s;
}

void TstAssistedEntries::prompts()
{
    QFETCH(QString, objectName);
    QFETCH(QString, prompt);

    QCOMPARE(promptOf(entry(objectName)), prompt);
}

// start is the sheet before the steps, changed holds only the fields expected to differ
// afterwards, and boxes lists every message shown, in order.
void TstAssistedEntries::apply_data()
{
    // Each step is "entry=entered", or the entry alone for Cancel.
    QTest::addColumn<Texts>("start");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<Texts>("changed");
    QTest::addColumn<QStringList>("boxes");

    // The other fields show texts no entry may touch.
    const Texts untouched{{u"d"_s, u"9"_s},
                          {u"xzzje"_s, u"99"_s},
                          {u"tmje"_s, u"5"_s},
                          {u"Te8"_s, u"40"_s},
                          {u"zs"_s, u"77"_s}};
    // Is "1" followed by 308 zeros, which is 1e308 and still a finite double; adding a second such
    // amount goes past the largest double.
    const QString big = u"1"_s + QString(308, u'0');

    // Each of the 17 members gets 10. zs becomes 170, the sum of the Text fields, not 77 + 170, so
    // the total is recomputed rather than added to.
    QTest::newRow("红波 with 10 on a fresh sheet")
        << untouched << QStringList{u"l79=10"_s}
        << merged(amounts(kRed, u"10"_s), {{u"zs"_s, u"170"_s}}) << QStringList{};
    // The nine other members of 31..40 get 3 and Text34 goes from 7 to 10. Text41 lies outside the
    // entry but still counts in the total: 9 × 3 + 10 + 1 = 38.
    QTest::newRow("31-40 with 3 where 34 holds 7")
        << merged(untouched, {{u"Text34"_s, u"7"_s}, {u"Text41"_s, u"1"_s}})
        << QStringList{u"l96=3"_s}
        << merged(amounts({31, 32, 33, 35, 36, 37, 38, 39, 40}, u"3"_s),
                  {{u"Text34"_s, u"10"_s}, {u"zs"_s, u"38"_s}})
        << QStringList{};
    // 单数 puts 10 on the 25 odd numbers, then 大数 adds 10 on 25..49. So the odd numbers from 25 up
    // hold 20, and the total is 250 + 250 = 500.
    QTest::newRow("单数 then 大数 add up")
        << untouched << QStringList{u"l87=10"_s, u"l91=10"_s}
        << merged(merged(merged(amounts({1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23}, u"10"_s),
                                amounts({25, 27, 29, 31, 33, 35, 37, 39, 41, 43, 45, 47, 49},
                                        u"20"_s)),
                         amounts({26, 28, 30, 32, 34, 36, 38, 40, 42, 44, 46, 48}, u"10"_s)),
                  {{u"zs"_s, u"500"_s}})
        << QStringList{};
    QTest::newRow("-10 makes amounts negative")
        << untouched << QStringList{u"l79=-10"_s}
        << merged(amounts(kRed, u"-10"_s), {{u"zs"_s, u"-170"_s}}) << QStringList{};
    // 0.1 + 0.2 must show as 0.3, and the total 0.3 + 9 × 0.2 as 2.1, not as a binary rounding
    // tail.
    QTest::newRow("a fraction is added with its fraction")
        << merged(untouched, {{u"Text1"_s, u"0.1"_s}}) << QStringList{u"l93=0.2"_s}
        << merged(amounts({2, 3, 4, 5, 6, 7, 8, 9, 10}, u"0.2"_s),
                  {{u"Text1"_s, u"0.3"_s}, {u"zs"_s, u"2.1"_s}})
        << QStringList{};

    // A step with no '=' passes no entered text, which stands for Cancel; the sheet stays as it
    // was.
    QTest::newRow("Cancel") << untouched << QStringList{u"l79"_s} << Texts{} << QStringList{};
    // Empty text, letters, an exponent, a leading space, a thousands comma, two points, and a
    // 400-digit number past the double range are each refused with no box and no change.
    for (const QString &entered : {QString(), u"abc"_s, u"1e3"_s, u" 5"_s, u"1,000"_s, u"1.9.5"_s,
                                   u"1"_s + QString(399, u'0')}) {
        QTest::addRow("entered \"%s\": nothing, silently", qPrintable(entered.left(12)))
            << untouched << QStringList{u"l79="_s + entered} << Texts{} << QStringList{};
    }

    // One member's field holding no number blocks the whole entry: no member is changed, even
    // though the other 16 could be.
    QTest::newRow("member 45 emptied: no member changes")
        << merged(untouched, {{u"Text45"_s, QString()}}) << QStringList{u"l79=10"_s} << Texts{}
        << QStringList{kCalculateBox};
    QTest::newRow("last member pasted with letters")
        << merged(untouched, {{u"Text46"_s, u"x"_s}}) << QStringList{u"l79=10"_s} << Texts{}
        << QStringList{kCalculateBox};
    QTest::newRow("first member pasted with letters")
        << merged(untouched, {{u"Text1"_s, u"x"_s}}) << QStringList{u"l79=10"_s} << Texts{}
        << QStringList{kCalculateBox};
    // Text3 is not a member of 红波, yet the total cannot be computed, so the members are left
    // unchanged too.
    QTest::newRow("a number outside the entry pasted with letters: no total")
        << merged(untouched, {{u"Text3"_s, u"x"_s}}) << QStringList{u"l79=10"_s} << Texts{}
        << QStringList{kCalculateBox};
    // Text46 already holds 1e308, and adding another 1e308 overflows for that member.
    QTest::newRow("a member's amount would not be finite")
        << merged(untouched, {{u"Text46"_s, big}}) << QStringList{u"l79="_s + big} << Texts{}
        << QStringList{kCalculateBox};
    // Each member of 1..10 would reach 1e308, which is finite. The total of those ten plus Text11
    // is 11e308, which is not finite, so nothing changes.
    QTest::newRow("the total would not be finite")
        << merged(untouched, {{u"Text11"_s, big}}) << QStringList{u"l93="_s + big} << Texts{}
        << QStringList{kCalculateBox};
}

void TstAssistedEntries::apply()
{
    QFETCH(Texts, start);
    QFETCH(QStringList, steps);
    QFETCH(Texts, changed);
    QFETCH(QStringList, boxes);

    const LedgerSheet before = withTexts(LedgerSheet(), start);
    LedgerSheet sheet = before;
    QStringList shown;
    for (const QString &step : steps) {
        // Text before '=' is the entry's object name and text after it is what was typed. Without
        // '=', the whole step is the name and nothing was typed.
        const qsizetype eq = step.indexOf(u'=');
        const std::optional<QString> entered =
            eq < 0 ? std::nullopt : std::optional<QString>(step.mid(eq + 1));
        const LedgerOutcome outcome = applyAssistedInput(
            sheet, entry(step.left(eq < 0 ? step.size() : eq)), entered, NumberTables::edition());
        shown += boxTexts(outcome.boxes);
        sheet = outcome.sheet;
    }
    // The expected sheet is the starting one with only the changed texts applied. Any other field
    // that moved makes differences non-empty.
    QCOMPARE(differences(withTexts(before, changed), sheet), QString());
    QCOMPARE(shown, boxes);
}

QTEST_GUILESS_MAIN(TstAssistedEntries)
#include "tst_assistedentries.moc"
