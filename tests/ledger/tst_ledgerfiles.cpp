/*
 * Checks how LedgerFiles saves a ledger sheet into a DataFolder as a file named by its issue text
 * and opens it back, and how it writes and reads the separate odds file named data. Each test gets
 * a fresh temporary directory whose subfolder data-folder is the data folder, so init must run
 * first and any file created outside that subfolder shows up in folderEntries. Save and open take
 * an Answers callback that records each confirmation question and answers it with a fixed yes or
 * no. The outcome's boxes and sheet are then compared with expected texts, and the files on disk
 * with fixtures byte for byte.
 */
#include "ledgertesting.h"

#include "ledger/ledgerfiles.h"
#include "ledger/settlement.h"
#include "model/datafolder.h"
#include "model/recordfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// One record of quoted ASCII texts, as the program writes it.
QByteArray record(const QStringList &texts)
{
    // Each field is wrapped in double quotes with no escaping and joined by commas, so {"1", "-7"}
    // becomes "1","-7" followed by CR LF; toLatin1 keeps only single bytes, which is why the texts
    // must be ASCII.
    QByteArray line;
    for (const QString &text : texts)
        line += (line.isEmpty() ? "\"" : ",\"") + text.toLatin1() + '"';
    return line + "\r\n";
}

// An issue record of `count` fields: amount k on number k, "-7" as net result.
QStringList issueTexts(int count)
{
    // Field k holding k lets a test tell which field landed where; field 63 sits at index 62, so
    // opening such a file onto a running total of 30 gives 23.
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(i == 63 ? u"-7"_s : QString::number(i));
    return texts;
}

// The sheet the issue-12 fixture holds, as 特码盈亏 leaves it.
LedgerSheet settledIssue12()
{
    // Settlement::settle fills in the payouts and the net result; roundTrip_data expects opening
    // this sheet onto a running total of 30 to give 425, that is, a net result of 395.
    const LedgerSheet sheet = withTexts(LedgerSheet(), {{u"Text12"_s, u"10"_s},
                                                        {u"s"_s, u"5"_s},
                                                        {u"Te8"_s, u"40"_s},
                                                        {u"Te14"_s, u"2"_s},
                                                        {u"Te15"_s, u"2"_s},
                                                        {u"date"_s, u"12"_s},
                                                        {u"Te1"_s, u"03"_s},
                                                        {u"Te2"_s, u"15"_s},
                                                        {u"Te3"_s, u"22"_s},
                                                        {u"Te4"_s, u"31"_s},
                                                        {u"Te5"_s, u"40"_s},
                                                        {u"Te6"_s, u"48"_s},
                                                        {u"Te7"_s, u"12"_s}});
    return Settlement::settle(sheet).sheet;
}

// Notes pasted into the drawn numbers, an emptied amount, not yet drawn, and
// a net result left from an earlier settlement.
LedgerSheet notesSheet()
{
    // Te1 to Te6 hold characters that need GBK in the file, Te7 keeps its initial 0, and Label20
    // of -15 is the net result that opening adds to a running total, so 30 becomes 15.
    return withTexts(LedgerSheet(), {{u"date"_s, u"2004001"_s},
                                     {u"Text1"_s, u"2.5"_s},
                                     {u"Text5"_s, QString()},
                                     {u"Text49"_s, u"100"_s},
                                     {u"d"_s, u"1"_s},
                                     {u"x"_s, u"3"_s},
                                     {u"Te1"_s, u"鼠"_s},
                                     {u"Te2"_s, u"牛"_s},
                                     {u"Te3"_s, u"虎"_s},
                                     {u"Te4"_s, u"兔"_s},
                                     {u"Te5"_s, u"龙"_s},
                                     {u"Te6"_s, u"蛇"_s},
                                     {u"zs"_s, u"102.5"_s},
                                     {u"xzzje"_s, u"106.5"_s},
                                     {u"Label20"_s, u"-15"_s},
                                     {u"f"_s, u"15"_s}});
}

// The only box a failed save shows in these tests; kOpenFailedBox is the only one for a failed
// open.
const QString kSaveFailedBox = u"出错提示: 保存出错"_s;
const QString kOpenFailedBox = u"出错提示: 你选择的期数有错,可能没有这期的资料,请检查"_s;

// Answers every question the same way and keeps what was asked.
struct Answers
{
    // Defaults to confirming, so saves and opens go ahead unless a test sets it to false.
    bool yes = true;
    QStringList asked;

    // The lambda captures this, so the Answers object must outlive every call to the returned
    // LedgerAsk; the sheet passed along with the question is ignored.
    LedgerAsk ask()
    {
        return [this](const LedgerSheet &, const LedgerBox &question) {
            asked.append(question.title + u": "_s + question.text);
            return yes;
        };
    }
};

} // namespace

class TstLedgerFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void saveSteps_data();
    void saveSteps();
    void savingTwiceKeepsTheSecondSheet();
    void issueNamesAreTheTextUnchanged();
    void saveFailsWhenTheFileCannotBeCreated();
    void quoteInAFieldKeepsThePreviousFile_data();
    void quoteInAFieldKeepsThePreviousFile();
    void badIssueFile_data();
    void badIssueFile();
    void openAnsweredNoChangesNothing();
    void oddsRoundTrip();
    void badOddsFile_data();
    void badOddsFile();
    void quoteInTheOddsKeepsThePreviousOddsFile();

private:
    // Deleted when cleanup resets it, so no file carries over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Refers to m_root inside m_dir; cleanup resets it first so it never outlives that directory.
    std::unique_ptr<DataFolder> m_folder;
    QString m_root;
    // Path of a file directly inside the data folder, e.g. inFolder("12") for issue 12.
    QString inFolder(const QString &name) const { return m_root + u'/' + name; }
    QStringList folderEntries() const
    {
        // Lists the temporary directory rather than the data folder, so after a save only
        // data-folder may appear, and a name that escaped, such as ../12, would show beside it.
        return QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }
};

void TstLedgerFiles::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The data folder is a subfolder, so that a name escaping it would show
    // up beside it.
    m_root = m_dir->filePath(u"data-folder"_s);
    // The DataFolder is built before its folder exists; mkpath then creates it so saves find it in
    // place.
    m_folder = std::make_unique<DataFolder>(m_root);
    QVERIFY(QDir().mkpath(m_root));
}

void TstLedgerFiles::cleanup()
{
    // The folder goes before the directory it points into.
    m_folder.reset();
    m_dir.reset();
}

void TstLedgerFiles::roundTrip_data()
{
    QTest::addColumn<LedgerSheet>("sheet");
    QTest::addColumn<QString>("fixtureName");
    QTest::addColumn<QString>("runningTotal"); // after 打开 with 30 before

    // 30 plus the net result 395 gives 425.
    QTest::newRow("settled: 10 on 12 and 5 on 双, 12 drawn")
        << settledIssue12() << u"issue-12.txt"_s << u"425"_s;
    // 30 plus the leftover net result -15 gives 15; since nothing is drawn, saving leaves that -15
    // as it is.
    QTest::newRow("not drawn, Chinese notes in GBK, an empty amount")
        << notesSheet() << u"issue-notes-gbk.txt"_s << u"15"_s;
}

void TstLedgerFiles::roundTrip()
{
    QFETCH(LedgerSheet, sheet);
    QFETCH(QString, fixtureName);
    QFETCH(QString, runningTotal);
    const QString issue = sheet.text(LedgerField::Issue);

    Answers answers;
    // Save asks one confirmation, shows no box and returns the sheet unchanged, as it is already
    // settled or not drawn; the file is named by the issue text and must match the fixture byte
    // for byte.
    const LedgerOutcome saved = LedgerFiles::save(sheet, *m_folder, answers.ask());
    QCOMPARE(answers.asked, QStringList{u"注意: 你真的确定保存吗,是否检查期数有无重复,如果有重复,"
                                        u"将覆盖上次相同期数的数据！！"_s});
    QCOMPARE(boxTexts(saved.boxes), QStringList());
    QCOMPARE(differences(sheet, saved.sheet), QString());
    QCOMPARE(readBytes(inFolder(issue)), fixture(qPrintable(fixtureName)));

    // Into a sheet that shows other texts everywhere: only the odds, the issue
    // number and the bottom band keep theirs, and the running total grows by
    // the net result read.
    QVERIFY(writeBytes(inFolder(issue), fixture(qPrintable(fixtureName))));
    LedgerSheet other;
    // Every field reads 8, so any field the open leaves alone shows up as 8 in the result.
    for (const LedgerFieldInfo &info : ledgerFields())
        other.setText(info.field, u"8"_s);
    other.setText(LedgerField::Issue, issue);
    other.setText(LedgerField::RunningTotal, u"30"_s);

    answers.asked.clear();
    const LedgerOutcome opened = LedgerFiles::open(other, *m_folder, answers.ask());
    QCOMPARE(answers.asked, QStringList{u"注意: 你真的确定打开所选期数的数据吗！！"_s});
    QCOMPARE(boxTexts(opened.boxes), QStringList());
    // The saved sheet with the kept fields overlaid: the three odds and the bottom band stay at 8,
    // and RunningTotal takes the row's figure.
    LedgerSheet expected = sheet;
    for (LedgerField f :
         {LedgerField::NumberOdds, LedgerField::ParityOdds, LedgerField::SizeOdds,
          LedgerField::RunningIssue, LedgerField::RunningVerdict, LedgerField::RunningAmount})
        expected.setText(f, u"8"_s);
    expected.setText(LedgerField::RunningTotal, runningTotal);
    QCOMPARE(differences(expected, opened.sheet), QString());
}

void TstLedgerFiles::saveSteps_data()
{
    // edits are the texts set on a fresh sheet; answer is what the question gets; asked tells
    // whether it must be asked at all; changed lists the texts the save may alter.
    QTest::addColumn<Texts>("edits");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<Texts>("changed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("files"); // in the temporary folder afterwards

    const QStringList none{u"data-folder"_s};
    // Leftover settlement texts: with tmzje 410 and xzzje 15, a drawn save sets win and Label20 to
    // 395 and f to 0, as balanced holds; date 12 names the file.
    const Texts stale{{u"tmzje"_s, u"410"_s}, {u"xzzje"_s, u"15"_s},  {u"f"_s, u"7"_s},
                      {u"win"_s, u"7"_s},     {u"Label20"_s, u"7"_s}, {u"date"_s, u"12"_s}};
    const Texts balanced{{u"f"_s, u"0"_s}, {u"win"_s, u"395"_s}, {u"Label20"_s, u"395"_s}};
    // Overlays a row's edits on the leftover texts, so each row changes only what it names.
    const auto with = [&stale](const Texts &edits) {
        Texts out = stale;
        out.insert(edits);
        return out;
    };

    // The recomputed texts come back in the outcome sheet even when the answer is No; only the
    // write is skipped.
    QTest::newRow("drawn: f, win and net result brought up to date, kept after No")
        << with({{u"Te7"_s, u"12"_s}}) << false << true << balanced << QStringList{} << none;
    QTest::newRow("drawn, Yes") << with({{u"Te7"_s, u"12"_s}}) << true << true << balanced
                                << QStringList{} << none;
    // A Te7 of 0 counts as not drawn: the three leftover texts stay, and the written file still
    // carries the leftover net result 7.
    QTest::newRow("not drawn: the three keep their texts")
        << with({{u"Te7"_s, u"0"_s}}) << true << true << Texts{} << QStringList{} << none;
    // tmzje 0 against xzzje 15 gives win 0, f 15 and a net result of -15, so f takes the amount
    // lost.
    QTest::newRow("a payout below the stake")
        << with({{u"Te7"_s, u"3"_s}, {u"tmzje"_s, u"0"_s}}) << true << true
        << Texts{{u"f"_s, u"15"_s}, {u"win"_s, u"0"_s}, {u"Label20"_s, u"-15"_s}} << QStringList{}
        << none;
    // An empty or non-numeric Te7, or a tmzje that is not a number, fails before the question, so
    // asked is false.
    QTest::newRow("Te7 emptied: nothing asked, nothing written")
        << with({{u"Te7"_s, QString()}}) << true << false << Texts{} << QStringList{kSaveFailedBox}
        << none;
    QTest::newRow("Te7 pasted with letters") << with({{u"Te7"_s, u"十二"_s}}) << true << false
                                             << Texts{} << QStringList{kSaveFailedBox} << none;
    QTest::newRow("drawn, tmzje not a number")
        << with({{u"Te7"_s, u"12"_s}, {u"tmzje"_s, u"abc"_s}}) << true << false << Texts{}
        << QStringList{kSaveFailedBox} << none;
    // 1 followed by 308 zeros is 1e308; 1e308 minus -1e308 overflows a double to infinity, which
    // fails the save before asking.
    QTest::newRow("drawn, a difference that is not finite")
        << with({{u"Te7"_s, u"12"_s},
                 {u"tmzje"_s, u"1"_s + QString(308, u'0')},
                 {u"xzzje"_s, u"-1"_s + QString(308, u'0')}})
        << true << false << Texts{} << QStringList{kSaveFailedBox} << none;

    // Issue texts other than plain ASCII digits are refused only after the question: empty, a
    // trailing letter, a relative path, full-width digits, a leading space, signs, a point and a
    // drive path all end in the save-failed box with nothing written.
    for (const QString &name : {QString(), u"12a"_s, u"../12"_s, u"１２"_s, u" 12"_s, u"-12"_s,
                                u"+12"_s, u"1.5"_s, u"c:\\12"_s}) {
        QTest::addRow("date \"%s\": asked, then nothing written", qPrintable(name))
            << with({{u"Te7"_s, u"0"_s}, {u"date"_s, name}}) << true << true << Texts{}
            << QStringList{kSaveFailedBox} << none;
    }
}

void TstLedgerFiles::saveSteps()
{
    QFETCH(Texts, edits);
    QFETCH(bool, answer);
    QFETCH(bool, asked);
    QFETCH(Texts, changed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, files);

    // A fresh sheet, so only the row's texts differ from the initial ones.
    const LedgerSheet before = withTexts(LedgerSheet(), edits);
    Answers answers{answer, {}};
    const LedgerOutcome outcome = LedgerFiles::save(before, *m_folder, answers.ask());
    QCOMPARE(answers.asked.size(), asked ? 1 : 0);
    QCOMPARE(boxTexts(outcome.boxes), boxes);
    // Apart from the texts in changed, every field must come back exactly as passed.
    QCOMPARE(differences(withTexts(before, changed), outcome.sheet), QString());
    QCOMPARE(folderEntries(), files);

    // A file exists only when the question was asked, answered Yes and followed by no box; its
    // name is the date 12 from the leftover texts.
    const bool written = asked && answer && boxes.isEmpty();
    QCOMPARE(QDir(m_root).entryList(QDir::Files), written ? QStringList{u"12"_s} : QStringList{});
    if (written) {
        // Reads 71 fields; index 62 is field 63, so the file must hold the same net result that
        // the outcome sheet shows.
        const std::optional<QStringList> texts = RecordFile::readTexts(inFolder(u"12"_s), 71);
        QVERIFY(texts.has_value());
        QCOMPARE(texts->at(62), outcome.sheet.text(LedgerField::NetResult));
    }
}

void TstLedgerFiles::savingTwiceKeepsTheSecondSheet()
{
    Answers answers;
    const LedgerSheet first =
        withTexts(LedgerSheet(), {{u"date"_s, u"7"_s}, {u"Text1"_s, u"111"_s}});
    const LedgerSheet second = withTexts(LedgerSheet(), {{u"date"_s, u"7"_s}, {u"d"_s, u"2"_s}});
    // Both saves go to issue 7; the second replaces the first entirely, so the first sheet's Text1
    // of 111 must not survive in the reopened sheet.
    QVERIFY(LedgerFiles::save(first, *m_folder, answers.ask()).boxes.isEmpty());
    QVERIFY(LedgerFiles::save(second, *m_folder, answers.ask()).boxes.isEmpty());

    // Opening into a fresh sheet keeps its odds and bottom band, and its running total stays 0
    // plus a net result of 0, all equal to the second sheet's initial texts, so the whole sheet
    // must match.
    const LedgerOutcome opened = LedgerFiles::open(withTexts(LedgerSheet(), {{u"date"_s, u"7"_s}}),
                                                   *m_folder, answers.ask());
    QCOMPARE(differences(second, opened.sheet), QString());
    QCOMPARE(QDir(m_root).entryList(QDir::Files), QStringList{u"7"_s});
}

void TstLedgerFiles::issueNamesAreTheTextUnchanged()
{
    Answers answers;
    // The issue texts 012 and 12 differ only by a leading zero; saving both must give two files,
    // and d stores the issue text so the reopened 012 can be told apart.
    for (const QString &issue : {u"012"_s, u"12"_s}) {
        const LedgerSheet sheet = withTexts(LedgerSheet(), {{u"date"_s, issue}, {u"d"_s, issue}});
        QVERIFY(LedgerFiles::save(sheet, *m_folder, answers.ask()).boxes.isEmpty());
    }
    QCOMPARE(QDir(m_root).entryList(QDir::Files, QDir::Name), (QStringList{u"012"_s, u"12"_s}));
    const LedgerOutcome opened = LedgerFiles::open(
        withTexts(LedgerSheet(), {{u"date"_s, u"012"_s}}), *m_folder, answers.ask());
    // StakeOnOdd is read from d in the file named 012, so the name was used without turning it
    // into a number.
    QCOMPARE(opened.sheet.text(LedgerField::StakeOnOdd), u"012"_s);
}

void TstLedgerFiles::saveFailsWhenTheFileCannotBeCreated()
{
    // A folder below a plain file can never be made, whoever runs the test.
    const QString blocker = m_dir->filePath(u"plain"_s);
    QVERIFY(writeBytes(blocker, "x"));
    const DataFolder blocked(blocker + u"/orin"_s);

    Answers answers;
    const LedgerOutcome outcome =
        LedgerFiles::save(withTexts(LedgerSheet(), {{u"date"_s, u"12"_s}}), blocked, answers.ask());
    // The question is still asked once; the failure shows after Yes, and the blocking file keeps
    // its single byte x.
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(boxTexts(outcome.boxes), QStringList{kSaveFailedBox});
    QCOMPARE(readBytes(blocker), QByteArray("x"));
}

void TstLedgerFiles::quoteInAFieldKeepsThePreviousFile_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("pasted");

    // Each pasted text holds a double quote, which makes the save fail.
    QTest::newRow("an amount pasted with \",\"") << u"Text5"_s << u"\",\""_s;
    QTest::newRow("a drawn number pasted with one quote") << u"Te6"_s << u"4\"9"_s;
}

void TstLedgerFiles::quoteInAFieldKeepsThePreviousFile()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, pasted);

    // The fixture is on disk first, so a failed save must leave exactly those bytes.
    const QByteArray previous = fixture("issue-12.txt");
    QVERIFY(writeBytes(inFolder(u"12"_s), previous));

    Answers answers;
    const LedgerSheet sheet = withTexts(settledIssue12(), {{fieldName, pasted}});
    const LedgerOutcome outcome = LedgerFiles::save(sheet, *m_folder, answers.ask());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(boxTexts(outcome.boxes), QStringList{kSaveFailedBox});
    QCOMPARE(readBytes(inFolder(u"12"_s)), previous);
    // Hidden files are listed too, so a temporary copy left behind would fail this check.
    QCOMPARE(QDir(m_root).entryList(QDir::Files | QDir::Hidden), QStringList{u"12"_s});
}

void TstLedgerFiles::badIssueFile_data()
{
    QTest::addColumn<QString>("issue");
    QTest::addColumn<QByteArray>("bytes"); // written as the file "12"

    // A well-formed 71-field record; each row below breaks one thing in it or opens another issue.
    const QByteArray good = record(issueTexts(71));
    QTest::newRow("no file of that name") << u"13"_s << good;
    QTest::newRow("issue number emptied") << QString() << good;
    QTest::newRow("70 fields") << u"12"_s << record(issueTexts(70));
    QTest::newRow("empty file") << u"12"_s << QByteArray();
    // left keeps up to the quote and the 4 of field 40, so the file ends inside that field with no
    // closing quote.
    QTest::newRow("truncated inside field 40") << u"12"_s << good.left(good.indexOf("\"40") + 2);
    // Dropping the closing quote of field 5 puts every quote after it out of step.
    QTest::newRow("unterminated quote swallows the rest")
        << u"12"_s << QByteArray(good).replace("\"5\",", "\"5,");
    // Field 55 becomes 5 followed by the byte 0x81 and a quote, a lead byte with no second byte.
    QTest::newRow("a lead byte without its second byte")
        << u"12"_s << QByteArray(good).replace("\"55\"", "\"5\x81\"");
    QTest::newRow("a lone lead byte in the last field")
        << u"12"_s << QByteArray(good).replace("\"71\"", "\"7\xc5\"");
    QTest::newRow("net result not a number")
        << u"12"_s << QByteArray(good).replace("\"-7\"", "\"abc\"");
    // 1 followed by 399 zeros is beyond the largest double, so the net result is not finite.
    QTest::newRow("net result of 400 digits")
        << u"12"_s << QByteArray(good).replace("\"-7\"", "\"1" + QByteArray(399, '0') + "\"");
}

void TstLedgerFiles::badIssueFile()
{
    QFETCH(QString, issue);
    QFETCH(QByteArray, bytes);

    // The bytes always go to file 12; the issue column picks which name is opened.
    QVERIFY(writeBytes(inFolder(u"12"_s), bytes));
    // Label20 and Label21 are set so that any partial read, or a running total grown from a bad
    // net result, would show as a difference.
    const LedgerSheet before = withTexts(
        LedgerSheet(), {{u"date"_s, issue}, {u"Label20"_s, u"5"_s}, {u"Label21"_s, u"30"_s}});
    Answers answers;
    const LedgerOutcome outcome = LedgerFiles::open(before, *m_folder, answers.ask());
    // The question comes before any reading, even for an emptied issue number.
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(boxTexts(outcome.boxes), QStringList{kOpenFailedBox});
    QCOMPARE(differences(before, outcome.sheet), QString());
}

void TstLedgerFiles::openAnsweredNoChangesNothing()
{
    QVERIFY(writeBytes(inFolder(u"12"_s), fixture("issue-12.txt")));
    const LedgerSheet before = withTexts(
        LedgerSheet(), {{u"date"_s, u"12"_s}, {u"Label20"_s, u"50"_s}, {u"Label21"_s, u"30"_s}});

    // Answering No must leave the sheet exactly as passed and show no box.
    Answers answers{false, {}};
    const LedgerOutcome outcome = LedgerFiles::open(before, *m_folder, answers.ask());
    QCOMPARE(answers.asked.size(), 1);
    QCOMPARE(boxTexts(outcome.boxes), QStringList());
    QCOMPARE(differences(before, outcome.sheet), QString());

    // A file with more fields than the sheet takes is read up to field 71.
    QVERIFY(writeBytes(inFolder(u"12"_s), record(issueTexts(72))));
    answers.yes = true;
    const LedgerOutcome opened = LedgerFiles::open(before, *m_folder, answers.ask());
    QCOMPARE(boxTexts(opened.boxes), QStringList());
    // Gain takes field 71; field 72 is ignored.
    QCOMPARE(opened.sheet.text(LedgerField::Gain), u"71"_s);
    // 30 plus the net result -7 from field 63 gives 23.
    QCOMPARE(opened.sheet.text(LedgerField::RunningTotal), u"23"_s);
}

void TstLedgerFiles::oddsRoundTrip()
{
    const LedgerSheet typed = withTexts(
        LedgerSheet(), {{u"Te8"_s, u"40"_s}, {u"Te14"_s, u"1.95"_s}, {u"Te15"_s, u"2"_s}});
    // writeOdds returns true on success and puts the three odds in the file named data in the data
    // folder.
    QVERIFY(LedgerFiles::writeOdds(typed, *m_folder));
    QCOMPARE(readBytes(inFolder(u"data"_s)), fixture("odds.txt"));

    // The next opening starts from a fresh sheet.
    const LedgerSheet opened = LedgerFiles::readOdds(LedgerSheet(), *m_folder);
    // typed differs from a fresh sheet only in Te8, Te14 and Te15, so a full match means readOdds
    // set exactly those three.
    QCOMPARE(differences(typed, opened), QString());
}

void TstLedgerFiles::badOddsFile_data()
{
    // A null array means no file at all, while an empty non-null one writes an empty file.
    QTest::addColumn<QByteArray>("bytes"); // nothing written when null

    QTest::newRow("missing") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("two fields") << record({u"40"_s, u"1.95"_s});
    QTest::newRow("a lead byte without its second byte")
        << QByteArray("\"40\",\"1.9\x81\",\"2\"\r\n");
    // Ends on a lone byte with no closing quote or line end.
    QTest::newRow("a lone lead byte at the end") << QByteArray("\"40\",\"1.95\",\"2\xb0");
}

void TstLedgerFiles::badOddsFile()
{
    QFETCH(QByteArray, bytes);
    if (!bytes.isNull())
        QVERIFY(writeBytes(inFolder(u"data"_s), bytes));

    const LedgerSheet before = withTexts(LedgerSheet(), {{u"Te8"_s, u"45"_s}});
    // On every bad odds file, readOdds returns the given sheet unchanged, so Te8 keeps 45.
    QCOMPARE(differences(before, LedgerFiles::readOdds(before, *m_folder)), QString());
}

void TstLedgerFiles::quoteInTheOddsKeepsThePreviousOddsFile()
{
    const QByteArray previous = fixture("odds.txt");
    QVERIFY(writeBytes(inFolder(u"data"_s), previous));

    const LedgerSheet pasted = withTexts(LedgerSheet(), {{u"Te14"_s, u"\",\""_s}});
    // writeOdds returns false, and the file keeps its previous bytes.
    QVERIFY(!LedgerFiles::writeOdds(pasted, *m_folder));
    QCOMPARE(readBytes(inFolder(u"data"_s)), previous);
    // 1.95 is the parity odds in odds.txt, as oddsRoundTrip writes it.
    QCOMPARE(LedgerFiles::readOdds(LedgerSheet(), *m_folder).text(LedgerField::ParityOdds),
             u"1.95"_s);
}

QTEST_GUILESS_MAIN(TstLedgerFiles)
#include "tst_ledgerfiles.moc"
