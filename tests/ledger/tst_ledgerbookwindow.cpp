/*
 * Drives the ledger window through ShellFixture. init() opens the ledger, each test writes issue
 * files straight into the shell's folder, opens the book from the ledger's chart menu and reads
 * the table through its model. ScriptedDialogs answers questions and file dialogs before they
 * appear and records every box shown. cleanup() fails when a scripted answer went unused, and
 * checks that both windows are gone. The QPointer fields turn null once their widgets are deleted,
 * and that is how closing is checked.
 */
#include "ledgertesting.h"

#include "ledger/ledgerfiles.h"
#include "ledger/profitcolours.h"
#include "support/shellfixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QThreadPool>

using namespace Qt::StringLiterals;

namespace {

using Kind = ScriptedDialogs::Kind;

// Each row's cells joined by '|', top to bottom.
QStringList rows(const QTableView *table)
{
    // Reads through the view's model, so rows come in the order that model currently presents.
    const QAbstractItemModel *model = table->model();
    QStringList out;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(); ++c)
            cells.append(model->index(r, c).data().toString());
        out.append(cells.join(u'|'));
    }
    return out;
}

QString summaryOf(const QWidget *book)
{
    return book->findChild<QLabel *>(u"summary"_s)->text();
}

} // namespace

class TstLedgerBookWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void bookFromTheMenu();
    void headersSortTheRows();
    void choosingARowOpensTheIssue_data();
    void choosingARowOpensTheIssue();
    void savingUpdatesTheBook();
    void exportCsv();
    void exportToAFolderThatCannotBeWritten();
    void manyIssuesAreReadOnAThread();

private:
    QLineEdit *box(const QString &name) const { return m_ledger->findChild<QLineEdit *>(name); }
    QString text(const QString &name) const;
    void saveIssue(const QString &issue, const QString &special, const QString &stake,
                   const QString &net);
    QWidget *openBook();
    QTableView *table() const { return m_book->findChild<QTableView *>(u"issuesTable"_s); }
    void clickHeader(int column);

    ShellFixture m_shell;
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
    QPointer<QWidget> m_ledger;
    QPointer<QWidget> m_book;
};

void TstLedgerBookWindow::init()
{
    QVERIFY(m_shell.setUp());
    m_ledger = m_shell.open(u"mmzs", u"bm");
    QVERIFY(m_ledger);
}

void TstLedgerBookWindow::cleanup()
{
    QVERIFY2(m_shell.tearDown(), "an answer was scripted for a box that never came");
    QVERIFY(!m_ledger);
    QVERIFY(!m_book);
}

// Falls back to a label of that name. When neither exists, it returns a marker text naming the
// field, so a comparison fails readably instead of dereferencing null.
QString TstLedgerBookWindow::text(const QString &name) const
{
    if (const QLineEdit *b = box(name))
        return b->text();
    const auto *label = m_ledger->findChild<QLabel *>(name);
    return label ? label->text() : u"<no field "_s + name + u'>';
}

void TstLedgerBookWindow::saveIssue(const QString &issue, const QString &special,
                                    const QString &stake, const QString &net)
{
    // Writes the issue file directly through LedgerFiles, without settling it in the window. The
    // stake goes on number 12 and the net result comes from Label20 as given.
    QVERIFY(LedgerFiles::writeIssue(withTexts(LedgerSheet(), {{u"date"_s, issue},
                                                              {u"Te7"_s, special},
                                                              {u"xzzje"_s, stake},
                                                              {u"tmzje"_s, u"0"_s},
                                                              {u"Label20"_s, net},
                                                              {u"Text12"_s, stake}}),
                                    DataFolder(m_shell.folder())));
}

QWidget *TstLedgerBookWindow::openBook()
{
    // The menu action and the book window share the object name "ledgerBook", and findChild tells
    // them apart by type. A book that exists but is hidden counts as not opened.
    m_ledger->findChild<QAction *>(u"ledgerBook"_s)->trigger();
    m_book = m_ledger->findChild<QWidget *>(u"ledgerBook"_s);
    return m_book && m_book->isVisible() ? m_book.data() : nullptr;
}

void TstLedgerBookWindow::clickHeader(int column)
{
    QHeaderView *header = table()->horizontalHeader();
    // The middle of the section: its viewport position plus half its width, at half the header's
    // height.
    const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
}

// The entry under 盈亏走势..., the table in issue order with wins and losses
// coloured, the line under it naming the file that could not be read; the
// ledger stays open, choosing the entry again reads the folder again, and
// the book closes with the ledger.
void TstLedgerBookWindow::bookFromTheMenu()
{
    saveIssue(u"08"_s, u"12"_s, u"15"_s, u"395"_s);
    saveIssue(u"007"_s, u"07"_s, u"40.5"_s, u"-40.5"_s);
    saveIssue(u"7"_s, u"0"_s, u"20"_s, u"0"_s);
    // "9" is an issue name whose bytes are not a sheet, so it is counted unreadable. "notes" is
    // not an issue name, so it is ignored.
    QVERIFY(writeBytes(m_shell.filePath(u"9"_s), "\"1\",\"2\"\r\n"));
    QVERIFY(writeBytes(m_shell.filePath(u"notes"_s), "not an issue"));

    QStringList entries;
    for (QAction *a : m_ledger->findChild<QMenu *>(u"chartMenu"_s)->actions())
        entries.append(a->objectName() + u'=' + a->text());
    QCOMPARE(entries, QStringList({u"profitTrend=盈亏走势..."_s, u"ledgerBook=账本一览..."_s}));

    QVERIFY(openBook());
    QCOMPARE(m_book->windowTitle(), u"账本一览"_s);
    QVERIFY(m_ledger->isVisible());
    QStringList headers;
    for (int c = 0; c < table()->model()->columnCount(); ++c)
        headers.append(table()->model()->headerData(c, Qt::Horizontal).toString());
    QCOMPARE(headers, QStringList({u"期数"_s, u"特码"_s, u"下注总金额"_s, u"中奖总金额"_s,
                                   u"盈亏"_s, u"累计"_s}));
    // Running totals: 0, then -40.5, then -40.5 + 395 = 354.5. Stakes total 20 + 40.5 + 15 = 75.5.
    QCOMPARE(rows(table()), QStringList({u"7|0|20|0|0|0"_s, u"007|07|40.5|0|-40.5|-40.5"_s,
                                         u"08|12|15|0|395|354.5"_s}));
    const auto colour = [this](int row, int column) {
        return table()->model()->index(row, column).data(Qt::ForegroundRole);
    };
    // A zero net result has no foreground colour at all, rather than the win or loss colour.
    QVERIFY(!colour(0, 4).isValid());
    QCOMPARE(colour(1, 4).value<QBrush>().color(), kLossColour);
    QCOMPARE(colour(2, 4).value<QBrush>().color(), kWinColour);
    QCOMPARE(colour(2, 5).value<QBrush>().color(), kWinColour);
    QCOMPARE(summaryOf(m_book), u"共 3 期，下注合计 75.5 元，盈亏合计 +354.5 元，赢 1 期，亏 1 期，"
                                "1 个文件无法读取"_s);
    QCOMPARE(m_book->findChild<QLabel *>(u"summary"_s)->toolTip(), u"无法读取的文件：\n9"_s);

    // Issue 6 is saved after the book opened. Choosing the entry again reuses the same window but
    // reads the folder again, so the new issue sorts first.
    saveIssue(u"6"_s, u"01"_s, u"5"_s, u"-5"_s);
    QWidget *first = m_book;
    QCOMPARE(openBook(), first);
    QCOMPARE(rows(table()).first(), u"6|01|5|0|-5|-5"_s);

    m_ledger->close();
    // Closing only schedules deletion; delivering the deferred deletes is what clears both
    // QPointers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_book);
    QVERIFY(m_dialogs.shown().isEmpty());
}

// Numbers as numbers, a second click the other way; the current row stays
// on its issue.
void TstLedgerBookWindow::headersSortTheRows()
{
    saveIssue(u"1"_s, u"9"_s, u"100"_s, u"-100"_s);
    saveIssue(u"2"_s, u"25"_s, u"9.5"_s, u"-2"_s);
    saveIssue(u"3"_s, u"30"_s, u"10"_s, u"-10"_s);
    QVERIFY(openBook());
    const auto issues = [this] {
        QStringList out;
        for (const QString &row : rows(table()))
            out.append(row.section(u'|', 0, 0));
        return out;
    };
    // Row 1 in issue order is issue 2. The later checks follow it as the rows move.
    table()->setCurrentIndex(table()->model()->index(1, 0)); // issue 2

    // Stakes 100, 9.5 and 10. Compared as numbers, ascending order is 2, 3, 1, and the current
    // index moves with issue 2 to row 0.
    clickHeader(2);
    QCOMPARE(issues(), QStringList({u"2"_s, u"3"_s, u"1"_s}));
    QCOMPARE(table()->currentIndex().row(), 0);
    clickHeader(2);
    QCOMPARE(issues(), QStringList({u"1"_s, u"3"_s, u"2"_s}));
    // Net results -100, -2 and -10 ascend as issues 1, 3, 2.
    clickHeader(4);
    QCOMPARE(issues(), QStringList({u"1"_s, u"3"_s, u"2"_s}));
    clickHeader(1);
    QCOMPARE(issues(), QStringList({u"1"_s, u"2"_s, u"3"_s}));
    // The first click on a new column sorts ascending and the second reverses it, leaving issue 2
    // on row 1.
    clickHeader(0);
    clickHeader(0);
    QCOMPARE(issues(), QStringList({u"3"_s, u"2"_s, u"1"_s}));
    QCOMPARE(table()->currentIndex().row(), 1);
}

void TstLedgerBookWindow::choosingARowOpensTheIssue_data()
{
    QTest::addColumn<bool>("enterKey"); // otherwise a double click
    QTest::addColumn<bool>("yes");
    QTest::addColumn<Texts>("after");

    // The sheet holds a settled issue of its own (net result 395) when the
    // row of issue 007 (a stake of 40 on 12, net result -40) is chosen.
    QTest::newRow("double click, Yes: the saved sheet, its result added")
        << false << true
        << Texts{{u"date"_s, u"007"_s},
                 {u"Text12"_s, u"40"_s},
                 {u"Te7"_s, u"13"_s},
                 {u"Label20"_s, u"-40"_s},
                 {u"Label21"_s, u"-40"_s}};
    QTest::newRow("double click, No: only the issue typed, nothing added")
        << false << false
        << Texts{{u"date"_s, u"007"_s},
                 {u"Text12"_s, u"10"_s},
                 {u"Te7"_s, u"12"_s},
                 {u"Label20"_s, u"395"_s},
                 {u"Label21"_s, u"0"_s}};
    QTest::newRow("Enter, Yes") << true << true
                                << Texts{{u"date"_s, u"007"_s},
                                         {u"Text12"_s, u"40"_s},
                                         {u"Label21"_s, u"-40"_s}};
}

void TstLedgerBookWindow::choosingARowOpensTheIssue()
{
    QFETCH(bool, enterKey);
    QFETCH(bool, yes);
    QFETCH(Texts, after);

    // Issue "7" sorts before "007", so issue 007 lands in table row 1.
    saveIssue(u"7"_s, u"01"_s, u"5"_s, u"-5"_s);
    saveIssue(u"007"_s, u"13"_s, u"40"_s, u"-40"_s);
    // These fields give the open sheet its own settled result, 395, so choosing a row has
    // something to replace or keep.
    for (const auto &[name, value] : {std::pair{u"Text12"_s, u"10"_s},
                                      {u"s"_s, u"5"_s},
                                      {u"Te8"_s, u"40"_s},
                                      {u"Te14"_s, u"2"_s},
                                      {u"Te15"_s, u"2"_s},
                                      {u"Te7"_s, u"12"_s}})
        box(name)->setText(value);
    QTest::mouseClick(m_ledger->findChild<QPushButton *>(u"Command2"_s), Qt::LeftButton);
    QCOMPARE(text(u"Label20"_s), u"395"_s);

    QVERIFY(openBook());
    const QModelIndex issue007 = table()->model()->index(1, 2);
    QCOMPARE(issue007.siblingAtColumn(0).data().toString(), u"007"_s);
    // The answer is queued before the row is chosen, because the confirmation is asked as soon as
    // the row is opened.
    m_dialogs.answerQuestion(yes);
    if (enterKey) {
        table()->setCurrentIndex(issue007);
        QTest::keyClick(table(), Qt::Key_Return);
    } else {
        // What a double click sends: press, release, double click, release.
        const QPoint at = table()->visualRect(issue007).center();
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(table()->viewport(), Qt::LeftButton, {}, at);
    }
    // Only the confirmation is shown. Opening the issue raises no other box, and both windows stay
    // open.
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown().first().title, u"注意"_s);
    QCOMPARE(m_dialogs.shown().first().text, u"你真的确定打开所选期数的数据吗！！"_s);
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        QCOMPARE(text(it.key()), it.value());
    QVERIFY(m_book->isVisible());
    QVERIFY(m_ledger->isVisible());
}

// 保存 while the book is open: a new issue gets its row, a saved one's row
// and the running totals after it change.
void TstLedgerBookWindow::savingUpdatesTheBook()
{
    saveIssue(u"1"_s, u"05"_s, u"10"_s, u"-10"_s);
    saveIssue(u"3"_s, u"06"_s, u"10"_s, u"-10"_s);
    QVERIFY(openBook());
    QCOMPARE(rows(table()), QStringList({u"1|05|10|0|-10|-10"_s, u"3|06|10|0|-10|-20"_s}));

    // Issue 2 stakes 10 on number 12 at odds 40, with special 12: the payout is 400 and the net
    // 390. Inserted between issues 1 and 3, it makes the running totals -10, 380 and 370.
    for (const auto &[name, value] : {std::pair{u"date"_s, u"2"_s},
                                      {u"Text12"_s, u"10"_s},
                                      {u"Te8"_s, u"40"_s},
                                      {u"Te7"_s, u"12"_s}})
        box(name)->setText(value);
    QTest::mouseClick(m_ledger->findChild<QPushButton *>(u"Command2"_s), Qt::LeftButton);
    // Save asks a question, so its answer is queued before the save action is triggered.
    m_dialogs.answerQuestion(true);
    m_ledger->findChild<QAction *>(u"save"_s)->trigger();
    QCOMPARE(rows(table()), QStringList({u"1|05|10|0|-10|-10"_s, u"2|12|10|400|390|380"_s,
                                         u"3|06|10|0|-10|370"_s}));

    // Special 13 turns issue 2 into a loss of 10. Its row and the totals after it are redone: -20,
    // then -30.
    box(u"Te7"_s)->setText(u"13"_s);
    QTest::mouseClick(m_ledger->findChild<QPushButton *>(u"Command2"_s), Qt::LeftButton);
    m_dialogs.answerQuestion(true);
    m_ledger->findChild<QAction *>(u"save"_s)->trigger();
    QCOMPARE(rows(table()).at(1), u"2|13|10|0|-10|-20"_s);
    QCOMPARE(summaryOf(m_book), u"共 3 期，下注合计 30 元，盈亏合计 -30 元，赢 0 期，亏 3 期"_s);
}

// The table as shown, sorted on 盈亏 from the highest, into the file the
// dialog gives; the dialog starts at 账本.csv in the home folder.
void TstLedgerBookWindow::exportCsv()
{
    saveIssue(u"1"_s, u"05"_s, u"10"_s, u"-10"_s);
    saveIssue(u"2"_s, u"12"_s, u"15"_s, u"395"_s);
    QVERIFY(openBook());
    // Two clicks on 盈亏 sort from the highest net result down.
    clickHeader(4);
    clickHeader(4);

    const QString path = m_shell.filePath(u"导出.csv"_s);
    m_dialogs.answerFileName(path);
    QTest::mouseClick(m_book->findChild<QPushButton *>(u"exportCsv"_s), Qt::LeftButton);
    QCOMPARE(m_book->findChild<QPushButton *>(u"exportCsv"_s)->text(), u"导出CSV..."_s);
    QCOMPARE(m_dialogs.shown().size(), 1);
    const ScriptedDialogs::Shown &dialog = m_dialogs.shown().first();
    QCOMPARE(dialog.kind, Kind::SaveFile);
    QCOMPARE(dialog.title, u"导出CSV"_s);
    QCOMPARE(dialog.preset, QDir::home().filePath(u"账本.csv"_s));
    QCOMPARE(dialog.text, u"CSV 文件 (*.csv)"_s);
    // Rows follow the shown order, but the running totals keep issue order: issue 2's total is -10
    // + 395 = 385.
    QCOMPARE(readBytes(path), "\xEF\xBB\xBF" + u"期数,特码,下注总金额,中奖总金额,盈亏,累计\r\n"
                                               "2,12,15,0,395,385\r\n"
                                               "1,05,10,0,-10,-10\r\n"_s.toUtf8());

    // Cancelled: nothing written.
    QVERIFY(QFile::remove(path));
    // No file name is queued this time, so the dialog returns nothing and the export is dropped,
    // though the dialog is still recorded as shown.
    QTest::mouseClick(m_book->findChild<QPushButton *>(u"exportCsv"_s), Qt::LeftButton);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(m_dialogs.shown().size(), 2);
}

// A folder that cannot be written, even by root: its parent is a file.
void TstLedgerBookWindow::exportToAFolderThatCannotBeWritten()
{
    saveIssue(u"1"_s, u"05"_s, u"10"_s, u"-10"_s);
    QVERIFY(openBook());
    QVERIFY(writeBytes(m_shell.filePath(u"a file"_s), "x"));
    const QString path = m_shell.filePath(u"a file/账本.csv"_s);
    m_dialogs.answerFileName(path);
    QTest::mouseClick(m_book->findChild<QPushButton *>(u"exportCsv"_s), Qt::LeftButton);

    // The save dialog comes first, then the error box.
    QCOMPARE(m_dialogs.shown().size(), 2);
    const ScriptedDialogs::Shown &box = m_dialogs.shown().at(1);
    QCOMPARE(box.kind, Kind::Information);
    QCOMPARE(box.title, u"出错提示"_s);
    const QString start = u"无法导出到 "_s + QDir::toNativeSeparators(path) + u"："_s;
    QVERIFY2(box.text.startsWith(start) && box.text.size() > start.size(), qPrintable(box.text));
    // The failed export leaves the file that blocks the folder unchanged.
    QCOMPARE(readBytes(m_shell.filePath(u"a file"_s)), QByteArray("x"));
}

// Enough issues to be read on another thread: the line says so until the
// table is there; a reading still running when the ledger closes is dropped
// with the book.
void TstLedgerBookWindow::manyIssuesAreReadOnAThread()
{
    constexpr int kIssues = 400;
    saveIssue(u"1"_s, u"05"_s, u"10"_s, u"-10"_s);
    const QByteArray loss = readBytes(m_shell.filePath(u"1"_s));
    // 400 copies of the same loss of 10, made by copying issue 1's bytes instead of saving each
    // issue.
    for (int i = 2; i <= kIssues; ++i)
        QVERIFY(writeBytes(m_shell.filePath(QString::number(i)), loss));

    QVERIFY(openBook());
    QCOMPARE(summaryOf(m_book), u"正在读取..."_s);
    QTRY_COMPARE(table()->model()->rowCount(), kIssues);
    QCOMPARE(summaryOf(m_book),
             u"共 400 期，下注合计 4000 元，盈亏合计 -4000 元，赢 0 期，亏 400 期"_s);
    // The last running total is 400 × -10 = -4000.
    QCOMPARE(rows(table()).last(), u"400|05|10|0|-10|-4000"_s);

    // Opening again starts a new reading. The ledger is then closed while that reading is still
    // running.
    QVERIFY(openBook());
    QCOMPARE(summaryOf(m_book), u"正在读取..."_s);
    m_ledger->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_book);
    // Waits for the pool so the dropped reading has finished. processEvents then delivers anything
    // it posted after the book was gone, and the shell's main window must still be showing.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    QCoreApplication::processEvents();
    QVERIFY(m_shell.window()->isVisible());
}

QTEST_MAIN(TstLedgerBookWindow)
#include "tst_ledgerbookwindow.moc"
