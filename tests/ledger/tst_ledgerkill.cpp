#include "killsheets.h"
#include "ledgertesting.h"

#include "ledger/ledgerfiles.h"
#include "model/datafolder.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace Qt::StringLiterals;

class TstLedgerKill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void killedWhileSavingLeavesOldOrNewSheet();
};

void TstLedgerKill::killedWhileSavingLeavesOldOrNewSheet()
{
    QTemporaryDir expectedDir;
    QTemporaryDir dir;
    QVERIFY(expectedDir.isValid() && dir.isValid());
    const QString issue = u"2004001"_s;

    // The bytes of each sheet, saved once without interruption.
    const DataFolder expectedFolder(expectedDir.path());
    QByteArray sheetBytes[2];
    for (int i = 0; i < 2; ++i) {
        QVERIFY(LedgerFiles::writeIssue(killSheet(i == 1, issue), expectedFolder));
        sheetBytes[i] = readBytes(expectedDir.filePath(issue));
    }
    QVERIFY(sheetBytes[0] != sheetBytes[1]);

    const DataFolder folder(dir.path());
    QVERIFY(LedgerFiles::writeIssue(killSheet(false, issue), folder));
    const QString file = dir.filePath(issue);

    QRandomGenerator random(20040101);
    int seen[2] = {0, 0};
    constexpr int kKills = 100;
    for (int round = 0; round < kKills; ++round) {
        QProcess child;
        child.start(QString::fromUtf8(LEDGER_SAVE_LOOP), {dir.path(), issue});
        QVERIFY2(child.waitForStarted(5000), qPrintable(child.errorString()));
        QVERIFY2(child.waitForReadyRead(5000), "the child never saved");
        QThread::usleep(random.bounded(3000));
        child.kill();
        QVERIFY(child.waitForFinished(5000));
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);

        const QByteArray bytes = readBytes(file);
        const int which = bytes == sheetBytes[0] ? 0 : bytes == sheetBytes[1] ? 1 : -1;
        QVERIFY2(which >= 0, qPrintable(u"after kill %1 the file holds %2 bytes: %3"_s.arg(round)
                                            .arg(bytes.size())
                                            .arg(QString::fromLatin1(bytes.left(80)))));
        ++seen[which];
    }
    // Both sheets were saved over each other, or the kills proved nothing.
    QVERIFY(seen[0] > 0 && seen[1] > 0);
    // A kill between the two steps of replacing the file can leave the new
    // copy under a temporary name beside it: whole, and never taken for an
    // issue since its name is not all digits.
    const QStringList entries =
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QVERIFY(entries.contains(issue));
    for (const QString &entry : entries) {
        if (entry == issue)
            continue;
        QVERIFY2(entry.startsWith(issue + u'.'), qPrintable(entry));
        QVERIFY(!LedgerFiles::issuePath(entry, folder).has_value());
        const QByteArray bytes = readBytes(dir.filePath(entry));
        QVERIFY2(bytes == sheetBytes[0] || bytes == sheetBytes[1], qPrintable(entry));
    }
}

QTEST_GUILESS_MAIN(TstLedgerKill)
#include "tst_ledgerkill.moc"
