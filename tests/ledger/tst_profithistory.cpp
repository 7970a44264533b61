/*
 * Checks how ProfitHistoryFiles lists, reads and summarizes the issue files in a data folder. init
 * gives each test row a fresh temporary folder. The tests write quoted-field records into it, read
 * them with issueNames and then read, in that order, and compare the results through the helpers.
 * Those results are the rows, the unreadable names, the totals, and the best and worst indexes.
 * Every read test also confirms the folder's bytes are unchanged afterwards. summaryLine and
 * issueDetails turn a read history or one IssueResult into the Chinese text shown to the player.
 */
#include "ledgertesting.h"

#include "ledger/profithistory.h"
#include "model/datafolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Folder = FolderFiles;

// An issue record of `count` quoted fields, "0" in each but the stake and
// the net result.
QByteArray issue(const QString &stake, const QString &net, int count = 71)
{
    // Fields 62 and 63 carry the stake and net result. read_data uses counts of 70 and 72 to build
    // a record one field short, which reads as unreadable, and one field long, which still reads.
    return issueRecord({{62, stake}, {63, net}}, count);
}

// "issue stake net running total" per issue read, in order.
QStringList rows(const ProfitHistory &history)
{
    QStringList out;
    // QString::arg on a double uses the 'g' form. So 30.5 prints as 30.5, 404.5 as 404.5, and a
    // 308-digit figure as 1e+308, which is how the expected rows in read_data are spelled.
    for (const IssueResult &r : history.issues)
        out.append(
            QStringLiteral("%1 %2 %3 %4").arg(r.issue).arg(r.stake).arg(r.net).arg(r.runningTotal));
    return out;
}

QString issueOf(const ProfitHistory &history, std::optional<qsizetype> index)
{
    // best and worst are optional indexes into issues. An empty optional, as with no files or only
    // unreadable ones, prints as "none".
    return index ? history.issues.at(*index).issue : u"none"_s;
}

// Every file of a folder with its bytes.
Folder contents(const QString &path)
{
    // Only plain files are collected, keyed by name. Comparing this map with the one written shows
    // that reading neither adds, removes nor alters a file.
    Folder out;
    const QDir dir(path);
    for (const QString &name : dir.entryList(QDir::Files))
        out.insert(name, readBytes(dir.filePath(name)));
    return out;
}

} // namespace

// One temporary folder per test row, reached both as a path through m_dir and as the DataFolder
// that the code under test reads.
class TstProfitHistory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void issueNames_data();
    void issueNames();
    void read_data();
    void read();
    void readsTheSavedSheetsFields();
    void missingFolder();
    void summaryLine_data();
    void summaryLine();
    void issueDetails_data();
    void issueDetails();

private:
    void write(const Folder &files);
    ProfitHistory readAll() const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataFolder> m_folder;
};

void TstProfitHistory::init()
{
    // QTest calls init before every data row, so each row starts from an empty directory.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = std::make_unique<DataFolder>(m_dir->path());
}

void TstProfitHistory::cleanup()
{
    // The DataFolder is dropped first, then the QTemporaryDir, which deletes the directory and
    // everything the row wrote.
    m_folder.reset();
    m_dir.reset();
}

void TstProfitHistory::write(const Folder &files)
{
    // QVERIFY returns only from this helper, so a failed write marks the test failed while the
    // caller carries on.
    QVERIFY(writeFolderFiles(m_dir->path(), files));
}

ProfitHistory TstProfitHistory::readAll() const
{
    // read gets the names in the order issueNames sorts them, so rows come back in numeric issue
    // order, whatever order the files were written in.
    return ProfitHistoryFiles::read(*m_folder, ProfitHistoryFiles::issueNames(*m_folder));
}

void TstProfitHistory::issueNames_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QStringList>("names");

    // Sorted by value: text order would give 10, 100, 2, 9.
    QTest::newRow("by number, not by text")
        << QStringList{u"10"_s, u"9"_s, u"100"_s, u"2"_s} << QStringList()
        << QStringList{u"2"_s, u"9"_s, u"10"_s, u"100"_s};
    // 12, 012 and 0012 share the value 12. Among them the one with fewer leading zeros comes
    // first, and all three still come before 13.
    QTest::newRow("one number, several names: fewer zeros first")
        << QStringList{u"0012"_s, u"13"_s, u"12"_s, u"012"_s, u"11"_s} << QStringList()
        << QStringList{u"11"_s, u"12"_s, u"012"_s, u"0012"_s, u"13"_s};
    // 7 and 007 tie at 7 and sort by zero count. 08 has value 8 and follows both, although as text
    // it would come first.
    QTest::newRow("zeros after the value: 7, 007, 08")
        << QStringList{u"08"_s, u"007"_s, u"7"_s} << QStringList()
        << QStringList{u"7"_s, u"007"_s, u"08"_s};
    // 0 and 00 both have value zero, so the shorter one leads.
    QTest::newRow("zero and its zeros") << QStringList{u"00"_s, u"1"_s, u"0"_s} << QStringList()
                                        << QStringList{u"0"_s, u"00"_s, u"1"_s};
    // Names too long for any integer type still sort by value: the 20-digit name is smaller than
    // the 30-digit one.
    QTest::newRow("longer than any integer")
        << QStringList{u"123456789012345678901234567890"_s, u"99999999999999999999"_s}
        << QStringList()
        << QStringList{u"99999999999999999999"_s, u"123456789012345678901234567890"_s};
    // Only names made wholly of ASCII digits count. Fullwidth and Arabic-Indic digits, signs,
    // spaces, dots, suffixes and "data" are all skipped, leaving just 7.
    QTest::newRow("other files are not issues")
        << QStringList{u"data"_s, u"killtm"_s,    u"0.txt"_s, u"12a"_s, u"-5"_s,  u"+5"_s,
                       u"1 2"_s,  u"12.ab3XyZ"_s, u"７"_s,    u"٣"_s,   u".12"_s, u"7"_s}
        << QStringList() << QStringList{u"7"_s};
    // A subfolder named "4" is not listed, even though its name is all digits.
    QTest::newRow("a folder named like an issue")
        << QStringList{u"3"_s} << QStringList{u"4"_s} << QStringList{u"3"_s};
    QTest::newRow("empty folder") << QStringList() << QStringList() << QStringList();
}

void TstProfitHistory::issueNames()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, names);

    // Every file gets a readable record, so only its name decides whether it is listed. QVERIFY2
    // names the file on failure.
    for (const QString &name : files)
        QVERIFY2(writeBytes(m_dir->filePath(name), issue(u"1"_s, u"1"_s)), qPrintable(name));
    for (const QString &name : folders)
        QVERIFY(QDir(m_dir->path()).mkdir(name));
    QCOMPARE(ProfitHistoryFiles::issueNames(*m_folder), names);
    // What tells a few files from many counts the same names.
    QVERIFY(ProfitHistoryFiles::holdsAtLeast(*m_folder, names.size()));
    // One more than the listed count must fail, so holdsAtLeast counts exactly what issueNames
    // lists.
    QVERIFY(!ProfitHistoryFiles::holdsAtLeast(*m_folder, names.size() + 1));
}

void TstProfitHistory::read_data()
{
    QTest::addColumn<Folder>("files");
    QTest::addColumn<QStringList>("issues"); // issue stake net total
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<double>("totalStake");
    QTest::addColumn<double>("totalNet");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("worst");

    // Written out of order and read as 1, 2, 3, 10. Running totals: 395, 395+9.5=404.5,
    // 404.5-40=364.5, 364.5-20=344.5. Stakes: 15+30.5+40+20=105.5. Best is issue 1 (+395). Worst
    // is issue 3 (-40), lower than issue 10 (-20).
    QTest::newRow("a run of wins and losses")
        << Folder{{u"3"_s, issue(u"40"_s, u"-40"_s)},
                  {u"1"_s, issue(u"15"_s, u"395"_s)},
                  {u"10"_s, issue(u"20"_s, u"-20"_s)},
                  {u"2"_s, issue(u"30.5"_s, u"9.5"_s)}}
        << QStringList{u"1 15 395 395"_s, u"2 30.5 9.5 404.5"_s, u"3 40 -40 364.5"_s,
                       u"10 20 -20 344.5"_s}
        << QStringList() << 105.5 << 344.5 << u"1"_s << u"3"_s;
    // Issue 2 is one field short. Issues 3 and 4 have a bad or empty net, 5 an empty stake, and 6
    // an exponent. Issue 7 gets an extra first line with a stray byte, 8 is empty and 9 is plain
    // text. "data" is not an issue name, so it is neither read nor counted. Only 1 and 10 remain:
    // stake 20, net 5-5=0.
    QTest::newRow("files that do not read back are left out and counted")
        << Folder{{u"1"_s, issue(u"10"_s, u"5"_s)},
                  {u"2"_s, issue(u"10"_s, u"5"_s, 70)},
                  {u"3"_s, issue(u"10"_s, u"x"_s)},
                  {u"4"_s, issue(u"10"_s, QString())},
                  {u"5"_s, issue(QString(), u"5"_s)},
                  {u"6"_s, issue(u"1e3"_s, u"5"_s)},
                  {u"7"_s, "\"10\",\"\x81\"\r\n" + issue(u"10"_s, u"5"_s)}, // no GBK
                  {u"8"_s, QByteArray()},
                  {u"9"_s, "garbage, not a sheet"},
                  {u"10"_s, issue(u"10"_s, u"-5"_s)},
                  {u"data"_s, "\"40\",\"2\",\"2\"\r\n"}}
        << QStringList{u"1 10 5 5"_s, u"10 10 -5 0"_s}
        << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s} << 20.0
        << 0.0 << u"1"_s << u"10"_s;
    const QString huge(308, u'9'); // just below the largest double
    // Issue 1's net of about 1e308 is kept. Issue 2's would push the total net past the largest
    // double, so it is left out as unreadable, and the same happens to issue 4's stake after issue
    // 3's. Issue 3's net of -1 leaves the running total at 1e308, and as the lowest net it is the
    // worst.
    QTest::newRow("a figure the totals cannot take in is left out")
        << Folder{{u"1"_s, issue(u"1"_s, huge)},
                  {u"2"_s, issue(u"1"_s, huge)},
                  {u"3"_s, issue(huge, u"-1"_s)},
                  {u"4"_s, issue(huge, u"-1"_s)}}
        << QStringList{u"1 1 1e+308 1e+308"_s, u"3 1e+308 -1 1e+308"_s}
        << QStringList{u"2"_s, u"4"_s} << 1e308 << 1e308 << u"1"_s << u"3"_s;
    // A 72-field record, one more than the default, still reads.
    QTest::newRow("a field more than a sheet still reads")
        << Folder{{u"1"_s, issue(u"10"_s, u"5"_s, 72)}} << QStringList{u"1 10 5 5"_s}
        << QStringList() << 10.0 << 5.0 << u"1"_s << u"1"_s;
    // Issues 2 and 3 tie at +50 and issues 1 and 4 at -5. The earlier issue of each pair is
    // chosen: best 2, worst 1.
    QTest::newRow("ties: the earlier issue is the best and the worst")
        << Folder{{u"1"_s, issue(u"5"_s, u"-5"_s)},
                  {u"2"_s, issue(u"5"_s, u"50"_s)},
                  {u"3"_s, issue(u"5"_s, u"50"_s)},
                  {u"4"_s, issue(u"5"_s, u"-5"_s)}}
        << QStringList{u"1 5 -5 -5"_s, u"2 5 50 45"_s, u"3 5 50 95"_s, u"4 5 -5 90"_s}
        << QStringList() << 20.0 << 90.0 << u"2"_s << u"1"_s;
    // With nets of -5 and -30, the higher one, -5 on issue 1, is the best.
    QTest::newRow("only losses: the smallest loss is the best")
        << Folder{{u"1"_s, issue(u"5"_s, u"-5"_s)}, {u"2"_s, issue(u"30"_s, u"-30"_s)}}
        << QStringList{u"1 5 -5 -5"_s, u"2 30 -30 -35"_s} << QStringList() << 35.0 << -35.0
        << u"1"_s << u"2"_s;
    QTest::newRow("no files") << Folder{} << QStringList() << QStringList() << 0.0 << 0.0
                              << u"none"_s << u"none"_s;
    // A single-field record is named as unreadable, and nothing enters the totals.
    QTest::newRow("only unreadable files")
        << Folder{{u"1"_s, "\"1\""}} << QStringList() << QStringList{u"1"_s} << 0.0 << 0.0
        << u"none"_s << u"none"_s;
}

void TstProfitHistory::read()
{
    QFETCH(Folder, files);
    QFETCH(QStringList, issues);
    QFETCH(QStringList, unreadable);
    QFETCH(double, totalStake);
    QFETCH(double, totalNet);
    QFETCH(QString, best);
    QFETCH(QString, worst);

    write(files);
    // Reads through the same issueNames-then-read path the other tests use.
    const ProfitHistory history = readAll();
    QCOMPARE(rows(history), issues);
    QCOMPARE(history.unreadable, unreadable);
    QCOMPARE(history.totalStake, totalStake);
    QCOMPARE(history.totalNet, totalNet);
    QCOMPARE(issueOf(history, history.best), best);
    QCOMPARE(issueOf(history, history.worst), worst);
    // The player's records are only read.
    QCOMPARE(contents(m_dir->path()), files);
}

// A sheet as 保存 writes it: the stake and the net result are taken from
// the fields that hold 下注总金额 and the net result, not their neighbours.
void TstProfitHistory::readsTheSavedSheetsFields()
{
    const QString path = QFINDTESTDATA(u"fixtures/issue-12.txt"_s);
    // QFINDTESTDATA yields an empty path when the fixture cannot be found, and this check stops
    // there.
    QVERIFY(!path.isEmpty());
    write({{u"12"_s, readBytes(path)}});
    // One row is expected, with stake 15 and net 395 read from the fixture's fields.
    QCOMPARE(rows(readAll()), QStringList{u"12 15 395 395"_s});
}

void TstProfitHistory::missingFolder()
{
    // A path under the temporary directory that is never created.
    const DataFolder missing(m_dir->filePath(u"not-there"_s));
    QCOMPARE(ProfitHistoryFiles::issueNames(missing), QStringList());
    QVERIFY(!ProfitHistoryFiles::holdsAtLeast(missing, 1));
    // A name passed in for a folder that does not exist is reported as unreadable rather than
    // dropped.
    const ProfitHistory history = ProfitHistoryFiles::read(missing, {u"1"_s});
    QCOMPARE(history.issues.size(), 0);
    QCOMPARE(history.unreadable, QStringList{u"1"_s});
    // Neither listing, counting nor reading creates the missing folder.
    QVERIFY(!QDir(missing.root()).exists());
}

void TstProfitHistory::summaryLine_data()
{
    QTest::addColumn<Folder>("files");
    QTest::addColumn<QString>("line");

    // Three issues read. Stakes: 15+40.5+20=75.5. Net: 395-40.5+0=+354.5. 2026004 (net "x") and
    // 2026005 (one field) are counted as the two unreadable files. Positive figures carry "+".
    QTest::newRow("wins and losses, two unreadable")
        << Folder{{u"2026001"_s, issue(u"15"_s, u"395"_s)},
                  {u"2026002"_s, issue(u"40.5"_s, u"-40.5"_s)},
                  {u"2026003"_s, issue(u"20"_s, u"0"_s)},
                  {u"2026004"_s, issue(u"20"_s, u"x"_s)},
                  {u"2026005"_s, "\"1\""}}
        << u"共 3 期，下注合计 75.5 元，盈亏合计 +354.5 元，最好 第2026001期 +395 元，"
           "最差 第2026002期 -40.5 元，2 个文件无法读取"_s;
    // A zero net is written as plain 0 without a sign. Issue 8's 0 beats issue 7's -100, so it is
    // the best.
    QTest::newRow("a loss in all")
        << Folder{{u"7"_s, issue(u"100"_s, u"-100"_s)}, {u"8"_s, issue(u"10"_s, u"0"_s)}}
        << u"共 2 期，下注合计 110 元，盈亏合计 -100 元，最好 第8期 0 元，最差 第7期 -100 元"_s;
    // With no issues, the best and worst parts and the unreadable count are all left out.
    QTest::newRow("no issue") << Folder{} << u"共 0 期，下注合计 0 元，盈亏合计 0 元"_s;
    // The unreadable count is still added when nothing was readable.
    QTest::newRow("nothing readable")
        << Folder{{u"1"_s, QByteArray()}}
        << u"共 0 期，下注合计 0 元，盈亏合计 0 元，1 个文件无法读取"_s;
}

void TstProfitHistory::summaryLine()
{
    QFETCH(Folder, files);
    QFETCH(QString, line);

    write(files);
    QCOMPARE(ProfitHistoryFiles::summaryLine(readAll()), line);
}

void TstProfitHistory::issueDetails_data()
{
    QTest::addColumn<IssueResult>("result");
    QTest::addColumn<QString>("details");

    // The expected text shows the initializer's order: issue, stake, net, running total. The issue
    // keeps its leading zeros, and positive net and total get "+".
    QTest::newRow("a win") << IssueResult{u"012"_s, 15, 395, 1200.5}
                           << u"第012期\n下注 15 元\n盈亏 +395 元\n累计 +1200.5 元"_s;
    // Negative figures keep their own "-" and gain no "+".
    QTest::newRow("a loss below a loss")
        << IssueResult{u"9"_s, 40, -40, -100} << u"第9期\n下注 40 元\n盈亏 -40 元\n累计 -100 元"_s;
    // Zeros carry no sign.
    QTest::newRow("even") << IssueResult{u"10"_s, 0, 0, 0}
                          << u"第10期\n下注 0 元\n盈亏 0 元\n累计 0 元"_s;
}

void TstProfitHistory::issueDetails()
{
    QFETCH(IssueResult, result);
    QFETCH(QString, details);
    QCOMPARE(ProfitHistoryFiles::issueDetails(result), details);
}

QTEST_GUILESS_MAIN(TstProfitHistory)
#include "tst_profithistory.moc"
