// Cost of the ledger's operations: 特码盈亏 on a sheet with every field in
// use, 保存 and 打开 of one issue file, 确定 through a run of 1,000 saved
// issues, and 保存 and 打开 in a folder of 1 or 10,000 issue files, whose
// figures must stay alike: a file is found by its name, never by listing the
// folder. Row names stay ASCII because benchmark results print them as
// Latin-1.
//
//   build/bench/ledger/bench_ledger [Qt Test options, e.g. -median 5]

#include "ledger/ledgerfiles.h"
#include "ledger/ledgersheet.h"
#include "ledger/madeupissues.h"
#include "ledger/runningtotal.h"
#include "ledger/settlement.h"
#include "model/datafolder.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const LedgerAsk yes = [](const LedgerSheet &, const LedgerBox &) { return true; };

// Every amount, side and odds in use, with fractions, and a drawn number.
LedgerSheet fullSheet(const QString &issue)
{
    LedgerSheet sheet;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        sheet.setText(amountField(n), QString::number(n * 10 + 0.25));
    sheet.setText(LedgerField::StakeOnOdd, QStringLiteral("100"));
    sheet.setText(LedgerField::StakeOnEven, QStringLiteral("200.5"));
    sheet.setText(LedgerField::StakeOnBig, QStringLiteral("300"));
    sheet.setText(LedgerField::StakeOnSmall, QStringLiteral("400"));
    sheet.setText(LedgerField::NumberOdds, QStringLiteral("40"));
    sheet.setText(LedgerField::ParityOdds, QStringLiteral("1.95"));
    sheet.setText(LedgerField::SizeOdds, QStringLiteral("1.9"));
    sheet.setText(LedgerField::Issue, issue);
    const QString drawn[] = {QStringLiteral("03"), QStringLiteral("15"), QStringLiteral("22"),
                             QStringLiteral("31"), QStringLiteral("40"), QStringLiteral("48")};
    for (int i = 0; i < 6; ++i)
        sheet.setText(LedgerField(int(LedgerField::DrawnRegular1) + i), drawn[i]);
    sheet.setText(LedgerField::DrawnSpecial, QStringLiteral("07"));
    return Settlement::settle(sheet).sheet;
}

// Issue files "1" .. "count", written as plain copies of one saved sheet.
bool fillFolder(const QTemporaryDir &dir, int count)
{
    const DataFolder folder(dir.path());
    const QString issue = QStringLiteral("1");
    if (!LedgerFiles::writeIssue(fullSheet(issue), folder))
        return false;
    return writeIssueCopies(folder, {issueFileBytes(folder, issue)}, count);
}

} // namespace

class BenchLedger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void settle();
    void saveAndOpen_data();
    void saveAndOpen();
    void runningTotalOver1000Issues();
};

void BenchLedger::settle()
{
    const LedgerSheet sheet = fullSheet(QStringLiteral("1"));
    LedgerOutcome outcome;
    QBENCHMARK
    {
        outcome = Settlement::settle(sheet);
    }
    QVERIFY(outcome.boxes.isEmpty());
    QCOMPARE(outcome.sheet.text(LedgerField::SettledSpecial), QStringLiteral("07"));
}

void BenchLedger::saveAndOpen_data()
{
    QTest::addColumn<bool>("save");
    QTest::addColumn<int>("files");
    QTest::newRow("save, 1 file in the folder") << true << 1;
    QTest::newRow("save, 10000 files in the folder") << true << 10000;
    QTest::newRow("open, 1 file in the folder") << false << 1;
    QTest::newRow("open, 10000 files in the folder") << false << 10000;
}

void BenchLedger::saveAndOpen()
{
    QFETCH(bool, save);
    QFETCH(int, files);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(fillFolder(dir, files));
    const DataFolder folder(dir.path());
    // The issue in the middle of the folder's names.
    const LedgerSheet sheet = fullSheet(QString::number((files + 1) / 2));

    LedgerOutcome outcome;
    if (save) {
        QBENCHMARK
        {
            outcome = LedgerFiles::save(sheet, folder, yes);
        }
    } else {
        QBENCHMARK
        {
            outcome = LedgerFiles::open(sheet, folder, yes);
        }
    }
    QVERIFY(outcome.boxes.isEmpty());
}

// One iteration is the whole run: 1,000 presses from issue 1 to issue 1000.
void BenchLedger::runningTotalOver1000Issues()
{
    constexpr int kIssues = 1000;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(fillFolder(dir, kIssues));
    const DataFolder folder(dir.path());

    LedgerSheet sheet;
    QBENCHMARK
    {
        sheet = LedgerSheet();
        sheet.setText(LedgerField::RunningIssue, QStringLiteral("1"));
        for (int i = 0; i < kIssues; ++i)
            sheet = RunningTotal::addNextIssue(sheet, folder).sheet;
    }
    QCOMPARE(sheet.text(LedgerField::RunningIssue), QString::number(kIssues + 1));
}

QTEST_GUILESS_MAIN(BenchLedger)
#include "bench_ledger.moc"
