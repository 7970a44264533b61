/*
 * Checks three operations of Settlement. calculate writes the stake totals zs and xzzje. settle
 * works through the totals, the drawn number, the payouts and the balance. balance turns payout
 * and stake into loss, gain and net result. Every case starts from settledBefore, where each
 * result field holds 99, so any field a step should write and does not, or should keep and does
 * not, shows up in differences(). settle writes step by step and stops at the first bad input,
 * keeping what earlier steps wrote. A German default locale is set throughout so that number
 * handling which follows the locale is caught.
 */
#include "ledgertesting.h"

#include "ledger/settlement.h"

#include <QLocale>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// "1" followed by `zeros` zeros, as a player could type it.
QString powerOfTen(int zeros)
{
    // powerOfTen(308) is 1e308. Two of these summed, or one multiplied by odds above 1, pass the
    // largest double.
    return u"1"_s + QString(zeros, u'0');
}

// Stake 10 on 12 and 5 on 双, odds 40, 2 and 2.
const Texts kWorked{{u"Text12"_s, u"10"_s},
                    {u"s"_s, u"5"_s},
                    {u"Te8"_s, u"40"_s},
                    {u"Te14"_s, u"2"_s},
                    {u"Te15"_s, u"2"_s}};

// A bet on every side and on four numbers, with odds that tell the payouts
// apart: stake 26 on numbers, 36 in all.
const Texts kSides{{u"d"_s, u"1"_s},      {u"s"_s, u"2"_s},      {u"b"_s, u"3"_s},
                   {u"x"_s, u"4"_s},      {u"Text49"_s, u"5"_s}, {u"Text25"_s, u"6"_s},
                   {u"Text24"_s, u"7"_s}, {u"Text7"_s, u"8"_s},  {u"Te8"_s, u"40"_s},
                   {u"Te14"_s, u"2"_s},   {u"Te15"_s, u"3"_s}};

// What an earlier settlement left in every result field.
LedgerSheet settledBefore(const Texts &entries)
{
    Texts results;
    // Entry fields and RunningVerdict are left out. Every other field gets 99, and the entries are
    // then laid over them.
    for (const LedgerFieldInfo &info : ledgerFields()) {
        if (info.role != LedgerFieldInfo::Role::FilteredEntry &&
            info.role != LedgerFieldInfo::Role::FreeEntry &&
            info.field != LedgerField::RunningVerdict)
            results.insert(info.objectName, u"99"_s);
    }
    return withTexts(withTexts(LedgerSheet(), results), entries);
}

Texts merged(Texts a, const Texts &b)
{
    // Entries of b replace those of a that have the same name, which is how a case overrides one
    // field of kSides.
    a.insert(b);
    return a;
}

Texts results(const QString &zs, const QString &xzzje, const QString &label13, const QString &tmje,
              const QString &tg, const QString &ds, const QString &bx, const QString &tmzje,
              const QString &f, const QString &win, const QString &net)
{
    // Positional arguments are mapped onto the result fields in the order settle_data passes them.
    return {{u"zs"_s, zs}, {u"xzzje"_s, xzzje}, {u"Label13"_s, label13}, {u"tmje"_s, tmje},
            {u"tg"_s, tg}, {u"ds"_s, ds},       {u"bx"_s, bx},           {u"tmzje"_s, tmzje},
            {u"f"_s, f},   {u"win"_s, win},     {u"Label20"_s, net}};
}

// Box shown by calculate on an amount it cannot read.
const QString kCalculateBox = u"错误提示: 你输入有错,请检查是否输入的号码不是数字或者为空"_s;
// Box shown by settle when any input it reads is bad.
const QString kSettleBox = u"出错提示: 您的输入的数据中有错误，请检查"_s;
// Hint shown by settle when the drawn number is 0. settle goes on after it.
const QString kNoDrawBox = u"提示: 您还没有输入开奖号码,可能无法计算"_s;

} // namespace

class TstSettlement : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void calculate_data();
    void calculate();
    void settle_data();
    void settle();
    void settleFailure_data();
    void settleFailure();
    void everyEntryField_data();
    void everyEntryField();
    void balanceIsAllOrNothing();

private:
    QLocale m_savedLocale;
};

// A decimal comma in the default locale shows up as a wrong result.
void TstSettlement::initTestCase()
{
    // Saved here and put back in cleanupTestCase, so no other code in the process keeps the German
    // locale.
    m_savedLocale = QLocale();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TstSettlement::cleanupTestCase()
{
    QLocale::setDefault(m_savedLocale);
}

void TstSettlement::calculate_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("changed");
    QTest::addColumn<QStringList>("boxes");

    // Both totals go from 99 to 0.
    QTest::newRow("fresh sheet") << Texts{} << Texts{{u"zs"_s, u"0"_s}, {u"xzzje"_s, u"0"_s}}
                                 << QStringList{};
    // zs is the number stakes: 5+6+7+8=26. xzzje adds the side stakes d, s, b and x:
    // 26+1+2+3+4=36.
    QTest::newRow("numbers and sides")
        << kSides << Texts{{u"zs"_s, u"26"_s}, {u"xzzje"_s, u"36"_s}} << QStringList{};
    // 0.1+0.2 is written as 0.3. xzzje is 0.3+1.25=1.55.
    QTest::newRow("fractions in the general form")
        << Texts{{u"Text1"_s, u"0.1"_s}, {u"Text2"_s, u"0.2"_s}, {u"x"_s, u"1.25"_s}}
        << Texts{{u"zs"_s, u"0.3"_s}, {u"xzzje"_s, u"1.55"_s}} << QStringList{};
    // Negative amounts are accepted: zs -5, xzzje -5+2=-3.
    QTest::newRow("negative amounts")
        << Texts{{u"Text1"_s, u"-5"_s}, {u"d"_s, u"2"_s}}
        << Texts{{u"zs"_s, u"-5"_s}, {u"xzzje"_s, u"-3"_s}} << QStringList{};
    QTest::newRow("issue, odds and drawn numbers are not read")
        << Texts{{u"date"_s, QString()},
                 {u"Te8"_s, u"x"_s},
                 {u"Te14"_s, u"1.9.5"_s},
                 {u"Te1"_s, u"ab"_s},
                 {u"Te7"_s, QString()}}
        << Texts{{u"zs"_s, u"0"_s}, {u"xzzje"_s, u"0"_s}} << QStringList{};

    // An amount field left empty stops calculate before anything is written.
    QTest::newRow("Text5 emptied")
        << merged(kSides, {{u"Text5"_s, QString()}}) << Texts{} << QStringList{kCalculateBox};
    QTest::newRow("Text49 pasted with letters")
        << merged(kSides, {{u"Text49"_s, u"5元"_s}}) << Texts{} << QStringList{kCalculateBox};
    // The number stakes are summed and written before the sides are read, so zs becomes 26 while
    // xzzje keeps 99.
    QTest::newRow("s pasted with letters: zs written, xzzje kept")
        << merged(kSides, {{u"s"_s, u"abc"_s}}) << Texts{{u"zs"_s, u"26"_s}}
        << QStringList{kCalculateBox};
    // A thousands comma, an exponent and "inf" are each rejected as a side stake, at the same
    // point.
    QTest::newRow("b pasted with a thousands comma")
        << merged(kSides, {{u"b"_s, u"1,000"_s}}) << Texts{{u"zs"_s, u"26"_s}}
        << QStringList{kCalculateBox};
    QTest::newRow("x pasted as an exponent")
        << merged(kSides, {{u"x"_s, u"1e3"_s}}) << Texts{{u"zs"_s, u"26"_s}}
        << QStringList{kCalculateBox};
    QTest::newRow("d pasted as inf") << merged(kSides, {{u"d"_s, u"inf"_s}})
                                     << Texts{{u"zs"_s, u"26"_s}} << QStringList{kCalculateBox};
    // A 400-digit amount is rejected, and nothing is written.
    QTest::newRow("amount of 400 digits")
        << merged(kSides, {{u"Text1"_s, powerOfTen(399)}}) << Texts{} << QStringList{kCalculateBox};
    // 1e308+1e308 is not finite, so neither total is written.
    QTest::newRow("1e308 typed as digits on two numbers: no finite total")
        << Texts{{u"Text1"_s, powerOfTen(308)}, {u"Text2"_s, powerOfTen(308)}} << Texts{}
        << QStringList{kCalculateBox};
    // zs takes 1e308, shown as digits. Adding 1e308 on 单 overflows xzzje, so xzzje keeps 99.
    QTest::newRow("1e308 on a number and on 单: zs written, no finite stake")
        << Texts{{u"Text1"_s, powerOfTen(308)}, {u"d"_s, powerOfTen(308)}}
        << Texts{{u"zs"_s, powerOfTen(308)}} << QStringList{kCalculateBox};
}

void TstSettlement::calculate()
{
    QFETCH(Texts, entries);
    QFETCH(Texts, changed);
    QFETCH(QStringList, boxes);

    const LedgerSheet before = settledBefore(entries);
    const LedgerOutcome outcome = Settlement::calculate(before);
    // Only the listed fields may differ from the starting sheet.
    QCOMPARE(differences(withTexts(before, changed), outcome.sheet), QString());
    QCOMPARE(boxTexts(outcome.boxes), boxes);
}

void TstSettlement::settle_data()
{
    QTest::addColumn<Texts>("entries");
    QTest::addColumn<Texts>("expected");
    QTest::addColumn<QStringList>("boxes");

    const QString z = u"0"_s;
    // Stake 10 on 12 at odds 40 pays tg 400, and 5 on 双 at 2 pays ds 10. With no 大小 bet, bx is 0.
    // tmzje is 410, and 410-15 gives win and net 395, with loss f 0.
    QTest::newRow("10 on 12 and 5 on 双, 12 drawn")
        << merged(kWorked, {{u"Te7"_s, u"12"_s}})
        << results(u"10"_s, u"15"_s, u"12"_s, u"10"_s, u"400"_s, u"10"_s, z, u"410"_s, z, u"395"_s,
                   u"395"_s)
        << QStringList{};
    // 13 is odd and unbacked, so nothing pays: loss f 15, net -15.
    QTest::newRow("10 on 12 and 5 on 双, 13 drawn")
        << merged(kWorked, {{u"Te7"_s, u"13"_s}})
        << results(u"10"_s, u"15"_s, u"13"_s, z, z, z, z, z, u"15"_s, z, u"-15"_s) << QStringList{};
    // 49 is odd and big: tmje 5, tg 5×40=200, ds 1×2=2, bx 3×3=9. tmzje is 211, and 211-36 gives
    // 175.
    QTest::newRow("49: 单 and 大") << merged(kSides, {{u"Te7"_s, u"49"_s}})
                                   << results(u"26"_s, u"36"_s, u"49"_s, u"5"_s, u"200"_s, u"2"_s,
                                              u"9"_s, u"211"_s, z, u"175"_s, u"175"_s)
                                   << QStringList{};
    // 25 also counts as 大: 6×40=240, plus 2 and 9, gives 251. 251-36=215.
    QTest::newRow("25: 单 and 大") << merged(kSides, {{u"Te7"_s, u"25"_s}})
                                   << results(u"26"_s, u"36"_s, u"25"_s, u"6"_s, u"240"_s, u"2"_s,
                                              u"9"_s, u"251"_s, z, u"215"_s, u"215"_s)
                                   << QStringList{};
    // 24 counts as 小 and 双, so the line between small and big falls between 24 and 25. 7×40=280,
    // ds 2×2=4, bx 4×3=12, giving 296 and win 260.
    QTest::newRow("24: 双 and 小") << merged(kSides, {{u"Te7"_s, u"24"_s}})
                                   << results(u"26"_s, u"36"_s, u"24"_s, u"7"_s, u"280"_s, u"4"_s,
                                              u"12"_s, u"296"_s, z, u"260"_s, u"260"_s)
                                   << QStringList{};
    // "07" matches the Text7 label: 8×40=320, plus 2 and 12, gives 334. 334-36=298.
    QTest::newRow("07 pays number 7") << merged(kSides, {{u"Te7"_s, u"07"_s}})
                                      << results(u"26"_s, u"36"_s, u"07"_s, u"8"_s, u"320"_s,
                                                 u"2"_s, u"12"_s, u"334"_s, z, u"298"_s, u"298"_s)
                                      << QStringList{};
    // "7" matches no number label, so tmje and tg are 0. It is still odd and small: 2+12=14, loss
    // 36-14=22.
    QTest::newRow("7 is no label: no number paid, the last amount not kept")
        << merged(kSides, {{u"Te7"_s, u"7"_s}})
        << results(u"26"_s, u"36"_s, u"7"_s, z, z, u"2"_s, u"12"_s, u"14"_s, u"22"_s, z, u"-22"_s)
        << QStringList{};
    // 50 matches no number, but is even and big: 4+9=13, loss 23.
    QTest::newRow("50 is no label: 双 and 大")
        << merged(kSides, {{u"Te7"_s, u"50"_s}})
        << results(u"26"_s, u"36"_s, u"50"_s, z, z, u"4"_s, u"9"_s, u"13"_s, u"23"_s, z, u"-23"_s)
        << QStringList{};
    // After the hint, 0 counts as even and small: 4+12=16, loss 20.
    QTest::newRow("0: the hint, then 双 and 小")
        << merged(kSides, {{u"Te7"_s, u"0"_s}})
        << results(u"26"_s, u"36"_s, u"0"_s, z, z, u"4"_s, u"12"_s, u"16"_s, u"20"_s, z, u"-20"_s)
        << QStringList{kNoDrawBox};
    QTest::newRow("all-zero sheet")
        << Texts{{u"Te7"_s, u"01"_s}} << results(z, z, u"01"_s, z, z, z, z, z, z, z, z)
        << QStringList{};
    // A payout equal to the stake gives a loss, gain and net of 0.
    QTest::newRow("payout equal to stake")
        << Texts{{u"Text1"_s, u"10"_s}, {u"Te8"_s, u"1"_s}, {u"Te7"_s, u"01"_s}}
        << results(u"10"_s, u"10"_s, u"01"_s, u"10"_s, u"10"_s, z, z, u"10"_s, z, z, z)
        << QStringList{};
    // 10 on 双 at 1.95 pays 19.5, net 9.5.
    QTest::newRow("odds of 1.95 on 双")
        << Texts{{u"s"_s, u"10"_s}, {u"Te14"_s, u"1.95"_s}, {u"Te7"_s, u"02"_s}}
        << results(z, u"10"_s, u"02"_s, z, z, u"19.5"_s, z, u"19.5"_s, z, u"9.5"_s, u"9.5"_s)
        << QStringList{};
    // tg is 0.1×3, which binary arithmetic gives slightly above 0.3. Rounded to 15 digits it is
    // 0.3, and 0.3-0.3 balances to exactly 0.
    QTest::newRow("fractions rounded to 15 digits at every step")
        << Texts{{u"Text1"_s, u"0.1"_s},
                 {u"Text2"_s, u"0.2"_s},
                 {u"Te8"_s, u"3"_s},
                 {u"Te7"_s, u"01"_s}}
        << results(u"0.3"_s, u"0.3"_s, u"01"_s, u"0.1"_s, u"0.3"_s, z, z, u"0.3"_s, z, z, z)
        << QStringList{};
}

void TstSettlement::settle()
{
    QFETCH(Texts, entries);
    QFETCH(Texts, expected);
    QFETCH(QStringList, boxes);

    const LedgerSheet before = settledBefore(entries);
    const LedgerOutcome outcome = Settlement::settle(before);
    QCOMPARE(differences(withTexts(before, expected), outcome.sheet), QString());
    // Here boxTexts takes the whole outcome, so boxes from any pauses are compared as well.
    QCOMPARE(boxTexts(outcome), boxes);
    // The hint comes over the totals, before any later step shows.
    for (const LedgerPause &pause : outcome.pauses) {
        // Each pause must show the starting sheet with only zs and xzzje changed.
        const Texts totals{{u"zs"_s, expected.value(u"zs"_s)},
                           {u"xzzje"_s, expected.value(u"xzzje"_s)}};
        QCOMPARE(differences(withTexts(before, totals), pause.shown), QString());
    }
}

void TstSettlement::settleFailure_data()
{
    QTest::addColumn<Texts>("edits");
    QTest::addColumn<Texts>("changed");
    QTest::addColumn<QStringList>("boxes");

    // Starting from kSides with 49 drawn; these are the fields each step writes.
    const Texts totals{{u"zs"_s, u"26"_s}, {u"xzzje"_s, u"36"_s}};
    // Each set adds the field that the next settle step writes: the draw writes Label13 and tmje,
    // parity ds, size bx. A case that fails at a step expects only the sets before it.
    const Texts drawn = merged(totals, {{u"Label13"_s, u"49"_s}, {u"tmje"_s, u"5"_s}});
    const Texts parity = merged(drawn, {{u"ds"_s, u"2"_s}});
    const Texts size = merged(parity, {{u"bx"_s, u"9"_s}});
    const QStringList box{kSettleBox};

    QTest::newRow("Text5 emptied: every result kept")
        << Texts{{u"Text5"_s, QString()}} << Texts{} << box;
    QTest::newRow("amount of 400 digits") << Texts{{u"Text1"_s, powerOfTen(399)}} << Texts{} << box;
    QTest::newRow("1e308 typed as digits on two numbers")
        << Texts{{u"Text1"_s, powerOfTen(308)}, {u"Text2"_s, powerOfTen(308)}} << Texts{} << box;
    // A bad side stake stops settle after zs, as in calculate.
    QTest::newRow("d pasted with letters")
        << Texts{{u"d"_s, u"abc"_s}} << Texts{{u"zs"_s, u"26"_s}} << box;
    // Label13 takes Te7 as typed, even empty, and tmje becomes 0 before settle fails.
    QTest::newRow("Te7 emptied") << Texts{{u"Te7"_s, QString()}}
                                 << merged(totals, {{u"Label13"_s, QString()}, {u"tmje"_s, u"0"_s}})
                                 << box;
    QTest::newRow("Te7 pasted with letters")
        << Texts{{u"Te7"_s, u"ab"_s}}
        << merged(totals, {{u"Label13"_s, u"ab"_s}, {u"tmje"_s, u"0"_s}}) << box;
    QTest::newRow("Te7 pasted as a fraction")
        << Texts{{u"Te7"_s, u"12.5"_s}}
        << merged(totals, {{u"Label13"_s, u"12.5"_s}, {u"tmje"_s, u"0"_s}}) << box;
    // Te14, the parity odds, is read after the draw, so ds keeps 99.
    QTest::newRow("Te14 non-numeric") << Texts{{u"Te14"_s, u"x"_s}} << drawn << box;
    // The hint for 0 comes first, then the failure on the empty Te14, and both boxes appear in
    // that order.
    QTest::newRow("Te14 emptied after the hint for 0")
        << Texts{{u"Te14"_s, QString()}, {u"Te7"_s, u"0"_s}}
        << merged(totals, {{u"Label13"_s, u"0"_s}, {u"tmje"_s, u"0"_s}})
        << QStringList{kNoDrawBox, kSettleBox};
    QTest::newRow("odds of 1.9.5 on 大小") << Texts{{u"Te15"_s, u"1.9.5"_s}} << parity << box;
    // The number odds Te8 are read after both sides, so bx is written and tg keeps 99.
    QTest::newRow("Te8 emptied") << Texts{{u"Te8"_s, QString()}} << size << box;
    QTest::newRow("Te8 as an exponent") << Texts{{u"Te8"_s, u"1e3"_s}} << size << box;
    // xzzje is 1e308+2+3+4, still about 1e308. The 单 payout of 1e308×2 overflows, so settle stops
    // before writing ds.
    QTest::newRow("payout on 单 would be infinite")
        << Texts{{u"d"_s, powerOfTen(308)}} << merged(drawn, {{u"xzzje"_s, powerOfTen(308)}})
        << box;
    // tmje is 1e308, and 1e308×40 overflows before tg is written.
    QTest::newRow("number payout would be infinite")
        << Texts{{u"Text49"_s, powerOfTen(308)}}
        << merged(parity, {{u"zs"_s, powerOfTen(308)},
                           {u"xzzje"_s, powerOfTen(308)},
                           {u"tmje"_s, powerOfTen(308)},
                           {u"bx"_s, u"9"_s}})
        << box;
    // tg and bx are each 1e307×10=1e308. Their sum passes the largest double, so tmzje and
    // everything after it keep 99. zs is 1e307+6+7+8, and xzzje is that plus 1e307+1+2+4, about
    // 2e307.
    QTest::newRow("total payout would be infinite")
        << Texts{{u"Text49"_s, powerOfTen(307)},
                 {u"b"_s, powerOfTen(307)},
                 {u"Te8"_s, u"10"_s},
                 {u"Te15"_s, u"10"_s}}
        << Texts{{u"zs"_s, powerOfTen(307)}, {u"xzzje"_s, u"2"_s + QString(307, u'0')},
                 {u"Label13"_s, u"49"_s},    {u"tmje"_s, powerOfTen(307)},
                 {u"ds"_s, u"2"_s},          {u"bx"_s, powerOfTen(308)},
                 {u"tg"_s, powerOfTen(308)}}
        << box;
}

void TstSettlement::settleFailure()
{
    QFETCH(Texts, edits);
    QFETCH(Texts, changed);
    QFETCH(QStringList, boxes);

    // Every case starts from kSides with 49 drawn, then applies its edits.
    const LedgerSheet before = settledBefore(merged(merged(kSides, {{u"Te7"_s, u"49"_s}}), edits));
    const LedgerOutcome outcome = Settlement::settle(before);
    QCOMPARE(differences(withTexts(before, changed), outcome.sheet), QString());
    QCOMPARE(boxTexts(outcome), boxes);
}

void TstSettlement::everyEntryField_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("calculateReadsIt");
    QTest::addColumn<bool>("settleReadsIt");

    // The amounts and sides enter both totals; odds and the special number
    // only the settlement; the issue, the regular numbers and the start issue
    // neither.
    for (const LedgerFieldInfo &info : ledgerFields()) {
        if (info.role != LedgerFieldInfo::Role::FilteredEntry &&
            info.role != LedgerFieldInfo::Role::FreeEntry)
            continue;
        const QString &name = info.objectName;
        // Amounts are every Text field except Text50, together with d, s, b and x.
        const bool amount = (name.startsWith(u"Text"_s) && name != u"Text50"_s) ||
                            QStringList{u"d"_s, u"s"_s, u"b"_s, u"x"_s}.contains(name);
        const bool settled =
            amount || QStringList{u"Te7"_s, u"Te8"_s, u"Te14"_s, u"Te15"_s}.contains(name);
        // Two rows per entry field: emptied, and "abc" pasted.
        for (const QString &text : {QString(), u"abc"_s}) {
            QTest::addRow("%s %s", qPrintable(name), text.isEmpty() ? "emptied" : "pasted abc")
                << name << text << amount << settled;
        }
    }
}

void TstSettlement::everyEntryField()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(bool, calculateReadsIt);
    QFETCH(bool, settleReadsIt);

    // The issue field is given text first, so emptying it is a real change for that row.
    const LedgerSheet before = settledBefore(
        merged(merged(kSides, {{u"Te7"_s, u"49"_s}, {u"date"_s, u"12"_s}}), {{fieldName, text}}));
    const LedgerOutcome calculated = Settlement::calculate(before);
    QCOMPARE(boxTexts(calculated.boxes),
             calculateReadsIt ? QStringList{kCalculateBox} : QStringList{});
    const LedgerOutcome settled = Settlement::settle(before);
    QCOMPARE(boxTexts(settled.boxes), settleReadsIt ? QStringList{kSettleBox} : QStringList{});

    // Neither writes an entry field.
    for (const LedgerFieldInfo &info : ledgerFields()) {
        if (info.role == LedgerFieldInfo::Role::FilteredEntry ||
            info.role == LedgerFieldInfo::Role::FreeEntry) {
            // The entry fields must come back unchanged from both calculate and settle.
            QCOMPARE(calculated.sheet.text(info.field), before.text(info.field));
            QCOMPARE(settled.sheet.text(info.field), before.text(info.field));
        }
    }
}

void TstSettlement::balanceIsAllOrNothing()
{
    // tmzje 410 minus xzzje 15 gives a gain of 395, a loss of 0 and a net of 395.
    LedgerSheet sheet = withTexts(LedgerSheet(), {{u"tmzje"_s, u"410"_s}, {u"xzzje"_s, u"15"_s}});
    QVERIFY(Settlement::balance(sheet));
    QCOMPARE(sheet.text(LedgerField::Loss), u"0"_s);
    QCOMPARE(sheet.text(LedgerField::Gain), u"395"_s);
    QCOMPARE(sheet.text(LedgerField::NetResult), u"395"_s);

    // A stake of -1e308 against a payout of 1e308 leaves no finite difference.
    const LedgerSheet unbalanced =
        withTexts(sheet, {{u"tmzje"_s, powerOfTen(308)}, {u"xzzje"_s, u"-"_s + powerOfTen(308)}});
    // balance writes into the sheet it is given. On failure it returns false and the copy must
    // match unbalanced field for field.
    LedgerSheet copy = unbalanced;
    QVERIFY(!Settlement::balance(copy));
    QCOMPARE(differences(unbalanced, copy), QString());
}

// Runs every private slot under a QCoreApplication.
QTEST_GUILESS_MAIN(TstSettlement)
#include "tst_settlement.moc"
