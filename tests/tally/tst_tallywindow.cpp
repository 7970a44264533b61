/*
 * Qt Test suite that drives the tally window, opened from the main window's menu as "xmcs"/"tj",
 * entirely through synthetic mouse and key events. Each test starts in init, which sets up the
 * shell and waits for the main window to be built. Each test ends in cleanup, which fails if a
 * scripted dialog answer was never used. Tests read the per-number counters from the labels Label1
 * to Label49, judge the layout by widget geometry, and follow the output path: clicking Label99
 * writes the files 0.txt to 12.txt and shows the "out" pop-up, whose single-shot timer then brings
 * up the "tjjg" result window. Checks shared with other windows (background, moveOver, activate,
 * typeKeys, the verify helpers) come from the support headers and tallytesting.h.
 */
#include "support/cellkeys.h"
#include "support/pointermove.h"
#include "support/shellfixture.h"
#include "tallytesting.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Background a cell takes while the left button is down on it, also expected in the pop-up-free
// hover checks.
const QColor kCyan(0, 255, 255);

// Every line of the box in sight: it has no scroll bars.
bool allLinesInSight(QPlainTextEdit *text)
{
    // A range of zero on both bars means the text needs no scrolling either way; the bars
    // themselves are switched off, so their visibility says nothing.
    return text->verticalScrollBar()->maximum() == 0 && text->horizontalScrollBar()->maximum() == 0;
}

QString twoDigits(int n)
{
    // Zero-padded to width two in base ten: 7 gives "07", 12 stays "12"; this matches both the
    // number cells' names and the result's count labels.
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The result text of counters that are all "0", as the box shows it: the
// first `lines` lines.
QString allZeroResult(int lines)
{
    // Each line k lists the numbers whose counter equals k, so with every counter at zero the
    // first line holds all 49 and the rest are empty.
    QStringList out;
    for (int k = 0; k < lines; ++k) {
        QString line = QStringLiteral("共%1次：").arg(twoDigits(k));
        // Numbers 1 to 48 carry a trailing comma and 49 closes the line without one, e.g.
        // "共00次：1,2,...,48,49".
        if (k == 0) {
            for (int n = 1; n < 49; ++n)
                line += QString::number(n) + QLatin1Char(',');
            line += QStringLiteral("49");
        }
        // Every line ends in a newline, the last included; allZeroResult(2) is the full k=0 line
        // plus "\n共01次：\n".
        out.append(line + QLatin1Char('\n'));
    }
    return out.join(QString());
}

} // namespace

// The number tally `tj` opened from the main window's menu, with its output
// through the pop-up `out` into the result window `tjjg`.
class TstTallyWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void numberTallyLayout();
    // Qt Test runs each slot once per row added by its _data function, fetching the row's columns
    // with QFETCH.
    void numberPress_data();
    void numberPress();
    void categoryClick_data();
    void categoryClick();
    void cellColours_data();
    void cellColours();
    void clearAll_data();
    void clearAll();
    void stayOnTop();
    void outputRunsThroughPopUpAndResult();
    void outputFailureKeepsTheTallyWindow();
    void resultReadFailure_data();
    void resultReadFailure();
    void reopenedTallyStartsAfresh();
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void tabEntersAndLeavesTheCells();
    void keysActAsButtons_data();
    void keysActAsButtons();
    void cellsAreNamedButtons_data();
    void cellsAreNamedButtons();

private:
    // Path of the output file for one count value, "k.txt" in the shell's folder; output writes
    // one per count 0 to 12.
    QString filePath(int count) const
    {
        return m_shell.filePath(QString::number(count) + QStringLiteral(".txt"));
    }
    // Clicks "结果输出" and lets the pop-up's timer fire at once; the result
    // window, or nullptr.
    QWidget *runOutput(QWidget *tally, const std::function<void()> &beforeTimer = {});

    ShellFixture m_shell;
    // Bound from m_shell, so m_shell must stay declared above it for the reference to be
    // initialised from a constructed object.
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
};

// Returns nullptr when the pop-up never shows or does not go away in time; otherwise the visible
// result window, if any.
QWidget *TstTallyWindow::runOutput(QWidget *tally, const std::function<void()> &beforeTimer)
{
    QTest::mouseClick(tally->findChild<QLabel *>(QStringLiteral("Label99")), Qt::LeftButton);
    // No pop-up means output stopped before it, as when the files cannot be written.
    QWidget *popUp = ShellFixture::visibleTopLevel("out");
    if (!popUp)
        return nullptr;
    // Runs while the files are already written but not yet read back, so a test can tamper with
    // them between the two steps.
    if (beforeTimer)
        beforeTimer();
    // The pop-up may be deleted rather than only hidden once it is done; the guarded pointer turns
    // null in that case instead of dangling.
    QPointer<QWidget> watch(popUp);
    // Restarting with interval zero skips the two-second wait; findChild takes the first timer,
    // and the pop-up is checked elsewhere to own exactly one.
    popUp->findChild<QTimer *>()->start(0);
    // qWaitFor polls with its default timeout of five seconds and returns false if the pop-up is
    // still showing then.
    if (!QTest::qWaitFor([&watch] { return !watch || !watch->isVisible(); }))
        return nullptr;
    return ShellFixture::visibleTopLevel("tjjg");
}

void TstTallyWindow::init()
{
    QVERIFY(m_shell.setUp());
    // Polls until the main window has its browser child, so every test starts on a fully built
    // main window.
    QTRY_VERIFY(m_shell.window()->findChild<QWidget *>(QStringLiteral("WebBrowser1")));
}

void TstTallyWindow::cleanup()
{
    // tearDown runs before the check so the shell is always torn down, even when the check then
    // fails.
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
}

void TstTallyWindow::numberTallyLayout()
{
    // Opening the tally hides the main window, which the next check relies on.
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(tj->windowTitle(), QStringLiteral("号码统计"));
    QVERIFY(!tj->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(tj->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QCOMPARE(background(tj), kLightBlue);

    // A control's position and the text it is read by, so rows can be rebuilt from geometry alone.
    struct Placed
    {
        QPoint at;
        QString text;
    };
    QList<Placed> numbers;
    for (int n = 1; n <= 49; ++n) {
        const auto named = tj->findChildren<QLabel *>(QStringLiteral("Label%1").arg(n));
        // A second widget named LabelN would make every lookup by that name ambiguous, so
        // uniqueness is checked before use.
        QCOMPARE(named.size(), 1); // the counter's name belongs to it alone
        QLabel *counter = named.first();
        auto *cell = tj->findChild<QLabel *>(QStringLiteral("number") + twoDigits(n));
        QVERIFY(cell);
        QCOMPARE(cell->text(), twoDigits(n));
        QCOMPARE(counter->text(), QStringLiteral("0"));
        // Directly below its number, in the same column.
        QCOMPARE(counter->geometry().center().x(), cell->geometry().center().x());
        // The counter must start below its cell's bottom edge, and the gap must stay under 8
        // pixels.
        QVERIFY(counter->geometry().top() > cell->geometry().bottom());
        QVERIFY(counter->geometry().top() - cell->geometry().bottom() < 8);
        // Counters of 1 to 36 and of 37 to 49 use different text colours.
        QCOMPARE(counter->palette().color(QPalette::WindowText),
                 n <= 36 ? QColor(128, 64, 0) : QColor(128, 0, 0));
        QVERIFY(cell->font().bold());
        QCOMPARE(cell->font().pointSize(), 12);
        QCOMPARE(counter->font().pointSizeF(), 10.5);
        QVERIFY(!cell->autoFillBackground());
        numbers.append({cell->geometry().topLeft(), cell->text()});
    }

    // Read row by row, top to bottom, left to right; a row is what lies
    // within a few pixels of its first control's height.
    const auto readRows = [](QList<Placed> placed) {
        // The list is taken by value, so sorting by height leaves the caller's list as it was.
        std::sort(placed.begin(), placed.end(),
                  [](const Placed &a, const Placed &b) { return a.at.y() < b.at.y(); });
        QList<QList<Placed>> rows;
        for (const Placed &p : placed) {
            // A new row starts when a control lies more than 4 pixels below the row's first
            // control; e.g. y values 100 and 103 share a row, 106 starts the next. Comparing with
            // the first, not the previous, keeps small steps from chaining rows together.
            if (rows.isEmpty() || p.at.y() - rows.last().first().at.y() > 4)
                rows.append(QList<Placed>());
            rows.last().append(p);
        }
        QStringList out;
        for (QList<Placed> &row : rows) {
            // Within each row the order is left to right, whatever order findChildren returned.
            std::sort(row.begin(), row.end(),
                      [](const Placed &a, const Placed &b) { return a.at.x() < b.at.x(); });
            QStringList texts;
            for (const Placed &p : row)
                texts.append(p.text);
            out.append(texts.join(QLatin1Char(' ')));
        }
        return out;
    };
    // The expected reading order; 49 is the only number outside the four rows of twelve, at the
    // end of the first row.
    QCOMPARE(readRows(numbers), (QStringList{
                                    QStringLiteral("09 10 11 12 01 02 03 04 05 06 07 08 49"),
                                    QStringLiteral("21 22 23 24 13 14 15 16 17 18 19 20"),
                                    QStringLiteral("33 34 35 36 25 26 27 28 29 30 31 32"),
                                    QStringLiteral("45 46 47 48 37 38 39 40 41 42 43 44"),
                                }));

    // The category and command cells with the controls of the last row,
    // all below the grid.
    QList<Placed> below;
    // Label44 is a counter in the grid's bottom row, and counters sit below their cells, so its
    // bottom is the grid's lower edge.
    const int gridBottom = tj->findChild<QLabel *>(QStringLiteral("Label44"))->geometry().bottom();
    // Every descendant is checked; only boxed labels and buttons count, so number cells and
    // counters must not use a Box frame or they would fail the below-grid check.
    for (QWidget *w : tj->findChildren<QWidget *>()) {
        QString text;
        if (auto *label = qobject_cast<QLabel *>(w); label && label->frameShape() == QFrame::Box)
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            text = button->objectName() + QLatin1Char(':') + button->text();
        if (text.isEmpty())
            continue;
        QVERIFY(w->geometry().top() > gridBottom);
        // Controls of one row share their vertical centre.
        below.append({QPoint(w->x(), w->geometry().center().y()), text});
    }
    QCOMPARE(
        readRows(below),
        (QStringList{
            QStringLiteral("单 双 红 蓝 绿 金 木 水 火 土 合双 合单 鼠 牛 虎 兔"),
            QStringLiteral("龙 蛇 马 羊 猴 鸡 狗 猪 1尾 2尾 3尾 4尾 5尾 6尾 7尾 8尾"),
            QStringLiteral("9尾 0尾 合1 合2 合3 合4 合5 合6 合7 合8 合9 合10 合11 合12"),
            QStringLiteral("合13 0头 1头 2头 3头 4头 小数 大数"),
            QStringLiteral("mnustayontop2:总在最前 Option1:统计 Option2:撤消 全部清零 结果输出"),
        }));
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label98"))->text(),
             QStringLiteral("全部清零"));
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label99"))->text(),
             QStringLiteral("结果输出"));
    // The tally opens in counting mode (Option1) and not kept on top.
    QVERIFY(tj->findChild<QAbstractButton *>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!tj->findChild<QAbstractButton *>(QStringLiteral("mnustayontop2"))->isChecked());
}

void TstTallyWindow::numberPress_data()
{
    // One character per press: 'R' right, 'M' middle, anything else left.
    QTest::addColumn<QString>("presses"); // L, M, R for the buttons
    QTest::addColumn<bool>("undoMode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("counter");

    // Default-constructed flags mean no modifier held.
    const Qt::KeyboardModifiers none;
    QTest::newRow("right on zero gives -1") << "R" << false << none << "-1";
    // A right press lowers by one and a left press raises by one: -1 + 1 = 0.
    QTest::newRow("left after right is zero again") << "RL" << false << none << "0";
    QTest::newRow("middle raises") << "M" << false << none << "1";
    // Undo mode does not change number presses: two left presses still give 2.
    QTest::newRow("undo mode leaves a left press raising") << "LL" << true << none << "2";
    QTest::newRow("shift and control are ignored")
        << "RRL" << false << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::ControlModifier) << "-1";
    QTest::newRow("no bound above twelve")
        << QString(13, QLatin1Char('L')) << false << none << "13";
}

void TstTallyWindow::numberPress()
{
    QFETCH(QString, presses);
    QFETCH(bool, undoMode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, counter);

    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // Option2 selects undo mode before any press.
    if (undoMode)
        QTest::mouseClick(tj->findChild<QAbstractButton *>(QStringLiteral("Option2")),
                          Qt::LeftButton);
    auto *cell = tj->findChild<QLabel *>(QStringLiteral("number07"));
    for (QChar p : presses) {
        const Qt::MouseButton button = p == u'R'   ? Qt::RightButton
                                       : p == u'M' ? Qt::MiddleButton
                                                   : Qt::LeftButton;
        // The button going down counts; no release follows.
        QTest::mousePress(cell, button, modifiers);
    }
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label7"))->text(), counter);
    // Counter 8 stays at zero, so a press on 07 reaches only its own counter.
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label8"))->text(), QStringLiteral("0"));
}

void TstTallyWindow::categoryClick_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("undoMode");
    QTest::addColumn<QString>("members");

    // members lists the zero-padded numbers whose counters a cell changes, separated by spaces.
    QTest::newRow("合13 raises 49 alone") << "cellDigitSum13" << false << "49";
    QTest::newRow("0尾 raises the four tens") << "cellTail0" << false << "10 20 30 40";
    QTest::newRow("0头 raises 01 to 09") << "cellHead0" << false << "01 02 03 04 05 06 07 08 09";
    QTest::newRow("猴 in undo mode lowers its five") << "cellMonkey" << true << "01 13 25 37 49";
    QTest::newRow("合6 in undo mode lowers its five")
        << "cellDigitSum6" << true << "06 15 24 33 42";
}

void TstTallyWindow::categoryClick()
{
    QFETCH(QString, cell);
    QFETCH(bool, undoMode);
    QFETCH(QString, members);

    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    const auto counters = [tj] {
        QStringList out;
        for (int n = 1; n <= 49; ++n)
            out.append(tj->findChild<QLabel *>(QStringLiteral("Label%1").arg(n))->text());
        return out;
    };
    const QStringList zeros(49, QStringLiteral("0"));
    QStringList expected = zeros;
    for (const QString &m : members.split(QLatin1Char(' ')))
        expected[m.toInt() - 1] = undoMode ? QStringLiteral("-1") : QStringLiteral("1");

    if (undoMode) {
        QTest::mouseClick(tj->findChild<QAbstractButton *>(QStringLiteral("Option2")),
                          Qt::LeftButton);
        // The two mode buttons are exclusive: checking Option2 unchecks Option1.
        QVERIFY(!tj->findChild<QAbstractButton *>(QStringLiteral("Option1"))->isChecked());
    }
    auto *target = tj->findChild<QLabel *>(cell);
    QVERIFY(target);
    QTest::mousePress(target, Qt::LeftButton);
    // Unlike number cells, a category cell counts on release, not on press.
    QCOMPARE(counters(), zeros); // the press only colours the cell
    QTest::mouseRelease(target, Qt::LeftButton);
    QCOMPARE(counters(), expected);
    // A right-button click counts nothing.
    QTest::mouseClick(target, Qt::RightButton);
    QCOMPARE(counters(), expected);
}

void TstTallyWindow::cellColours_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("pressFirst");
    QTest::addColumn<QColor>("overIt");

    // The system window colour is read from the application palette, the colour hover restores on
    // some cells.
    const QColor system = QApplication::palette().color(QPalette::Window);
    QTest::newRow("红 pressed, then moved over, takes the system colour")
        << "cellRed" << true << system;
    QTest::newRow("小数 pressed stays cyan until the bare window") << "cellSmall" << true << kCyan;
    QTest::newRow("单 turns white") << "cellOdd" << false << QColor(255, 255, 255);
    QTest::newRow("结果输出 takes the system colour") << "Label99" << false << system;
    QTest::newRow("1尾 keeps its light blue") << "cellTail1" << false << kLightBlue;
}

void TstTallyWindow::cellColours()
{
    QFETCH(QString, cell);
    QFETCH(bool, pressFirst);
    QFETCH(QColor, overIt);

    // Otherwise the system colour could not be told from the window's.
    QVERIFY(QApplication::palette().color(QPalette::Window) != kLightBlue);
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    auto *target = tj->findChild<QLabel *>(cell);
    QVERIFY(target);
    // Each tested cell starts with the window's light blue background.
    QCOMPARE(background(target), kLightBlue);
    if (pressFirst) {
        QTest::mousePress(target, Qt::LeftButton);
        // Pressing the left button turns the cell cyan before any hover.
        QCOMPARE(background(target), kCyan);
    }
    moveOver(target);
    QCOMPARE(background(target), overIt);
    // Numbers, counters and the other controls are no bare window.
    for (const char *other : {"number07", "Label7", "mnustayontop2", "Option1", "Option2"}) {
        moveOver(tj->findChild<QWidget *>(QString::fromLatin1(other)));
        QVERIFY2(background(target) == overIt, other);
    }
    // (2,2) holds no child, so the move goes to the bare window, which restores the light blue.
    QVERIFY(!tj->childAt(2, 2));
    moveOver(tj, QPoint(2, 2));
    QCOMPARE(background(target), kLightBlue);
}

void TstTallyWindow::clearAll_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no keeps the counters") << false;
    QTest::newRow("yes sets them to zero") << true;
}

void TstTallyWindow::clearAll()
{
    QFETCH(bool, yes);
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    auto *seven = tj->findChild<QLabel *>(QStringLiteral("number07"));
    // Two left presses put counter 7 at 2.
    QTest::mousePress(seven, Qt::LeftButton);
    QTest::mousePress(seven, Qt::LeftButton);
    // In counting mode the 9尾 cell raises counter 49 to 1, which the check below relies on.
    QTest::mouseClick(tj->findChild<QLabel *>(QStringLiteral("cellTail9")), Qt::LeftButton);
    auto *undo = tj->findChild<QAbstractButton *>(QStringLiteral("Option2"));
    auto *onTop = tj->findChild<QAbstractButton *>(QStringLiteral("mnustayontop2"));
    // Undo mode and stay-on-top are set before clearing, to show clearing leaves them alone.
    QTest::mouseClick(undo, Qt::LeftButton);
    QTest::mouseClick(onTop, Qt::LeftButton);

    // The answer is scripted before the click that shows the question box, so the box finds it
    // waiting.
    m_dialogs.answerQuestion(yes);
    QTest::mouseClick(tj->findChild<QLabel *>(QStringLiteral("Label98")), Qt::LeftButton);
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Question);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("确定"));
    QCOMPARE(m_dialogs.shown()[0].text, QStringLiteral("你真的想清零吗，这样会丢失数据！！"));
    const auto counter = [tj](int n) {
        return tj->findChild<QLabel *>(QStringLiteral("Label%1").arg(n))->text();
    };
    // Answering no leaves 2 and 1 in place; answering yes sets both to 0.
    QCOMPARE(counter(7), yes ? QStringLiteral("0") : QStringLiteral("2"));
    QCOMPARE(counter(49), yes ? QStringLiteral("0") : QStringLiteral("1"));
    QVERIFY(undo->isChecked());
    QVERIFY(onTop->isChecked());
}

void TstTallyWindow::stayOnTop()
{
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    verifyStayOnTop(tj, QStringLiteral("mnustayontop2"));
}

void TstTallyWindow::outputRunsThroughPopUpAndResult()
{
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // Presses number n's cell times times with one button, counting on press.
    const auto press = [tj](int n, Qt::MouseButton button, int times = 1) {
        auto *cell = tj->findChild<QLabel *>(QStringLiteral("number") + twoDigits(n));
        for (int i = 0; i < times; ++i)
            QTest::mousePress(cell, button);
    };
    // Counters end at 1 = 2, 49 = 1, 10 = -1 and 20 = 13.
    press(1, Qt::LeftButton, 2);
    press(49, Qt::LeftButton);
    press(10, Qt::RightButton);
    press(20, Qt::LeftButton, 13);

    // 结果输出: the files, then the pop-up in place of the tally window.
    QCOMPARE(ShellFixture::quitRequestCount([tj] {
                 QTest::mouseClick(tj->findChild<QLabel *>(QStringLiteral("Label99")),
                                   Qt::LeftButton);
             }),
             0);
    // All thirteen files exist as soon as the click returns, before the pop-up's timer runs.
    for (int k = 0; k <= 12; ++k)
        QVERIFY2(QFile::exists(filePath(k)), qPrintable(filePath(k)));
    QWidget *popUp = ShellFixture::visibleTopLevel("out");
    QVERIFY(popUp);
    QVERIFY(!tj->isVisible());
    QVERIFY(!m_shell.window()->isVisible());
    QVERIFY(!ShellFixture::visibleTopLevel("tjjg"));
    QCOMPARE(popUp->findChild<QLabel *>()->text(), QStringLiteral("正在输出，请稍候......"));
    QCOMPARE(popUp->windowType(), Qt::Tool);
    QVERIFY(popUp->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(background(popUp), kLightBlue);
    const auto timers = popUp->findChildren<QTimer *>();
    QCOMPARE(timers.size(), 1);
    QTimer *timer = timers.first();
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    // The pop-up waits two seconds, once, before moving on to the result.
    QCOMPARE(timer->interval(), 2000);
    // Closed before its time, the pop-up would leave no window to come back to.
    popUp->close();
    // Closing early is refused, so the pop-up stays visible.
    QVERIFY(popUp->isVisible());

    // The timer fires: the result window comes, then the pop-up goes.
    QPointer<QWidget> watch(popUp);
    // The restarted timer fires at once; the wait ends when the pop-up is gone or hidden.
    QCOMPARE(ShellFixture::quitRequestCount([&] {
                 timer->start(0);
                 QVERIFY(QTest::qWaitFor([&watch] { return !watch || !watch->isVisible(); }));
             }),
             0);
    QWidget *result = ShellFixture::visibleTopLevel("tjjg");
    QVERIFY(result);
    QVERIFY(!ShellFixture::visibleTopLevel("out"));
    QVERIFY(!tj->isVisible());
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(result->windowTitle(), QStringLiteral("统计结果"));
    QCOMPARE(result->windowType(), Qt::Tool);
    QVERIFY(!result->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    // Equal minimum and maximum sizes keep the result window from being resized.
    QCOMPARE(result->minimumSize(), result->maximumSize());
    auto *text = result->findChild<QPlainTextEdit *>();
    QVERIFY(text->isReadOnly());
    QCOMPARE(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(text->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QString zeroLine = QStringLiteral("共00次：");
    // Counter 1 is at 2, 49 at 1, 10 at -1 and 20 at 13, so the count-0 line holds 2 to 48 without
    // 10 and 20. Numbers -1 and 13 fall outside counts 0 to 12 and appear on no line.
    for (int n = 2; n <= 48; ++n) {
        if (n != 10 && n != 20)
            zeroLine += QString::number(n) + QLatin1Char(',');
    }
    // Every listed number keeps its trailing comma except 49, as in "共02次：1,".
    QStringList lines{zeroLine, QStringLiteral("共01次：49"), QStringLiteral("共02次：1,")};
    for (int k = 3; k <= 12; ++k)
        lines.append(QStringLiteral("共%1次：").arg(twoDigits(k)));
    QCOMPARE(text->toPlainText(), lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    QVERIFY(allLinesInSight(text));
    QVERIFY(m_dialogs.shown().isEmpty());

    // Closing the result brings the tally back as it was; the files stay.
    QCOMPARE(ShellFixture::quitRequestCount([result] { result->close(); }), 0);
    QVERIFY(tj->isVisible());
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label1"))->text(), QStringLiteral("2"));
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label10"))->text(), QStringLiteral("-1"));
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label20"))->text(), QStringLiteral("13"));
    QVERIFY(QFile::exists(filePath(0)));

    // A second output shows the second state only.
    press(1, Qt::RightButton);
    result = runOutput(tj);
    QVERIFY(result);
    const QStringList second = result->findChild<QPlainTextEdit *>()->toPlainText().split(u'\n');
    // value() returns an empty string for a missing line, so a short text fails the comparison
    // instead of reading out of range.
    QCOMPARE(second.value(1), QStringLiteral("共01次：1,49"));
    QCOMPARE(second.value(2), QStringLiteral("共02次："));
    result->close();
    QVERIFY(tj->isVisible());

    // Closing the tally brings the main window back and deletes the files.
    QCOMPARE(ShellFixture::quitRequestCount([tj] { tj->close(); }), 0);
    QVERIFY(m_shell.window()->isVisible());
    for (int k = 0; k <= 12; ++k)
        QVERIFY2(!QFile::exists(filePath(k)), qPrintable(filePath(k)));
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstTallyWindow::outputFailureKeepsTheTallyWindow()
{
    // The data folder is a file: nothing can be written into it.
    const QString root = m_shell.folder();
    // The data folder is replaced by an empty plain file at the same path, so no output file can
    // be created there.
    QDir(root).removeRecursively();
    QFile blocker(root);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    QTest::mousePress(tj->findChild<QLabel *>(QStringLiteral("number05")), Qt::LeftButton);
    QTest::mouseClick(tj->findChild<QLabel *>(QStringLiteral("Label99")), Qt::LeftButton);
    // The failure shows one information box, and the pop-up never appears.
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Information);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("数据错误"));
    QCOMPARE(m_dialogs.shown()[0].text, QStringLiteral("数据读取不成功,请重试"));
    QVERIFY(tj->isVisible());
    QVERIFY(!ShellFixture::visibleTopLevel("out"));
    // A failed output leaves the press on 05 counted.
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label5"))->text(), QStringLiteral("1"));

    // Closing it fails to delete anything, silently.
    tj->close();
    QVERIFY(m_shell.window()->isVisible());
    QCOMPARE(m_dialogs.shown().size(), 1);
    // The blocking file is removed so the next test's setup finds the path free.
    QFile::remove(root);
}

void TstTallyWindow::resultReadFailure_data()
{
    QTest::addColumn<bool>("oneMissing"); // otherwise every file is emptied
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("a file missing stops the reading")
        << true << "出错提示"
        << "输出结果出错误，请重试" << allZeroResult(5);
    QTest::newRow("nothing in the files") << false << "请重试"
                                          << "读取数据出错,请重试" << QString();
}

void TstTallyWindow::resultReadFailure()
{
    QFETCH(bool, oneMissing);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // The hook runs after the files are written and before the timer reads them.
    QWidget *result = runOutput(tj, [&] {
        if (oneMissing) {
            QFile::remove(filePath(5));
            return;
        }
        for (int k = 0; k <= 12; ++k)
            QFile(filePath(k)).resize(0);
    });
    QVERIFY(result);
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Information);
    QCOMPARE(m_dialogs.shown()[0].title, title);
    QCOMPARE(m_dialogs.shown()[0].text, text);
    QVERIFY(result->isVisible());
    QCOMPARE(result->findChild<QPlainTextEdit *>()->toPlainText(), shown);
    // Even the partial or empty text must fit without scrolling.
    QVERIFY(allLinesInSight(result->findChild<QPlainTextEdit *>()));
    result->close();
    QVERIFY(tj->isVisible());
    QVERIFY(!m_shell.window()->isVisible());
}

void TstTallyWindow::reopenedTallyStartsAfresh()
{
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    QTest::mousePress(tj->findChild<QLabel *>(QStringLiteral("number07")), Qt::LeftButton);
    QTest::mouseClick(tj->findChild<QAbstractButton *>(QStringLiteral("Option2")), Qt::LeftButton);
    QTest::mouseClick(tj->findChild<QAbstractButton *>(QStringLiteral("mnustayontop2")),
                      Qt::LeftButton);
    tj->close();
    QVERIFY(m_shell.window()->isVisible());
    // Nothing was output, so closing has no files to delete and shows no box.
    QVERIFY(m_dialogs.shown().isEmpty()); // nothing to delete, nothing said

    tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // A reopened tally starts with counters at zero, counting mode and not on top, whatever the
    // last one had.
    QCOMPARE(tj->findChild<QLabel *>(QStringLiteral("Label7"))->text(), QStringLiteral("0"));
    QVERIFY(tj->findChild<QAbstractButton *>(QStringLiteral("Option1"))->isChecked());
    QVERIFY(!tj->findChild<QAbstractButton *>(QStringLiteral("mnustayontop2"))->isChecked());
    QVERIFY(!tj->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void TstTallyWindow::keysMoveTheFocus_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");

    // Tab with nothing focused enters the cells at 09, the first number of the top row.
    QTest::newRow("Tab enters at 09") << QString() << u"Tab"_s << u"number09"_s;
    QTest::newRow("Right from 08 to 49 at the row's end")
        << u"number08"_s << u"Right"_s << u"number49"_s;
    // Down skips the counter row and lands on the next number row.
    QTest::newRow("Down from 09 to 21 over the counter")
        << u"number09"_s << u"Down"_s << u"number21"_s;
    // Left from 13 goes to 24, its neighbour in the second row's layout.
    QTest::newRow("Left from 13 to 24") << u"number13"_s << u"Left"_s << u"number24"_s;
    QTest::newRow("Down from 45 to 单") << u"number45"_s << u"Down"_s << u"cellOdd"_s;
    QTest::newRow("Up from 单 to 45") << u"cellOdd"_s << u"Up"_s << u"number45"_s;
    QTest::newRow("Down from 单 to 龙") << u"cellOdd"_s << u"Down"_s << u"cellDragon"_s;
    QTest::newRow("Right at the end of row A stays")
        << u"cellRabbit"_s << u"Right"_s << u"cellRabbit"_s;
    QTest::newRow("Right from 全部清零 to 结果输出") << u"Label98"_s << u"Right"_s << u"Label99"_s;
    QTest::newRow("Left from 全部清零 stays: the modes are no cells")
        << u"Label98"_s << u"Left"_s << u"Label98"_s;
    // Two digit keys typed in turn move the focus to the number they spell.
    QTest::newRow("0 7 to 07") << u"cellOdd"_s << u"0 7"_s << u"number07"_s;
    QTest::newRow("4 9 to 49") << u"number09"_s << u"4 9"_s << u"number49"_s;
    // 60 names no number cell, so the focus does not move.
    QTest::newRow("6 0 is no number: the focus stays")
        << u"number09"_s << u"6 0"_s << u"number09"_s;
}

void TstTallyWindow::keysMoveTheFocus()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, focused);

    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // The window must be active for the typed keys to reach its focused child.
    QVERIFY(activate(tj));
    if (!start.isEmpty())
        tj->findChild<QWidget *>(start)->setFocus(Qt::TabFocusReason);
    typeKeys(keys);
    QCOMPARE(focusedName(), focused);
}

void TstTallyWindow::tabEntersAndLeavesTheCells()
{
    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // 单 cyan from the click, and framed on top of it.
    verifyTabWalk(tj, u"cellOdd"_s,
                  {u"number09"_s, u"4 5 Down"_s, u"cellOdd"_s, u"mnustayontop2"_s});
}

void TstTallyWindow::keysActAsButtons_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Qt::MouseButton>("button");

    const QStringList none;
    // Space and Return act as a left press, Delete and Backspace as a right one.
    QTest::newRow("Space raises 07") << none << u"number07"_s << u"Space"_s << Qt::LeftButton;
    QTest::newRow("Delete lowers 07") << none << u"number07"_s << u"Delete"_s << Qt::RightButton;
    QTest::newRow("Return on 合6 counts its five and turns it cyan")
        << none << u"cellDigitSum6"_s << u"Return"_s << Qt::LeftButton;
    QTest::newRow("Enter on 猴 in undo mode lowers its five")
        << QStringList{u"Option2"_s} << u"cellMonkey"_s << u"Enter"_s << Qt::LeftButton;
    // A right press on a category cell counts nothing; only the cyan remains.
    QTest::newRow("Backspace on 小数 only turns it cyan")
        << none << u"cellSmall"_s << u"Backspace"_s << Qt::RightButton;
    // Pressing 07 first gives clearing a counter to clear before the question is asked.
    QTest::newRow("Space on 全部清零 asks first")
        << QStringList{u"number07"_s} << u"Label98"_s << u"Space"_s << Qt::LeftButton;
}

void TstTallyWindow::keysActAsButtons()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, cell);
    QFETCH(QString, key);
    QFETCH(Qt::MouseButton, button);

    // Each on a tally window opened afresh.
    const auto freshTally = [this] {
        // Closing every other window first means each call hands the helper a new tally with
        // zeroed counters.
        m_shell.closeOthers();
        return m_shell.open("xmcs", "tj");
    };
    verifyKeyActsAsButton(freshTally, m_dialogs, setup, cell, key, button);
}

void TstTallyWindow::cellsAreNamedButtons_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameAfterPress");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("count");

    const QStringList none;
    QTest::newRow("07 with its count")
        << none << u"number07"_s << u"07 0次"_s << u"07 1次"_s << u"Label7"_s << u"1"_s;
    QTest::newRow("07 after two right presses")
        << QStringList{u"number07:R"_s, u"number07:R"_s} << u"number07"_s << u"07 -2次"_s
        << u"07 -1次"_s << u"Label7"_s << u"-1"_s;
    QTest::newRow("49 after 单, in undo mode")
        << QStringList{u"cellOdd"_s, u"Option2"_s} << u"number49"_s << u"49 1次"_s << u"49 2次"_s
        << u"Label49"_s << u"2"_s;
    QTest::newRow("单 by its caption")
        << none << u"cellOdd"_s << u"单"_s << u"单"_s << u"Label49"_s << u"1"_s;
    QTest::newRow("合13 by its caption") << QStringList{u"Option2"_s} << u"cellDigitSum13"_s
                                         << u"合13"_s << u"合13"_s << u"Label49"_s << u"-1"_s;
}

void TstTallyWindow::cellsAreNamedButtons()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QFETCH(QString, nameAfterPress);
    QFETCH(QString, counter);
    QFETCH(QString, count);

    QWidget *tj = m_shell.open("xmcs", "tj");
    QVERIFY(tj);
    // Clicks the setup entries in order before the cell is pressed.
    clickAll(tj, setup);
    verifyPressedButton(tj->findChild<QWidget *>(cell), name, nameAfterPress);
    QCOMPARE(tj->findChild<QLabel *>(counter)->text(), count);

    // The command cells by their captions; the counters as Qt shows them.
    for (const QString &command : {u"Label98"_s, u"Label99"_s}) {
        auto *commandCell = tj->findChild<QLabel *>(command);
        // The two command labels report themselves as buttons named by their own captions.
        QCOMPARE(accessible(commandCell)->role(), QAccessible::Button);
        QCOMPARE(accessible(commandCell)->text(QAccessible::Name), commandCell->text());
    }
    // Counters are read as plain static text, not as buttons.
    QCOMPARE(accessible(tj->findChild<QLabel *>(counter))->role(), QAccessible::StaticText);
}

// Creates the application and runs every private slot as a test.
QTEST_MAIN(TstTallyWindow)
#include "tst_tallywindow.moc"
