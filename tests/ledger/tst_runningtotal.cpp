/*
 * Checks RunningTotal::addNextIssue, the 确定 press. It adds the saved net result of the issue named
 * in Text50 to a running total, shows it as a verdict and an amount, and moves Text50 on to the
 * next issue number. Issues are first saved into a fresh temporary folder through
 * LedgerFiles::writeIssue. Each press then takes the sheet left by the one before, and the texts
 * shown after each press are compared, along with any message box. Other tests pin down the
 * minimum record length and how a press interacts with LedgerFiles::save and LedgerFiles::open.
 */
#include "ledgertesting.h"

#include "ledger/ledgerfiles.h"
#include "ledger/runningtotal.h"
#include "model/datafolder.h"
#include "model/recordfile.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Text of the box shown when the issue in Text50 cannot be read or added.
const QString kFailedBox = u"错误提示: 你选择期数有错误,或者没有所选期数"_s;

// What one press of 确定 leaves: "Label19 | Label22 | Text50", and the box if
// one was shown.
QString shown(const LedgerOutcome &outcome)
{
    // Verdict, amount and issue, joined by " | ", with each box text appended. This gives one
    // string per press that a whole run can be compared against.
    QString line = outcome.sheet.text(LedgerField::RunningVerdict) + u" | "_s +
                   outcome.sheet.text(LedgerField::RunningAmount) + u" | "_s +
                   outcome.sheet.text(LedgerField::RunningIssue);
    for (const QString &box : boxTexts(outcome.boxes))
        line += u" | "_s + box;
    return line;
}

using Issues = QMap<QString, QString>; // issue number -> net result saved

} // namespace

// Like the other ledger tests, one temporary folder per data row, reached both as a path and as a
// DataFolder.
class TstRunningTotal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void presses_data();
    void presses();
    void shortFiles_data();
    void shortFiles();
    void sheetNetResultIsNotReplaced();
    void openBeforeTheFirstPressAddsToTheTotal();

private:
    void saveIssue(const QString &issue, const QString &net);

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<DataFolder> m_folder;
};

void TstRunningTotal::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_folder = std::make_unique<DataFolder>(m_dir->path());
}

void TstRunningTotal::cleanup()
{
    m_folder.reset();
    m_dir.reset();
}

void TstRunningTotal::saveIssue(const QString &issue, const QString &net)
{
    // The issue goes into both date and Text1, and the net result into Label20. The file is
    // written through the same writeIssue the application uses, so presses read real records.
    const LedgerSheet sheet =
        withTexts(LedgerSheet(), {{u"date"_s, issue}, {u"Label20"_s, net}, {u"Text1"_s, issue}});
    QVERIFY(LedgerFiles::writeIssue(sheet, *m_folder));
}

void TstRunningTotal::presses_data()
{
    QTest::addColumn<Issues>("issues");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QStringList>("afterEachPress");

    // Start at 100. +50 gives 赢 50 and moves to 101. -80 makes the total -30, shown as 亏 with the
    // amount unsigned, 30, and moves to 102. A net of 0 leaves 亏 30 and moves to 103.
    const Issues run{{u"100"_s, u"50"_s}, {u"101"_s, u"-80"_s}, {u"102"_s, u"0"_s}};
    QTest::newRow("100, 101 and 102") << run << u"100"_s
                                      << QStringList{u"你所选的几期买码总和为赢: | 50 | 101"_s,
                                                     u"你所选的几期买码总和为亏: | 30 | 102"_s,
                                                     u"你所选的几期买码总和为亏: | 30 | 103"_s};

    // Without 101 the second press fails: the box is shown and sheet, verdict and issue stay as
    // the first press left them. The third press fails the same way.
    Issues gap = run;
    gap.remove(u"101"_s);
    QTest::newRow("101 missing stops the run")
        << gap << u"100"_s
        << QStringList{u"你所选的几期买码总和为赢: | 50 | 101"_s,
                       u"你所选的几期买码总和为赢: | 50 | 101 | "_s + kFailedBox,
                       u"你所选的几期买码总和为赢: | 50 | 101 | "_s + kFailedBox};

    // 12.5-12.5=0 gives the verdict 和 without the colon.
    QTest::newRow("results that cancel out")
        << Issues{{u"1"_s, u"12.5"_s}, {u"2"_s, u"-12.5"_s}} << u"1"_s
        << QStringList{u"你所选的几期买码总和为赢: | 12.5 | 2"_s,
                       u"你所选的几期买码总和为和 | 0 | 3"_s};
    // The next issue keeps the width of the digits: 007 becomes 008. The file "8" with 1000 is
    // never read, so 008 is a different issue from 8.
    QTest::newRow("007 is followed by 008")
        << Issues{{u"007"_s, u"10"_s}, {u"008"_s, u"5"_s}, {u"8"_s, u"1000"_s}} << u"007"_s
        << QStringList{u"你所选的几期买码总和为赢: | 10 | 008"_s,
                       u"你所选的几期买码总和为赢: | 15 | 009"_s};
    QTest::newRow("099 is followed by 100")
        << Issues{{u"099"_s, u"1"_s}, {u"100"_s, u"2"_s}} << u"099"_s
        << QStringList{u"你所选的几期买码总和为赢: | 1 | 100"_s,
                       u"你所选的几期买码总和为赢: | 3 | 101"_s};
    // Width grows on carry: 999 becomes 1000, and 1000 becomes 1001. Two losses give 亏 1, then 亏
    // 3.
    QTest::newRow("999 is followed by 1000")
        << Issues{{u"999"_s, u"-1"_s}, {u"1000"_s, u"-2"_s}} << u"999"_s
        << QStringList{u"你所选的几期买码总和为亏: | 1 | 1000"_s,
                       u"你所选的几期买码总和为亏: | 3 | 1001"_s};
    // 0009 becomes 0010 with its zeros kept. No 0010 is saved, so only one press is checked.
    QTest::newRow("0009 is followed by 0010")
        << Issues{{u"0009"_s, u"4"_s}} << u"0009"_s
        << QStringList{u"你所选的几期买码总和为赢: | 4 | 0010"_s};
    // The increment works on the digits themselves, so 12345678901234567899 becomes exactly
    // 12345678901234567900, with no loss from converting to a double.
    QTest::newRow("an issue past every double keeps its digits")
        << Issues{{u"12345678901234567899"_s, u"6"_s}} << u"12345678901234567899"_s
        << QStringList{u"你所选的几期买码总和为赢: | 6 | 12345678901234567900"_s};
    // "7" does not find the file "007", so nothing is added and the plain verdict text stays.
    QTest::newRow("7 does not find 007")
        << Issues{{u"007"_s, u"10"_s}} << u"7"_s
        << QStringList{u"你所选的几期买码总和为 | 0 | 7 | "_s + kFailedBox};
    QTest::newRow("start issue emptied")
        << run << QString() << QStringList{u"你所选的几期买码总和为 | 0 |  | "_s + kFailedBox};
    // A saved net result that is not a number fails the press, and the total stays 0.
    QTest::newRow("net result that is no number")
        << Issues{{u"5"_s, u"abc"_s}} << u"5"_s
        << QStringList{u"你所选的几期买码总和为 | 0 | 5 | "_s + kFailedBox};
    // The first press adds 1e308, which is shown in full digits. The second would make 2e308, past
    // the largest double, so it fails and Text50 stays 2.
    QTest::newRow("a total that would not be finite")
        << Issues{{u"1"_s, u"1"_s + QString(308, u'0')}, {u"2"_s, u"1"_s + QString(308, u'0')}}
        << u"1"_s
        << QStringList{u"你所选的几期买码总和为赢: | 1"_s + QString(308, u'0') + u" | 2"_s,
                       u"你所选的几期买码总和为赢: | 1"_s + QString(308, u'0') + u" | 2 | "_s +
                           kFailedBox};
}

void TstRunningTotal::presses()
{
    QFETCH(Issues, issues);
    QFETCH(QString, start);
    QFETCH(QStringList, afterEachPress);

    // Every issue is saved before the first press.
    for (auto it = issues.cbegin(); it != issues.cend(); ++it)
        saveIssue(it.key(), it.value());

    // Only Text50 is set. The verdict, amount and total start from whatever an empty LedgerSheet
    // holds.
    LedgerSheet sheet = withTexts(LedgerSheet(), {{u"Text50"_s, start}});
    QStringList seen;
    for (qsizetype i = 0; i < afterEachPress.size(); ++i) {
        const LedgerOutcome outcome = RunningTotal::addNextIssue(sheet, *m_folder);
        seen.append(shown(outcome));
        // A failed press changes no field at all.
        if (!outcome.boxes.isEmpty())
            QCOMPARE(differences(sheet, outcome.sheet), QString());
        // Each press works on the sheet the previous one returned, just as repeated presses would.
        sheet = outcome.sheet;
    }
    QCOMPARE(seen, afterEachPress);
}

void TstRunningTotal::shortFiles_data()
{
    QTest::addColumn<int>("fields");
    QTest::addColumn<bool>("read");

    QTest::newRow("63 fields are enough") << 63 << true;
    QTest::newRow("62 fields are not") << 62 << false;
}

void TstRunningTotal::shortFiles()
{
    QFETCH(int, fields);
    QFETCH(bool, read);

    QByteArray bytes;
    for (int i = 1; i <= fields; ++i)
        bytes += (i > 1 ? ",\"" : "\"") + QByteArray::number(i == 63 ? -4 : i) + '"';
    QVERIFY(writeBytes(m_dir->filePath(u"9"_s), bytes + "\r\n"));

    const LedgerSheet before = withTexts(LedgerSheet(), {{u"Text50"_s, u"9"_s}});
    const LedgerOutcome outcome = RunningTotal::addNextIssue(before, *m_folder);
    QCOMPARE(outcome.boxes.isEmpty(), read);
    // With 63 fields the -4 is reached and becomes the total. With 62 fields the press fails and
    // the total stays "0".
    QCOMPARE(outcome.sheet.text(LedgerField::RunningTotal), read ? u"-4"_s : u"0"_s);
}

void TstRunningTotal::sheetNetResultIsNotReplaced()
{
    saveIssue(u"100"_s, u"50"_s);
    // The sheet on screen is issue 200, with its own net of 395, while Text50 points at the saved
    // issue 100.
    const LedgerSheet onScreen = withTexts(
        LedgerSheet(), {{u"date"_s, u"200"_s}, {u"Label20"_s, u"395"_s}, {u"Text50"_s, u"100"_s}});

    const LedgerOutcome pressed = RunningTotal::addNextIssue(onScreen, *m_folder);
    QCOMPARE(boxTexts(pressed.boxes), QStringList());
    // The press writes the running total, 50, and leaves the sheet's own net result alone.
    QCOMPARE(pressed.sheet.text(LedgerField::NetResult), u"395"_s);
    QCOMPARE(pressed.sheet.text(LedgerField::RunningTotal), u"50"_s);

    // Saved without a special number, the sheet keeps its own net result.
    const LedgerOutcome saved = LedgerFiles::save(
        pressed.sheet, *m_folder, [](const LedgerSheet &, const LedgerBox &) { return true; });
    QCOMPARE(boxTexts(saved.boxes), QStringList());
    // Reads exactly enough fields to reach the NetResult field, so last() is that field.
    const std::optional<QStringList> texts = RecordFile::readTexts(
        m_dir->filePath(u"200"_s), int(LedgerFiles::issueFieldIndex(LedgerField::NetResult)) + 1);
    QVERIFY(texts.has_value());
    QCOMPARE(texts->last(), u"395"_s);
}

void TstRunningTotal::openBeforeTheFirstPressAddsToTheTotal()
{
    saveIssue(u"100"_s, u"50"_s);
    saveIssue(u"101"_s, u"-80"_s);
    // date is 100 and Text50 is 101.
    const LedgerSheet before =
        withTexts(LedgerSheet(), {{u"date"_s, u"100"_s}, {u"Text50"_s, u"101"_s}});

    const LedgerOutcome opened = LedgerFiles::open(
        before, *m_folder, [](const LedgerSheet &, const LedgerBox &) { return true; });
    // Opening issue 100 already puts its +50 into the hidden total.
    QCOMPARE(opened.sheet.text(LedgerField::RunningTotal), u"50"_s);
    // 打开 does not show the total; 确定 does.
    QCOMPARE(opened.sheet.text(LedgerField::RunningVerdict), u"你所选的几期买码总和为"_s);
    QCOMPARE(opened.sheet.text(LedgerField::RunningAmount), u"0"_s);

    const LedgerOutcome pressed = RunningTotal::addNextIssue(opened.sheet, *m_folder);
    // The press adds 101's -80 to the 50 from opening: -30, shown as 亏 30, and moves on to 102.
    QCOMPARE(shown(pressed), u"你所选的几期买码总和为亏: | 30 | 102"_s);
}

QTEST_GUILESS_MAIN(TstRunningTotal)
#include "tst_runningtotal.moc"
