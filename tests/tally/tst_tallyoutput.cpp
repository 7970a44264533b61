/*
 * Tests how the tally counters are written to thirteen files, 0.txt to 12.txt in a data folder,
 * and read back as one result text. writeFiles takes the counter texts and returns an empty
 * optional on success or a message box on failure. readFiles returns an outcome, the text read so
 * far and an optional box. removeFiles returns how many files it deleted. init gives each test row
 * a fresh temporary folder, expected whole-file bytes come from fixture folders beside the test,
 * and a file size limit forces write failures.
 */
#include "support/filebytes.h"
#include "support/filesizelimit.h"
#include "tally/tallyboard.h"
#include "tally/tallyoutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every counter "0" except the ones named, as "01=2 49=1".
TallyCounters counters(const QString &changes)
{
    // Each pair is "number=text" with a 1-based number read by toInt, so "01" sets element 0. The
    // text is stored as given, such as "-1" or "13", and an empty changes string leaves every
    // counter at "0".
    TallyCounters texts;
    texts.fill(QStringLiteral("0"));
    const QStringList pairs = changes.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QStringList parts = pair.split(QLatin1Char('='));
        texts[parts.at(0).toInt() - 1] = parts.at(1);
    }
    return texts;
}

// Used for the all-negative case, where no number falls in any group.
TallyCounters allShowing(const QString &text)
{
    TallyCounters texts;
    texts.fill(text);
    return texts;
}

// The result lines when every group is empty.
const QStringList kBareHeadings = {
    QStringLiteral("共00次："), QStringLiteral("共01次："), QStringLiteral("共02次："),
    QStringLiteral("共03次："), QStringLiteral("共04次："), QStringLiteral("共05次："),
    QStringLiteral("共06次："), QStringLiteral("共07次："), QStringLiteral("共08次："),
    QStringLiteral("共09次："), QStringLiteral("共10次："), QStringLiteral("共11次："),
    QStringLiteral("共12次：")};

// Every line, the last one included, ends with CRLF; an empty list gives an empty string.
QString joinedLines(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

// The result text when every counter shows "0".
QString allZeroText()
{
    // With every counter at "0" all numbers fall in group 00, written in ascending order without
    // leading zeros. No comma follows 49.
    QStringList lines = kBareHeadings;
    lines[0] = QStringLiteral(
        "共00次：1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,"
        "30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49");
    return joinedLines(lines);
}

// File names carry no leading zero, unlike the headings: count 5 gives "5.txt".
QString fileIn(const QTemporaryDir &dir, int count)
{
    return dir.filePath(QString::number(count) + QStringLiteral(".txt"));
}

// Lists every entry, hidden ones included, sorted by name, so a leftover temporary or partial file
// shows up. Name order puts "10.txt" before "2.txt".
QStringList entriesOf(const QTemporaryDir &dir)
{
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

} // namespace

// init and cleanup run around every test function and every data row, so each row works in its own
// new temporary folder.
class TstTallyOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void writesFilesByteForByte_data();
    void writesFilesByteForByte();
    void resultText_data();
    void resultText();
    void readFailureKeepsTextReadSoFar_data();
    void readFailureKeepsTextReadSoFar();
    void emptyResult_data();
    void emptyResult();
    void removeFilesStopsAtFirstFailure_data();
    void removeFilesStopsAtFirstFailure();
    void failedWriteLeavesNoHalfWrittenFile_data();
    void failedWriteLeavesNoHalfWrittenFile();
    void folderThatCannotBeMadeFailsTheWrite();
    void fileTextOfDamagedContent_data();
    void fileTextOfDamagedContent();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataFolder> m_folder;
};

void TstTallyOutput::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // DataFolder is built on the temporary path, while the tests also reach the files directly
    // through m_dir.
    m_folder = std::make_unique<DataFolder>(m_dir->path());
}

void TstTallyOutput::cleanup()
{
    // The folder object is released first; resetting the QTemporaryDir then removes the directory
    // and every file in it.
    m_folder.reset();
    m_dir.reset();
}

void TstTallyOutput::writesFilesByteForByte_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<QString>("fixtures");

    QTest::newRow("all zeros") << QString() << "zeros";
    QTest::newRow("01=2 49=1 10=-1 20=13") << "01=2 49=1 10=-1 20=13"
                                           << "mixed";
}

void TstTallyOutput::writesFilesByteForByte()
{
    QFETCH(QString, changes);
    QFETCH(QString, fixtures);

    // An earlier, longer output must be replaced whole.
    for (int count = 0; count <= 12; ++count)
        QVERIFY(writeBytes(fileIn(*m_dir, count), QByteArray(1000, 'x')));

    // writeFiles returns no box on success, so the negated QVERIFY asserts that the write worked.
    QVERIFY(!TallyOutput::writeFiles(counters(changes), *m_folder));
    for (int count = 0; count <= 12; ++count) {
        const QString name = QString::number(count) + QStringLiteral(".txt");
        // QFINDTESTDATA looks for the fixture near the test, and an empty path means it is
        // missing, reported with the file name.
        const QString fixture = QFINDTESTDATA(QStringLiteral("fixtures/%1/%2").arg(fixtures, name));
        QVERIFY2(!fixture.isEmpty(), qPrintable(name));
        // The bytes are compared whole, so leftover 'x' bytes from the 1000-byte files, or a
        // different line ending or encoding, all fail.
        QCOMPARE(readBytes(fileIn(*m_dir, count)), readBytes(fixture));
    }
    // Exactly thirteen entries, so no extra or temporary file is left behind.
    QCOMPARE(entriesOf(*m_dir).size(), 13);
}

void TstTallyOutput::resultText_data()
{
    QTest::addColumn<TallyCounters>("texts");
    QTest::addColumn<QString>("result");

    QTest::newRow("all zeros") << counters(QString()) << allZeroText();

    // A worked row: 01 shows "2" and goes to group 02, 49 shows "1" and goes to group 01, while
    // "-1" and "13" belong to no group, so 10 and 20 appear on no line. Every number except 49 is
    // followed by a comma, which is why group 00 now ends in "48,".
    QStringList lines = kBareHeadings;
    lines[0] = QStringLiteral(
        "共00次：2,3,4,5,6,7,8,9,11,12,13,14,15,16,17,18,19,21,22,23,24,25,26,27,28,29,30,31,32,"
        "33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,");
    lines[1] = QStringLiteral("共01次：49");
    lines[2] = QStringLiteral("共02次：1,");
    QTest::newRow("01=2 49=1 10=-1 20=13: 49 without comma, 10 and 20 nowhere")
        << counters(QStringLiteral("01=2 49=1 10=-1 20=13")) << joinedLines(lines);

    lines = kBareHeadings;
    lines[0] = QStringLiteral(
        "共00次：1,2,3,4,5,6,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,"
        "32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49");
    lines[12] = QStringLiteral("共12次：7,");
    // Groups run from 0 to 12: "12" puts 07 on the last line, and "13" drops 08 entirely.
    QTest::newRow("12 lands on the last line, 13 nowhere")
        << counters(QStringLiteral("07=12 08=13")) << joinedLines(lines);

    lines = kBareHeadings;
    lines[5] = QStringLiteral("共05次：3,30,");
    // Only the exact text "5" counts as five: 03 and 30 show it, while "05" on 04 and "5 " on 05
    // fall into no group, just like every "-1".
    QTest::newRow("leading zero or spaces are not the count's text") << [] {
        TallyCounters texts = allShowing(QStringLiteral("-1"));
        texts[2] = texts[29] = QStringLiteral("5");
        texts[3] = QStringLiteral("05");
        texts[4] = QStringLiteral("5 ");
        return texts;
    }() << joinedLines(lines);

    QTest::newRow("every counter negative: bare headings")
        << allShowing(QStringLiteral("-1")) << joinedLines(kBareHeadings);
}

void TstTallyOutput::resultText()
{
    QFETCH(TallyCounters, texts);
    QFETCH(QString, result);

    // This is a round trip through the files: the write must succeed, and the read must be
    // Complete with no box and match the expected text exactly.
    QVERIFY(!TallyOutput::writeFiles(texts, *m_folder));
    const TallyResult read = TallyOutput::readFiles(*m_folder);
    QCOMPARE(read.outcome, TallyResult::Outcome::Complete);
    QVERIFY(!read.box());
    QCOMPARE(read.text, result);
}

void TstTallyOutput::readFailureKeepsTextReadSoFar_data()
{
    QTest::addColumn<int>("broken");
    QTest::addColumn<bool>("folder"); // a folder in its place instead of no file at all
    QTest::addColumn<int>("linesRead");

    QTest::newRow("first file missing") << 0 << false << 0;
    QTest::newRow("file 5 missing") << 5 << false << 5;
    QTest::newRow("file 12 is a folder") << 12 << true << 12;
}

void TstTallyOutput::readFailureKeepsTextReadSoFar()
{
    QFETCH(int, broken);
    QFETCH(bool, folder);
    QFETCH(int, linesRead);

    QVERIFY(!TallyOutput::writeFiles(counters(QString()), *m_folder));
    // The write fills all thirteen files first, so exactly one is broken. A folder under the same
    // name must fail the read just as a missing file does.
    QVERIFY(QFile::remove(fileIn(*m_dir, broken)));
    if (folder)
        QVERIFY(QDir().mkdir(fileIn(*m_dir, broken)));

    const TallyResult read = TallyOutput::readFiles(*m_folder);
    QCOMPARE(read.outcome, TallyResult::Outcome::ReadFailed);
    // Splitting on CRLF leaves an empty last element after the final separator. first(linesRead)
    // never reaches it, because linesRead is at most 12.
    const QStringList lines = allZeroText().split(QStringLiteral("\r\n"));
    QCOMPARE(read.text, joinedLines(lines.first(linesRead)));
    QVERIFY(read.box());
    QCOMPARE(read.box()->title, u"出错提示");
    QCOMPARE(read.box()->text, u"输出结果出错误，请重试");
}

void TstTallyOutput::emptyResult_data()
{
    QTest::addColumn<QByteArray>("content"); // of each of the thirteen files

    // Both rows make every file yield no text: either empty content, or only commas, an empty
    // quoted field and a line end. This outcome is Empty with its own box, not ReadFailed.
    QTest::newRow("empty files") << QByteArray();
    QTest::newRow("nothing but empty fields") << QByteArrayLiteral(",,\"\",\r\n");
}

void TstTallyOutput::emptyResult()
{
    QFETCH(QByteArray, content);

    for (int count = 0; count <= 12; ++count)
        QVERIFY(writeBytes(fileIn(*m_dir, count), content));
    const TallyResult read = TallyOutput::readFiles(*m_folder);
    QCOMPARE(read.outcome, TallyResult::Outcome::Empty);
    QCOMPARE(read.text, QString());
    QVERIFY(read.box());
    QCOMPARE(read.box()->title, u"请重试");
    QCOMPARE(read.box()->text, u"读取数据出错,请重试");
}

void TstTallyOutput::removeFilesStopsAtFirstFailure_data()
{
    QTest::addColumn<QList<int>>("missing");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("left");

    // By these rows, removeFiles works upward from 0.txt and stops at the first file it cannot
    // remove, returning how many it removed before that. With 5 missing, files 0 to 4 go (5
    // removed) and 6 to 12 stay. left is in name order, so "10.txt" comes before "6.txt".
    QTest::newRow("all there") << QList<int>{} << 13 << QString();
    QTest::newRow("nothing was output")
        << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 0 << QString();
    QTest::newRow("5 missing: 6 to 12 stay")
        << QList<int>{5} << 5 << "10.txt 11.txt 12.txt 6.txt 7.txt 8.txt 9.txt";
    QTest::newRow("0 missing: all others stay")
        << QList<int>{0} << 0
        << "1.txt 10.txt 11.txt 12.txt 2.txt 3.txt 4.txt 5.txt 6.txt 7.txt 8.txt 9.txt";
}

void TstTallyOutput::removeFilesStopsAtFirstFailure()
{
    QFETCH(QList<int>, missing);
    QFETCH(int, removed);
    QFETCH(QString, left);

    QVERIFY(!TallyOutput::writeFiles(counters(QString()), *m_folder));
    for (int count : missing)
        QVERIFY(QFile::remove(fileIn(*m_dir, count)));
    // The returned count and the surviving entries are both checked, so an early stop is seen as
    // files still present.
    QCOMPARE(TallyOutput::removeFiles(*m_folder), removed);
    QCOMPARE(entriesOf(*m_dir).join(QLatin1Char(' ')), left);
}

void TstTallyOutput::failedWriteLeavesNoHalfWrittenFile_data()
{
    QTest::addColumn<QString>("changes");
    QTest::addColumn<int>("failing"); // the first file too big for the limit

    // Group files of empty groups are about 210 bytes, a full group 0 about 340.
    QTest::newRow("first file") << "02=1" << 0;
    // Every number except 49 shows "3", so group 03 holds 48 numbers while files 0 to 2 stay near
    // the empty size. File 3 is then the first over the 300-byte limit. In the first row, 48
    // numbers stay in group 00, so file 0 is already too big.
    QTest::newRow("fourth file: three written before it")
        << "01=3 02=3 03=3 04=3 05=3 06=3 07=3 08=3 09=3 10=3 11=3 12=3 13=3 14=3 15=3 16=3 "
           "17=3 18=3 19=3 20=3 21=3 22=3 23=3 24=3 25=3 26=3 27=3 28=3 29=3 30=3 31=3 32=3 "
           "33=3 34=3 35=3 36=3 37=3 38=3 39=3 40=3 41=3 42=3 43=3 44=3 45=3 46=3 47=3 48=3 "
           "49=0"
        << 3;
}

// Files before the failing one are written, the failing one keeps what an
// earlier output left in it, the ones after it are not touched, and no
// partial or temporary file stays behind.
void TstTallyOutput::failedWriteLeavesNoHalfWrittenFile()
{
    QFETCH(QString, changes);
    QFETCH(int, failing);

    // A first full write with every counter at "-1" gives the files their earlier content, which
    // is kept in before for comparison.
    QVERIFY(!TallyOutput::writeFiles(allShowing(QStringLiteral("-1")), *m_folder));
    QList<QByteArray> before;
    for (int count = 0; count <= 12; ++count)
        before.append(readBytes(fileIn(*m_dir, count)));

    QTemporaryDir reference;
    // The same counters written to a second folder without the limit give the bytes that the
    // successful files should have. They also confirm that the failing file would exceed 300
    // bytes.
    QVERIFY(!TallyOutput::writeFiles(counters(changes), DataFolder(reference.path())));
    QVERIFY(readBytes(fileIn(reference, failing)).size() > 300);

    std::optional<TallyBox> box;
    {
        // The block scopes FileSizeLimit so the limit holds only around this write. Where the
        // limit cannot be set, the test is skipped rather than failed.
        FileSizeLimit limit(300);
        if (!limit.isActive())
            QSKIP("the file size limit cannot be set here");
        box = TallyOutput::writeFiles(counters(changes), *m_folder);
    }
    QVERIFY(box);
    QCOMPARE(box->title, u"数据错误");
    QCOMPARE(box->text, u"数据读取不成功,请重试");
    // Files before the failing one must match the unlimited reference, and the failing one and
    // every file after it must still hold the "-1" content.
    for (int count = 0; count <= 12; ++count) {
        const QByteArray &expected =
            count < failing ? readBytes(fileIn(reference, count)) : before.at(count);
        QCOMPARE(readBytes(fileIn(*m_dir, count)), expected);
    }
    QCOMPARE(entriesOf(*m_dir).size(), 13);
}

void TstTallyOutput::folderThatCannotBeMadeFailsTheWrite()
{
    // A regular file where the folder should be: nothing can be created in it.
    QVERIFY(writeBytes(m_dir->filePath(QStringLiteral("blocker")), QByteArray()));
    // This path lies below a regular file, so the folder cannot be made. All three operations must
    // fail: the write with the same box title as a size failure, the read with ReadFailed, and
    // removal with a count of zero.
    const DataFolder folder(m_dir->filePath(QStringLiteral("blocker/sub")));
    const std::optional<TallyBox> box = TallyOutput::writeFiles(counters(QString()), folder);
    QVERIFY(box);
    QCOMPARE(box->title, u"数据错误");
    QCOMPARE(TallyOutput::readFiles(folder).outcome, TallyResult::Outcome::ReadFailed);
    QCOMPARE(TallyOutput::removeFiles(folder), 0);
}

void TstTallyOutput::fileTextOfDamagedContent_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("text");

    // The expected texts show the reading rules: quotes around a field are dropped, fields are
    // joined without separators, a quoted "," keeps its comma, and a cut at the end keeps what was
    // read. The leading quoted field reads as the heading text.
    QTest::newRow("cut after a number") << QByteArrayLiteral("\"\xb9\xb2"
                                                             "00\xb4\xce\xa3\xba\",1,\",\",2")
                                        << "共00次：1,2";
    QTest::newRow("cut inside a quoted text") << QByteArrayLiteral("\"\xb9\xb2"
                                                                   "00\xb4\xce\xa3\xba\",1,\",")
                                              << "共00次：1,";
    // A quote inside an unquoted field stays as it is, and text after a closing quote is dropped,
    // as the expected "1\"2a3" shows.
    QTest::newRow("stray quotes") << QByteArrayLiteral("1\"2,\"a\"b,3\r\n") << "1\"2a3";
    // Bytes cut in the middle of a character become the replacement character U+FFFD instead of
    // being dropped.
    QTest::newRow("cut inside a two-byte character")
        << QByteArrayLiteral("\"\xb9") << QStringLiteral("\uFFFD");
}

void TstTallyOutput::fileTextOfDamagedContent()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, text);

    // fileText takes raw bytes and needs no folder, so damaged content can be fed straight in.
    QCOMPARE(TallyOutput::fileText(content), text);
}

QTEST_GUILESS_MAIN(TstTallyOutput)
#include "tst_tallyoutput.moc"
