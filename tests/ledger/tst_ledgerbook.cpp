/*
 * Tests the book of issues. ProfitHistoryFiles reads each issue file of a data folder into
 * IssueResult rows, a list of unreadable names and a summary line. LedgerBook then orders those
 * rows by a column, renders their cells, builds CSV bytes, writes them to disk and formats the
 * unreadable names. init() gives each test, and each of its data rows, a fresh temporary
 * directory, and cleanup() removes it, so files never carry over from one row to the next.
 */
#include "ledgertesting.h"

#include "ledger/ledgerbook.h"
#include "ledger/profithistory.h"
#include "model/datafolder.h"
#include "model/numbertext.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Column = LedgerBook::Column;

namespace {

// An issue file with its special number (field 60), stake (62), net result
// (63) and payout (69).
QByteArray sheet(const QString &special, const QString &stake, const QString &payout,
                 const QString &net)
{
    return issueRecord({{60, special}, {62, stake}, {63, net}, {69, payout}});
}

// A row's cells joined by '|'.
QString row(const IssueResult &issue)
{
    QStringList cells;
    // One cell for each column, in Column order.
    for (int c = 0; c < LedgerBook::kColumnCount; ++c)
        cells.append(LedgerBook::cellText(issue, Column(c)));
    return cells.join(u'|');
}

// The arguments come in display order, but the braces follow IssueResult's member order: issue,
// stake, net, total, special, payout.
IssueResult made(const QString &issue, const QString &special, double stake,
                 std::optional<double> payout, double net, double total)
{
    return {issue, stake, net, total, special, payout};
}

} // namespace

class TstLedgerBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void rowsOfAFolder_data();
    void rowsOfAFolder();
    void sortOrder_data();
    void sortOrder();
    void csvBytes();
    void writeFile();
    void unreadableNames();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TstLedgerBook::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TstLedgerBook::cleanup()
{
    m_dir.reset();
}

void TstLedgerBook::rowsOfAFolder_data()
{
    QTest::addColumn<FolderFiles>("files");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("unreadable");
    QTest::addColumn<QString>("summary");

    // 7, 007 and 08 are issue names, while data, 12a and 1.txt are not, so they are skipped
    // without being counted unreadable. Running totals: 0, then -30.5, then -30.5 + 395 = 364.5.
    // Stakes total 20 + 30.5 + 15 = 65.5. Issue 7, with a net of 0, counts as neither a win nor a
    // loss.
    QTest::newRow("leading zeros, fractions and losses; other files ignored")
        << FolderFiles{{u"08"_s, sheet(u"12"_s, u"15"_s, u"410"_s, u"395"_s)},
                       {u"007"_s, sheet(u"07"_s, u"30.5"_s, u"0"_s, u"-30.5"_s)},
                       {u"7"_s, sheet(u"0"_s, u"20"_s, u"20"_s, u"0"_s)},
                       {u"data"_s, "\"40\",\"2\",\"2\"\r\n"},
                       {u"12a"_s, sheet(u"1"_s, u"1"_s, u"1"_s, u"1"_s)},
                       {u"1.txt"_s, sheet(u"1"_s, u"1"_s, u"1"_s, u"1"_s)}}
        << QStringList{u"7|0|20|20|0|0"_s, u"007|07|30.5|0|-30.5|-30.5"_s,
                       u"08|12|15|410|395|364.5"_s}
        << QStringList() << u"共 3 期，下注合计 65.5 元，盈亏合计 +364.5 元，赢 1 期，亏 1 期"_s;
    // Files 2 to 5 are named unreadable: 3 because its net result is "x", 4 because of an
    // undecodable byte, and 5 because it is empty. File 6 is still read: its special stays "x" and
    // its payout "?" shows as an empty cell. Its running total is -10 - 5 = -15.
    QTest::newRow("unreadable files are named, the others still listed")
        << FolderFiles{{u"1"_s, sheet(u"05"_s, u"10"_s, u"0"_s, u"-10"_s)},
                       {u"2"_s, issueRecord({{62, u"10"_s}}, 70)},
                       {u"3"_s, sheet(u"05"_s, u"10"_s, u"0"_s, u"x"_s)},
                       {u"4"_s, "\"\x81\"\r\n"},
                       {u"5"_s, QByteArray()},
                       {u"6"_s, sheet(u"x"_s, u"5"_s, u"?"_s, u"-5"_s)}}
        << QStringList{u"1|05|10|0|-10|-10"_s, u"6|x|5||-5|-15"_s}
        << QStringList{u"2"_s, u"3"_s, u"4"_s, u"5"_s}
        << u"共 2 期，下注合计 15 元，盈亏合计 -15 元，赢 0 期，亏 2 期，4 个文件无法读取"_s;
    const QString huge(308, u'9'); // just below the largest double
    const QString hugeShown = formatNumber(parseNumberText(huge).value());
    const QString lessOneShown = formatNumber(parseNumberText(huge).value() - 1);
    // Adding file 2's huge net result to file 1's would overflow, so file 2 is left out and
    // counted. File 3 then adds -1 to file 1's total, giving the running total shown.
    QTest::newRow("a result the totals cannot take in is left out and counted")
        << FolderFiles{{u"1"_s, sheet(u"01"_s, u"1"_s, huge, huge)},
                       {u"2"_s, sheet(u"02"_s, u"1"_s, huge, huge)},
                       {u"3"_s, sheet(u"03"_s, u"1"_s, u"0"_s, u"-1"_s)}}
        << QStringList{u"1|01|1|"_s + hugeShown + u'|' + hugeShown + u'|' + hugeShown,
                       u"3|03|1|0|-1|"_s + lessOneShown}
        << QStringList{u"2"_s}
        << u"共 2 期，下注合计 2 元，盈亏合计 +"_s + lessOneShown +
               u" 元，赢 1 期，亏 1 期，1 个文件无法读取"_s;
    // With no files, every count and total is zero and no unreadable part is added to the line.
    QTest::newRow("an empty folder")
        << FolderFiles{} << QStringList() << QStringList()
        << u"共 0 期，下注合计 0 元，盈亏合计 0 元，赢 0 期，亏 0 期"_s;
}

void TstLedgerBook::rowsOfAFolder()
{
    QFETCH(FolderFiles, files);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, unreadable);
    QFETCH(QString, summary);

    QVERIFY(writeFolderFiles(m_dir->path(), files));
    const DataFolder folder(m_dir->path());
    const ProfitHistory history =
        ProfitHistoryFiles::read(folder, ProfitHistoryFiles::issueNames(folder));
    QStringList shown;
    // rowOrder returns indices into history.issues rather than the rows themselves.
    for (qsizetype i : LedgerBook::rowOrder(history.issues, Column::Issue, Qt::AscendingOrder))
        shown.append(row(history.issues.at(i)));
    QCOMPARE(shown, rows);
    QCOMPARE(history.unreadable, unreadable);
    QCOMPARE(ProfitHistoryFiles::bookSummaryLine(history), summary);
}

void TstLedgerBook::sortOrder_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QStringList>("issues");

    const auto up = Qt::AscendingOrder;
    const auto down = Qt::DescendingOrder;
    QTest::newRow("issues, ascending")
        << int(Column::Issue) << up << QStringList{u"7"_s, u"007"_s, u"08"_s, u"9"_s, u"10"_s};
    QTest::newRow("issues, descending")
        << int(Column::Issue) << down << QStringList{u"10"_s, u"9"_s, u"08"_s, u"007"_s, u"7"_s};
    // Ascending order puts the empty special before "x", and both before 9, 25 and 30, which are
    // compared as numbers.
    QTest::newRow("special numbers as numbers, texts below them")
        << int(Column::Special) << up << QStringList{u"9"_s, u"007"_s, u"08"_s, u"7"_s, u"10"_s};
    // The stakes are 9.5, 9.5, 10, 100 and 100. Issues 08 and 10 tie, as do 7 and 007, and each
    // tie keeps read order.
    QTest::newRow("stakes as numbers, ties in issue order")
        << int(Column::Stake) << up << QStringList{u"08"_s, u"10"_s, u"9"_s, u"7"_s, u"007"_s};
    QTest::newRow("stakes descending, ties still in issue order")
        << int(Column::Stake) << down << QStringList{u"7"_s, u"007"_s, u"9"_s, u"08"_s, u"10"_s};
    // Issue 9 has no payout, so it comes before the 0 of issue 7.
    QTest::newRow("payouts, the missing one lowest")
        << int(Column::Payout) << up << QStringList{u"9"_s, u"7"_s, u"08"_s, u"007"_s, u"10"_s};
    QTest::newRow("net results, losses first")
        << int(Column::Net) << up << QStringList{u"007"_s, u"7"_s, u"10"_s, u"08"_s, u"9"_s};
    // Running totals are 898, 888, -100, -1100 and -1102, taken from highest to lowest.
    QTest::newRow("running totals, descending")
        << int(Column::RunningTotal) << down
        << QStringList{u"9"_s, u"10"_s, u"7"_s, u"007"_s, u"08"_s};
}

void TstLedgerBook::sortOrder()
{
    QFETCH(int, column);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QStringList, issues);

    // In issue order, as read. Numbers sorted as texts would put "100" before
    // "9.5", "-10" before "-2" and "25" before "9".
    const QList<IssueResult> read = {
        made(u"7"_s, u"25"_s, 100, 0, -100, -100),
        made(u"007"_s, u"x"_s, 100, 1000, -1000, -1100),
        made(u"08"_s, u"9"_s, 9.5, 10, -2, -1102),
        made(u"9"_s, QString(), 10, std::nullopt, 2000, 898),
        made(u"10"_s, u"30"_s, 9.5, 1000.5, -10, 888),
    };
    QStringList shown;
    for (qsizetype i : LedgerBook::rowOrder(read, Column(column), order))
        shown.append(read.at(i).issue);
    QCOMPARE(shown, issues);
}

// The bytes of a small table: the mark, the header, the rows in the order
// given, numbers as the sheet writes them, quotes only where needed.
void TstLedgerBook::csvBytes()
{
    const QList<IssueResult> issues = {
        made(u"007"_s, u"07"_s, 1234567, 0, -1234567, -1234567),
        made(u"2026001"_s, u"1,2"_s, 15, 410, 395, -1234172),
        made(u"2026002"_s, u"say \"12\""_s, 0.5, std::nullopt, -0.5, -1234172.5),
    };
    const QByteArray header =
        "\xEF\xBB\xBF" + u"期数,特码,下注总金额,中奖总金额,盈亏,累计\r\n"_s.toUtf8();
    // The indices {2, 0, 1} choose the row order. A missing payout gives an empty cell, and
    // 1234567 is written in full. "1,2" is quoted because of its comma, and the inner quotes of
    // say "12" are doubled.
    QCOMPARE(LedgerBook::csv(issues, {2, 0, 1}),
             header + "2026002,\"say \"\"12\"\"\",0.5,,-0.5,-1234172.5\r\n"
                      "007,07,1234567,0,-1234567,-1234567\r\n"
                      "2026001,\"1,2\",15,410,395,-1234172\r\n");
    // With no rows, only the byte-order mark and the header line remain.
    QCOMPARE(LedgerBook::csv({}, {}), header);
}

// Whole or not at all: a file in the way of the folder, and a write cut
// short over an earlier export, which stays as it was.
void TstLedgerBook::writeFile()
{
    const QString path = m_dir->filePath(u"账本.csv"_s);
    // nullopt means the write succeeded; a failure returns a non-empty reason.
    QCOMPARE(LedgerBook::writeFile(path, "one\r\n"), std::nullopt);
    QCOMPARE(readBytes(path), QByteArray("one\r\n"));

    const QByteArray big(64 * 1024, 'x');
    {
        // Limits file size to 1024 bytes for this block, so the 64 KiB write fails partway. The
        // earlier "one\r\n" must survive it.
        FileSizeLimit limit(1024);
        QVERIFY(limit.isActive());
        const std::optional<QString> reason = LedgerBook::writeFile(path, big);
        QVERIFY(reason && !reason->isEmpty());
    }
    QCOMPARE(readBytes(path), QByteArray("one\r\n"));

    // "a file" is a regular file, so no folder can exist under it. The listing, hidden files
    // included, shows that neither failed write left any other file behind.
    QVERIFY(writeBytes(m_dir->filePath(u"a file"_s), "x"));
    const std::optional<QString> reason =
        LedgerBook::writeFile(m_dir->filePath(u"a file/账本.csv"_s), big);
    QVERIFY(reason && !reason->isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({u"a file"_s, u"账本.csv"_s}));
}

void TstLedgerBook::unreadableNames()
{
    // A heading line, then the names separated by spaces.
    QCOMPARE(LedgerBook::unreadableNames({u"12"_s, u"013"_s}), u"无法读取的文件：\n12 013"_s);

    QStringList many;
    for (int i = 1; i <= 105; ++i)
        many.append(QString::number(i));
    // 105 names give the heading, ten lines of ten names each covering 1 .. 100, and a closing
    // count line: 12 lines in all. Names 101 .. 105 are not listed.
    const QStringList lines = LedgerBook::unreadableNames(many).split(u'\n');
    QCOMPARE(lines.size(), 12);
    QCOMPARE(lines.at(1), u"1 2 3 4 5 6 7 8 9 10"_s);
    QCOMPARE(lines.at(10), u"91 92 93 94 95 96 97 98 99 100"_s);
    QCOMPARE(lines.at(11), u"等共 105 个"_s);
}

QTEST_GUILESS_MAIN(TstLedgerBook)
#include "tst_ledgerbook.moc"
