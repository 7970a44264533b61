// Latency of the board's actions: the logic alone, and a press on the real
// window (offscreen) including the repaint it causes. Each measured block
// leaves the board as it found it, so every iteration does the same work: a
// press is a kill and a restore. Row names stay ASCII because benchmark
// results print them as Latin-1.

#include "board/boardexport.h"
#include "board/boardstate.h"
#include "board/categoryitems.h"
#include "board/mainwindow.h"
#include "model/datafolder.h"
#include "model/programsettings.h"
#include "support/fakewebsupport.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

const CategoryItem *itemNamed(QStringView objectName)
{
    for (const CategoryItem &item : categoryItems()) {
        if (item.objectName == objectName)
            return &item;
    }
    return nullptr;
}

} // namespace

class BenchActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellPress_data();
    void cellPress();
    void categoryAction_data();
    void categoryAction();
    void exportRoundTrip_data();
    void exportRoundTrip();
    void windowCellPress();
    void windowYearSwitch();
};

void BenchActions::cellPress_data()
{
    QTest::addColumn<bool>("sign");
    QTest::addColumn<bool>("signOnly");
    QTest::newRow("number 07") << false << false;
    QTest::newRow("sign Monkey, with its numbers") << true << false;
    QTest::newRow("sign Monkey, sign-only mode") << true << true;
}

void BenchActions::cellPress()
{
    QFETCH(bool, sign);
    QFETCH(bool, signOnly);
    BoardState board;
    board.setSignOnlyMode(signOnly);
    QBENCHMARK
    {
        if (sign) {
            board.pressSign(ZodiacSign::Monkey, Qt::LeftButton);
            board.pressSign(ZodiacSign::Monkey, Qt::RightButton);
        } else {
            board.pressNumber(7, Qt::LeftButton);
            board.pressNumber(7, Qt::RightButton);
        }
    }
    QVERIFY(board.isRemaining(7));
}

void BenchActions::categoryAction_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("dian: odd, 25 numbers") << QStringLiteral("dian");
    QTest::newRow("oputjgft: digit sum 13, 1 number") << QStringLiteral("oputjgft");
    QTest::newRow("as: head 0, 9 numbers") << QStringLiteral("as");
}

// Kill, restore in undo mode, then reset, so the history line does not grow
// from one iteration to the next.
void BenchActions::categoryAction()
{
    QFETCH(QString, item);
    const CategoryItem *found = itemNamed(item);
    QVERIFY(found);
    BoardState board;
    QBENCHMARK
    {
        board.setUndoMode(false);
        board.applyCategory(*found);
        board.setUndoMode(true);
        board.applyCategory(*found);
        board.resetAll();
    }
    QVERIFY(board.isRemaining(1));
}

void BenchActions::exportRoundTrip_data()
{
    QTest::addColumn<bool>("signOnly");
    QTest::newRow("numbers, killxiao") << false;
    QTest::newRow("signs, killtm") << true;
}

void BenchActions::exportRoundTrip()
{
    QFETCH(bool, signOnly);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const DataFolder folder(dir.path());
    BoardState board;
    board.setSignOnlyMode(signOnly);
    board.pressNumber(7, Qt::LeftButton);
    board.pressSign(ZodiacSign::Rat, Qt::LeftButton);
    bool ok = true;
    QBENCHMARK
    {
        ok = BoardExport::write(board, folder) && ok;
        ok = BoardExport::read(folder).text.has_value() && ok;
        BoardExport::removeFiles(folder);
    }
    QVERIFY(ok);
}

void BenchActions::windowCellPress()
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;  // every box answered No or cancelled
    FakeWebSupport noBrowser; // the banner is a plain widget: no browser starts
    MainWindow window(dialogs, DataFolder(dir.path()),
                      [&noBrowser]() -> WebSupport * { return &noBrowser; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel *cell = window.findChild<QLabel *>(QStringLiteral("Label7"));
    QVERIFY(cell);
    // Press, repaint, restore, repaint: what the player sees for two clicks.
    QBENCHMARK
    {
        QTest::mousePress(cell, Qt::LeftButton);
        QCoreApplication::processEvents();
        QTest::mousePress(cell, Qt::RightButton);
        QCoreApplication::processEvents();
    }
    QVERIFY(window.board().isRemaining(7));
}

// 02.生肖年份... answered 2026, then the edition again: the tables built,
// the board started afresh, its number cells placed anew and the window
// repainted, each switch timed on its own (it must fit in a 16 ms frame).
// The settings file is written after the frame, outside the timing; its
// cost is given beside.
void BenchActions::windowYearSwitch()
{
    QStandardPaths::setTestModeEnabled(true); // the choice is kept, but not in the player's file
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    FakeWebSupport noBrowser;
    MainWindow window(dialogs, DataFolder(dir.path()),
                      [&noBrowser]() -> WebSupport * { return &noBrowser; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction *choose = window.findChild<QAction *>(QStringLiteral("yearTables"));
    QVERIFY(choose);

    constexpr int kSwitches = 200;
    QList<double> switchMs;
    QList<double> saveMs;
    QElapsedTimer timer;
    for (int i = 0; i < kSwitches; ++i) {
        dialogs.answerTextInput(i % 2 == 0 ? QStringLiteral("2026") : QStringLiteral("2004"));
        timer.start();
        choose->trigger();
        window.repaint();
        switchMs.append(double(timer.nsecsElapsed()) / 1e6);
        timer.start();
        QCoreApplication::processEvents(); // the deferred write of the choice
        saveMs.append(double(timer.nsecsElapsed()) / 1e6);
        dialogs.clear();
    }
    std::sort(switchMs.begin(), switchMs.end());
    std::sort(saveMs.begin(), saveMs.end());
    qInfo("year switch with repaint: median %.2f ms, 95th percentile %.2f ms, max %.2f ms",
          switchMs[kSwitches / 2], switchMs[kSwitches * 95 / 100], switchMs.last());
    qInfo("settings write after it: median %.2f ms", saveMs[kSwitches / 2]);
    QCOMPARE(window.numberTables().year(), NumberTables::kEditionYear);
    programSettings().clear();
}

QTEST_MAIN(BenchActions)
#include "bench_actions.moc"
