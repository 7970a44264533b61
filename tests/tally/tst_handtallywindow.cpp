/*
 * Opens each tally window from the main window's menu entries "wxtj" and "sxtj" through
 * ShellFixture, and checks how it looks and behaves. The tests cover the summary after mouse
 * presses, the colour under the pointer, staying on top, keyboard focus and key presses, and what
 * a screen reader hears. init gives each test function a fresh main window, folder and scripted
 * boxes. cleanup fails any test that left a scripted answer unused. Most test functions run over
 * rows for both windows.
 */
#include "support/cellkeys.h"
#include "support/pointermove.h"
#include "support/shellfixture.h"
#include "tallytesting.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>

using namespace Qt::StringLiterals;

// The tail tally `Form10` and the zodiac tally `form11`, opened from the
// main window's menu: one window class over either cell table.
class TstHandTallyWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void handTally_data();
    void handTally();
    void handTallyHover_data();
    void handTallyHover();
    void stayOnTop_data();
    void stayOnTop();
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void tabEntersAndLeavesTheCells_data();
    void tabEntersAndLeavesTheCells();
    void keysActAsButtons_data();
    void keysActAsButtons();
    void cellsAreNamedButtons_data();
    void cellsAreNamedButtons();

private:
    ShellFixture m_shell;
};

void TstHandTallyWindow::init()
{
    QVERIFY(m_shell.setUp());
    // QTRY polls because the fake browser's banner view may reach the main window after setUp
    // returns. Tests start only once it is there.
    QTRY_VERIFY(m_shell.window()->findChild<QWidget *>(QStringLiteral("WebBrowser1")));
}

void TstHandTallyWindow::cleanup()
{
    // tearDown runs before the check, so the windows and the folder are dropped even when the
    // check below fails.
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
}

void TstHandTallyWindow::handTally_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("presses"); // cell names, ":R" for the right button
    QTest::addColumn<QString>("summary");

    const QString tails = QStringLiteral("尾数统计(使用说明：点击黑色数字后，红色会加一)");
    const QString signs = QStringLiteral("生肖统计");
    QTest::newRow("fresh tail tally") << "wxtj"
                                      << "Form10" << tails << QStringList()
                                      << "0尾共0次,1尾共0次,2尾共0次,3尾共0次,4尾共0次,5尾共0次,"
                                         "6尾共0次,7尾共0次,8尾共0次,9尾共0次";
    QTest::newRow("three 07 and a right press on 00")
        << "wxtj"
        << "Form10" << tails
        << QStringList{u"Label16"_s, u"Label16"_s, u"Label16"_s, u"Label12:R"_s}
        << "0尾共-1次,1尾共0次,2尾共0次,3尾共0次,4尾共0次,5尾共0次,6尾共0次,7尾共3次,8尾共0次,"
           "9尾共0次";
    QTest::newRow("fresh zodiac tally") << "sxtj"
                                        << "form11" << signs << QStringList()
                                        << "鼠共0次,牛共0次,虎共0次,兔共0次,龙共0次,蛇共0次,"
                                           "马共0次,羊共0次,猴共0次,鸡共0次,狗共0次,猪共0次";
    // The middle press on 狗 raises its count, as a left press would.
    QTest::newRow("two 猪 and a middle 狗")
        << "sxtj"
        << "form11" << signs << QStringList{u"Label13"_s, u"Label13"_s, u"Label10:M"_s}
        << "鼠共0次,牛共0次,虎共0次,兔共0次,龙共0次,蛇共0次,马共0次,羊共0次,猴共0次,鸡共0次,"
           "狗共1次,猪共2次";
}

void TstHandTallyWindow::handTally()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, title);
    QFETCH(QStringList, presses);
    QFETCH(QString, summary);

    QWidget *w = m_shell.open(entry, window);
    QVERIFY(w);
    // Opening a tally hides the main window, and closing the tally further down shows the main
    // window again.
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(w->windowTitle(), title);
    // A tool window with no minimise or maximise button, its size fixed by an equal minimum and
    // maximum.
    QCOMPARE(w->windowType(), Qt::Tool);
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->minimumSize(), w->maximumSize());

    for (const QString &p : presses) {
        const QStringList parts = p.split(QLatin1Char(':'));
        auto *cell = w->findChild<QLabel *>(parts[0]);
        QVERIFY(cell);
        const QString button = parts.value(1);
        // A press alone changes the count, with no release sent, as the summary compared below
        // shows.
        QTest::mousePress(cell, button == u"R"   ? Qt::RightButton
                                : button == u"M" ? Qt::MiddleButton
                                                 : Qt::LeftButton);
    }
    auto *text = w->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    QVERIFY(text);
    QVERIFY(text->toPlainText().isEmpty());
    QVERIFY(!text->isReadOnly());
    // The text typed here is replaced, not added to, when Command1 writes the summary.
    QTest::keyClicks(text, QStringLiteral("typed"));
    QTest::mouseClick(w->findChild<QAbstractButton *>(QStringLiteral("Command1")), Qt::LeftButton);
    QCOMPARE(text->toPlainText(), summary);
    QCOMPARE(w->findChild<QAbstractButton *>(QStringLiteral("Command1"))->text(),
             QStringLiteral("查看"));
    QCOMPARE(w->findChild<QAbstractButton *>(QStringLiteral("Check1"))->text(),
             QStringLiteral("保持最前面"));

    // The cell in black, its counter in red.
    auto *cell = w->findChild<QLabel *>(QStringLiteral("Label12"));
    auto *counter = w->findChild<QLabel *>(QStringLiteral("Label11"));
    QCOMPARE(cell->text(), window == u"Form10" ? QStringLiteral("00") : QStringLiteral("鼠"));
    QCOMPARE(cell->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(counter->palette().color(QPalette::WindowText), QColor(Qt::red));
    // The counter sits below its cell: Label11's top is lower than Label12's bottom.
    QVERIFY(counter->geometry().top() > cell->geometry().bottom());

    // Closing discards the counts: the next opening starts from zero.
    w->close();
    QVERIFY(m_shell.window()->isVisible());
    w = m_shell.open(entry, window);
    QVERIFY(w);
    // Red text marks the counters, so every counter of the newly opened window must read 0.
    for (QLabel *label : w->findChildren<QLabel *>()) {
        if (label->palette().color(QPalette::WindowText) == QColor(Qt::red))
            QCOMPARE(label->text(), QStringLiteral("0"));
    }
    QVERIFY(w->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->toPlainText().isEmpty());
}

void TstHandTallyWindow::handTallyHover_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("whiteHover");
    QTest::newRow("tail cells turn white") << "wxtj"
                                           << "Form10" << true;
    QTest::newRow("zodiac cells stay as they are") << "sxtj"
                                                   << "form11" << false;
}

void TstHandTallyWindow::handTallyHover()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(bool, whiteHover);

    QWidget *w = m_shell.open(entry, window);
    QVERIFY(w);
    QCOMPARE(background(w), kLightBlue);
    auto *first = w->findChild<QLabel *>(QStringLiteral("Label18"));
    auto *second = w->findChild<QLabel *>(QStringLiteral("Label14"));
    QCOMPARE(background(first), kLightBlue);
    // Under the pointer a tail cell turns white, while a zodiac cell keeps the light blue of the
    // window.
    const QColor lit = whiteHover ? QColor(Qt::white) : kLightBlue;

    moveOver(first);
    moveOver(second);
    // Moving on to the second cell does not unlight the first, so both show the lit colour.
    QCOMPARE(background(first), lit);
    QCOMPARE(background(second), lit);
    // Other controls are no bare window.
    for (QWidget *other : {w->findChild<QWidget *>(QStringLiteral("Label5")),
                           w->findChild<QPlainTextEdit *>(QStringLiteral("Text1"))->viewport(),
                           w->findChild<QWidget *>(QStringLiteral("Command1")),
                           w->findChild<QWidget *>(QStringLiteral("Check1"))}) {
        moveOver(other);
        // Only the first cell is checked: it stays lit over a label, the text box's viewport and
        // both buttons.
        QVERIFY2(background(first) == lit, qPrintable(other->objectName()));
    }
    // The point (2, 2) must be bare window. Only a move onto bare window takes both cells back to
    // light blue.
    QVERIFY(!w->childAt(2, 2));
    moveOver(w, QPoint(2, 2));
    QCOMPARE(background(first), kLightBlue);
    QCOMPARE(background(second), kLightBlue);
}

void TstHandTallyWindow::stayOnTop_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::newRow("tail tally") << "wxtj"
                                << "Form10";
    QTest::newRow("zodiac tally") << "sxtj"
                                  << "form11";
}

void TstHandTallyWindow::stayOnTop()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);

    QWidget *w = m_shell.open(entry, window);
    QVERIFY(w);
    // verifyStayOnTop expects Check1 to be unticked on a window that has just opened.
    verifyStayOnTop(w, QStringLiteral("Check1"));
}

void TstHandTallyWindow::keysMoveTheFocus_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Form10: Right from 00 to 01")
        << u"wxtj"_s << u"Form10"_s << u"Label12"_s << u"Right"_s << u"Label22"_s;
    QTest::newRow("Form10: Left from 00 stays")
        << u"wxtj"_s << u"Form10"_s << u"Label12"_s << u"Left"_s << u"Label12"_s;
    QTest::newRow("Form10: Down from 05 stays, a counter is no cell")
        << u"wxtj"_s << u"Form10"_s << u"Label18"_s << u"Down"_s << u"Label18"_s;
    // Two digits typed in turn jump to the cell of that tail, so 0 then 7 reaches 07 on Label16.
    // In the next rows, 1 then 7 names no cell, so the focus stays where it was.
    QTest::newRow("Form10: 0 7 to 07")
        << u"wxtj"_s << u"Form10"_s << u"Label12"_s << u"0 7"_s << u"Label16"_s;
    QTest::newRow("Form10: 0 0 to 00")
        << u"wxtj"_s << u"Form10"_s << u"Label14"_s << u"0 0"_s << u"Label12"_s;
    QTest::newRow("Form10: 1 7 is no tail")
        << u"wxtj"_s << u"Form10"_s << u"Label12"_s << u"1 7"_s << u"Label12"_s;
    QTest::newRow("form11: Right from 狗 to 猪")
        << u"sxtj"_s << u"form11"_s << u"Label10"_s << u"Right"_s << u"Label13"_s;
    QTest::newRow("form11: Left from 牛 to 鼠")
        << u"sxtj"_s << u"form11"_s << u"Label22"_s << u"Left"_s << u"Label12"_s;
    // The zodiac cells take no digits, so the focus stays on 鼠.
    QTest::newRow("form11: digits lead nowhere")
        << u"sxtj"_s << u"form11"_s << u"Label12"_s << u"0 7"_s << u"Label12"_s;
}

void TstHandTallyWindow::keysMoveTheFocus()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, focused);

    QWidget *w = m_shell.open(entry, window);
    QVERIFY(w);
    QVERIFY(activate(w));
    // The focus is given as Tab would give it. A mouse click on a cell leaves the focus on the
    // window instead, as verifyTabWalk checks.
    w->findChild<QWidget *>(start)->setFocus(Qt::TabFocusReason);
    typeKeys(keys);
    QCOMPARE(focusedName(), focused);
}

void TstHandTallyWindow::tabEntersAndLeavesTheCells_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::newRow("tail tally") << u"wxtj"_s << u"Form10"_s;
    QTest::newRow("zodiac tally") << u"sxtj"_s << u"form11"_s;
}

void TstHandTallyWindow::tabEntersAndLeavesTheCells()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);

    QWidget *w = m_shell.open(entry, window);
    QVERIFY(w);
    // On to "查看"; the summary box, which keeps Tab, comes last.
    verifyTabWalk(w, u"Label22"_s, {u"Label12"_s, u"Right"_s, u"Label22"_s, u"Command1"_s});
    // The click on Label22 kept the focus on the window. The walk then entered at 00 on Label12,
    // reached Label22 with Right and left for Command1. From Command1, three more Tabs reach
    // Text1.
    typeKeys(u"Tab Tab Tab");
    QCOMPARE(focusedName(), u"Text1"_s);
}

void TstHandTallyWindow::keysActAsButtons_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Qt::MouseButton>("button");

    // Space and Return act as the left button and raise the count. Backspace and Delete act as the
    // right button and lower it.
    QTest::newRow("Form10: Space raises 07")
        << u"wxtj"_s << u"Form10"_s << u"Label16"_s << u"Space"_s << Qt::LeftButton;
    QTest::newRow("Form10: Backspace lowers 00")
        << u"wxtj"_s << u"Form10"_s << u"Label12"_s << u"Backspace"_s << Qt::RightButton;
    QTest::newRow("form11: Return raises 猪")
        << u"sxtj"_s << u"form11"_s << u"Label13"_s << u"Return"_s << Qt::LeftButton;
    QTest::newRow("form11: Delete lowers 鼠")
        << u"sxtj"_s << u"form11"_s << u"Label12"_s << u"Delete"_s << Qt::RightButton;
}

void TstHandTallyWindow::keysActAsButtons()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, cell);
    QFETCH(QString, key);
    QFETCH(Qt::MouseButton, button);

    // Each on a window opened afresh.
    const auto fresh = [&] {
        // Closing the tally discards its counts, so the mouse run, the key run and the F1 run of
        // verifyKeyActsAsButton each start from zero instead of seeing counts left by one another.
        m_shell.closeOthers();
        return m_shell.open(entry, window);
    };
    // No setup clicks are given, so the cell is pressed on the window just as it opened.
    verifyKeyActsAsButton(fresh, m_shell.dialogs(), {}, cell, key, button);
}

void TstHandTallyWindow::cellsAreNamedButtons_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameAfterPress");
    QTest::addColumn<QString>("counter");

    // The accessible name is the cell's label followed by its count. The press action takes 07
    // from 0 to 1, which counter Label7 then shows.
    QTest::newRow("Form10: 07") << u"wxtj"_s << u"Form10"_s << u"Label16"_s << u"07 0次"_s
                                << u"07 1次"_s << u"Label7"_s;
    QTest::newRow("form11: 猪") << u"sxtj"_s << u"form11"_s << u"Label13"_s << u"猪 0次"_s
                                << u"猪 1次"_s << u"Label23"_s;
}

void TstHandTallyWindow::cellsAreNamedButtons()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QFETCH(QString, nameAfterPress);
    QFETCH(QString, counter);

    QWidget *w = m_shell.open(entry, window);
    QVERIFY(w);
    verifyPressedButton(w->findChild<QWidget *>(cell), name, nameAfterPress);
    // The accessible press reaches the counter as well, so the counter now reads 1.
    QCOMPARE(w->findChild<QLabel *>(counter)->text(), u"1"_s);
    // A right press names the count it leaves.
    QTest::mousePress(w->findChild<QWidget *>(cell), Qt::RightButton);
    // The right press takes the count from 1 back to 0, and the name goes back to the one it had
    // before the press.
    QCOMPARE(accessible(w->findChild<QWidget *>(cell))->text(QAccessible::Name), name);
}

QTEST_MAIN(TstHandTallyWindow)
#include "tst_handtallywindow.moc"
