/*
 * Tests the widgets and helpers that the program's windows share, each slot building its own
 * widgets so that no slot depends on another. The hand-over slots check that showInstead hides one
 * window while another stands in and brings it back when that one closes, including along a chain.
 * The cell slots drive CommandCell and ClickableCell by mouse, key and Tab, then read their
 * colours, signals and drawn looks. Data-driven slots pin down centring arithmetic, window states,
 * palette roles and font families. The two browser slots share the file-scope counter `lookups`
 * with absentSetter, so each resets it before calling loadWebSupportFrom.
 */
#include "support/cellkeys.h"
#include "support/pointermove.h"
#include "ui/appearance.h"
#include "ui/cellgrid.h"
#include "ui/centring.h"
#include "ui/clickablecell.h"
#include "ui/commandcell.h"
#include "ui/handover.h"
#include "ui/translations.h"
#include "ui/websupport.h"
#include "ui/windowstacking.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QOpenGLContext>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Counts how often loadWebSupportFrom asked for the context setter. It lives at file scope and
// outlives every slot, so each browser slot sets it to zero first.
int lookups = 0;
// Given to loadWebSupportFrom as the setter lookup: it records the call and returns null, the case
// where QtGui offers no way to install a shared context.
ShareContextSetter absentSetter()
{
    ++lookups;
    return nullptr;
}

} // namespace

// The pieces every window shares: the hand-over between windows, the
// coloured command cell, centring, Qt's Chinese texts, and the browser
// hand-over's refusals.
class TstSharedPieces : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handOverHidesAndReturns();
    void handOverAlongAChain();
    void commandCellColours();
    void pressAndClickAreTold();
    void keysPressAsButtons_data();
    void keysPressAsButtons();
    void gridCellsLookAsBefore();
    void centredFramePosition_data();
    void centredFramePosition();
    void centredOnTheScreen();
    // QtTest pairs a _data slot with its test function by name, not by where it is declared, so
    // this slot still feeds the test declared further down.
    void bringToFrontRestoresOnlyFromMinimised_data();
    void setColourTouchesOneRole_data();
    void setColourTouchesOneRole();
    void songFontKeepsTheRest_data();
    void songFontKeepsTheRest();
    void bringToFrontRestoresOnlyFromMinimised();
    void standardButtonsAreChinese();
    void noBrowserWithoutThePluginFile();
    void noBrowserWithoutTheContextSetter();
};

void TstSharedPieces::handOverHidesAndReturns()
{
    QWidget main;
    main.show();
    auto *child = new QWidget;
    // With this attribute, close() also schedules the child's deletion, so nothing else has to own
    // it.
    child->setAttribute(Qt::WA_DeleteOnClose);
    showInstead(child, &main);
    QVERIFY(child->isVisible());
    QVERIFY(!main.isVisible());

    // The hidden window is back before the child has finished closing.
    bool mainVisibleAtClose = false;
    // The close runs from the event loop once the child is shown, and main's visibility is read as
    // soon as close() returns, before the deferred deletion. QTRY_VERIFY keeps the loop turning
    // until the timer has fired.
    QTimer::singleShot(0, child, [&] {
        child->close();
        mainVisibleAtClose = main.isVisible();
    });
    QTRY_VERIFY(mainVisibleAtClose);
}

void TstSharedPieces::handOverAlongAChain()
{
    // A window that hands on to the next and is itself hidden meanwhile (the
    // tally window behind its pop-up and result window) comes back when the
    // last one closes, and a first window stays hidden throughout.
    QWidget main;
    main.show();
    // Held by a pointer so that it can be closed and checked after the windows that stood in for
    // it.
    auto tally = std::make_unique<QWidget>();
    showInstead(tally.get(), &main);
    QWidget popUp;
    showInstead(&popUp, tally.get());
    QWidget result;
    // Shown on its own at first; it only takes over from tally once tally is hidden by hand below.
    result.show();
    popUp.close(); // the pop-up hands on without bringing the tally back...
    QVERIFY(tally->isVisible());
    tally->hide();
    showInstead(&result, tally.get()); // ...so the result window takes over
    QVERIFY(!tally->isVisible());
    QVERIFY(!main.isVisible());
    // Closing result brings back only the window it stood in for, tally; main waits for tally in
    // turn.
    result.close();
    QVERIFY(tally->isVisible());
    QVERIFY(!main.isVisible());
    tally->close();
    QVERIFY(main.isVisible());

    // A hidden window that is gone by the time the other closes is no fault.
    QWidget other;
    // Destroying gone before other closes leaves other standing in for a deleted window. The slot
    // passes if that close does not crash.
    auto gone = std::make_unique<QWidget>();
    showInstead(&other, gone.get());
    gone.reset();
    other.close();
}

void TstSharedPieces::commandCellColours()
{
    const QColor resting(192, 192, 255);
    QWidget area;
    // Only this cell gets a hover colour; the other one keeps its pressed colour while the pointer
    // is over it.
    auto *hovering = new CommandCell(QStringLiteral("红"), resting, &area);
    hovering->setHoverColour(Qt::white);
    auto *still = new CommandCell(QStringLiteral("小数"), resting, &area);
    still->move(0, 40);
    auto *box = new QCheckBox(QStringLiteral("总在最前"), &area);
    box->move(0, 80);

    // Registers both cells with area, so that a move over area's own free space returns them to
    // their resting colour.
    restCellsOnFreeArea(&area, {hovering, still});
    area.resize(300, 200);
    area.show();

    QCOMPARE(hovering->colour(), resting);
    QTest::mousePress(hovering, Qt::RightButton);
    // A right-button press also turns the cell to the pressed colour.
    QCOMPARE(hovering->colour(), QColor(0, 255, 255));
    // The next movement over the pressed cell, without leaving it, hovers.
    moveOver(hovering);
    QCOMPARE(hovering->colour(), QColor(Qt::white));

    QTest::mousePress(still, Qt::LeftButton);
    moveOver(still);
    QCOMPARE(still->colour(), QColor(0, 255, 255));
    moveOver(hovering); // another cell is not the free area
    QCOMPARE(still->colour(), QColor(0, 255, 255));
    moveOver(box); // nor a control that passes the move on
    QCOMPARE(still->colour(), QColor(0, 255, 255));
    // The point lies inside the 300 by 200 area and away from the cells and the box, which sit at
    // its left edge.
    moveOver(&area, QPointF(250, 150));
    QCOMPARE(still->colour(), resting);
    QCOMPARE(hovering->colour(), resting);
}

void TstSharedPieces::pressAndClickAreTold()
{
    CommandCell cell(QStringLiteral("全部清零"), Qt::lightGray);
    cell.resize(80, 20);
    cell.show();
    // The spies use ClickableCell's signals on a CommandCell, which compiles only because
    // CommandCell derives from ClickableCell.
    QSignalSpy pressed(&cell, &ClickableCell::pressed);
    QSignalSpy clicked(&cell, &ClickableCell::clicked);

    QTest::mousePress(&cell, Qt::LeftButton);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(clicked.size(), 0); // the press alone is no click
    QTest::mouseRelease(&cell, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    // The clicked signal carries the button as its first argument.
    QCOMPARE(clicked.first().first().value<Qt::MouseButton>(), Qt::LeftButton);

    // Released outside the cell: no click. A release without a press: none.
    QTest::mousePress(&cell, Qt::MiddleButton);
    // The point (200, 200) lies outside the 80 by 20 cell, so this release ends the press without
    // a click.
    QTest::mouseRelease(&cell, Qt::MiddleButton, {}, QPoint(200, 200));
    QTest::mouseRelease(&cell, Qt::RightButton);
    QCOMPARE(clicked.size(), 1);
    // The middle press still counts as a press even though it produced no click.
    QCOMPARE(pressed.size(), 2);
}

void TstSharedPieces::keysPressAsButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Becomes the auto-repeat flag of the QKeyEvent.
    QTest::addColumn<bool>("held");  // the key's repeat while it is held down
    QTest::addColumn<int>("button"); // 0 for none

    // An empty set, meaning no modifiers.
    const Qt::KeyboardModifiers none;
    QTest::newRow("Space is the left button")
        << int(Qt::Key_Space) << none << false << int(Qt::LeftButton);
    QTest::newRow("Return is the left button")
        << int(Qt::Key_Return) << none << false << int(Qt::LeftButton);
    QTest::newRow("keypad Enter is the left button")
        << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << false
        << int(Qt::LeftButton);
    QTest::newRow("Delete is the right button")
        << int(Qt::Key_Delete) << none << false << int(Qt::RightButton);
    QTest::newRow("Shift+Backspace is the right button")
        << int(Qt::Key_Backspace) << Qt::KeyboardModifiers(Qt::ShiftModifier) << false
        << int(Qt::RightButton);
    // With Control held, Space must not press the cell, so that it stays free for shortcuts.
    QTest::newRow("Ctrl+Space is left to the shortcuts")
        << int(Qt::Key_Space) << Qt::KeyboardModifiers(Qt::ControlModifier) << false << 0;
    // Only a first, non-repeated key-down counts; the repeats that follow while the key is held
    // press nothing.
    QTest::newRow("a held Space presses once") << int(Qt::Key_Space) << none << true << 0;
    QTest::newRow("a letter presses nothing") << int(Qt::Key_A) << none << false << 0;
}

void TstSharedPieces::keysPressAsButtons()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, held);
    QFETCH(int, button);

    ClickableCell cell(QStringLiteral("07"));
    QSignalSpy pressed(&cell, &ClickableCell::pressed);
    QSignalSpy clicked(&cell, &ClickableCell::clicked);
    // The event is sent straight to the cell, so no window needs to be shown or focused. Its last
    // argument marks a repeat.
    QKeyEvent event(QEvent::KeyPress, key, modifiers, QString(), held);
    QApplication::sendEvent(&cell, &event);
    // A key is a press and a click, as a button going down and up.
    QCOMPARE(pressed.size(), button ? 1 : 0);
    QCOMPARE(clicked.size(), button ? 1 : 0);
    if (button) {
        // The compare is made on int because the column holds the button as an int.
        QCOMPARE(int(pressed.first().first().value<Qt::MouseButton>()), button);
        QCOMPARE(int(clicked.first().first().value<Qt::MouseButton>()), button);
    }
}

void TstSharedPieces::gridCellsLookAsBefore()
{
    // Two like cells, one in a grid and one not, and a control to Tab to.
    QWidget window;
    // The layout below places both cells, so the grid only groups the cell handed to add().
    auto *grid = new CellGrid(&window);
    auto *row = new QHBoxLayout(&window);
    QList<ClickableCell *> cells;
    for (int i = 0; i < 2; ++i) {
        auto *cell = new ClickableCell(QStringLiteral("07"), &window);
        cell->setAlignment(Qt::AlignCenter);
        cell->setFixedSize(38, 30);
        QFont font = cell->font();
        font.setBold(true);
        font.setPointSize(14); // as on the board
        cell->setFont(font);
        row->addWidget(cell);
        cells.append(cell);
    }
    // Only the first cell joins the grid; the second stays outside as the reference for how the
    // first should look.
    grid->add(cells[0]);
    row->addWidget(new QCheckBox(QStringLiteral("杀肖"), &window));
    window.show();
    // The window must be active before Tab can move the keyboard focus.
    QVERIFY(activate(&window));

    // To the mouse, the cell in the grid looks as the other does; with the
    // focus it gains a frame along its edge, and it loses it again.
    QCOMPARE(looks(cells[0]), looks(cells[1]));
    // The slot expects the first Tab to land on the grid cell, not on the cell outside the grid.
    typeKeys(u"Tab");
    QCOMPARE(QApplication::focusWidget(), cells[0]);
    // The reference comes first. The focused grid cell may differ from it only along its edge.
    QVERIFY(onlyTheEdgeDiffers(looks(cells[1]), looks(cells[0])));
    // The next Tab moves the focus on, and the frame must go with it.
    typeKeys(u"Tab");
    QCOMPARE(looks(cells[0]), looks(cells[1]));
}

void TstSharedPieces::centredFramePosition_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QPoint>("position");

    // The position is the screen's top-left plus half the leftover size, rounded down. Here (1280
    // - 600) / 2 = 340 and (900 - 400) / 2 = 250.
    QTest::newRow("even") << QRect(0, 0, 1280, 900) << QSize(600, 400) << QPoint(340, 250);
    // 679 / 2 gives 339 and 499 / 2 gives 249, so the half pixel is dropped.
    QTest::newRow("odd differences round down")
        << QRect(0, 0, 1280, 900) << QSize(601, 401) << QPoint(339, 249);
    // The screen's own origin is added: x = 1280 + (1024 - 24) / 2 and y = (768 - 68) / 2 = 350.
    QTest::newRow("second screen")
        << QRect(1280, 0, 1024, 768) << QSize(24, 68) << QPoint(1280 + 500, 350);
}

void TstSharedPieces::centredFramePosition()
{
    QFETCH(QRect, screen);
    QFETCH(QSize, frame);
    QFETCH(QPoint, position);
    // The leading :: reaches the free function, which this slot's name would otherwise hide.
    QCOMPARE(::centredFramePosition(screen, frame), position);
}

void TstSharedPieces::centredOnTheScreen()
{
    QWidget window;
    window.resize(300, 200);
    // Centring is asked for before the window is shown.
    centreOnScreen(&window);
    window.show();
    // The slot waits for exposure so that frameGeometry includes the window manager's frame.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->geometry();
    QCOMPARE(window.frameGeometry().center(), screen.center());
}

void TstSharedPieces::bringToFrontRestoresOnlyFromMinimised_data()
{
    QTest::addColumn<Qt::WindowStates>("before");
    QTest::addColumn<Qt::WindowStates>("after");
    QTest::newRow("normal stays normal") << Qt::WindowStates() << Qt::WindowStates();
    QTest::newRow("minimised comes back")
        << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates();
    QTest::newRow("maximised stays maximised")
        << Qt::WindowStates(Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("minimised from maximised comes back maximised")
        << (Qt::WindowMinimized | Qt::WindowMaximized) << Qt::WindowStates(Qt::WindowMaximized);
    QTest::newRow("full screen stays full screen")
        << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates(Qt::WindowFullScreen);
}

void TstSharedPieces::bringToFrontRestoresOnlyFromMinimised()
{
    QFETCH(Qt::WindowStates, before);
    QFETCH(Qt::WindowStates, after);
    QWidget window;
    window.show();
    // The state is set after show() so that it applies to a window that is already mapped.
    window.setWindowState(before);
    bringToFront(&window);
    QCOMPARE(window.windowState(), after);
    QVERIFY(window.isVisible());
}

void TstSharedPieces::setColourTouchesOneRole_data()
{
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::newRow("background") << QPalette::Window;
    QTest::newRow("text") << QPalette::WindowText;
    QTest::newRow("text box background") << QPalette::Base;
}

void TstSharedPieces::setColourTouchesOneRole()
{
    QFETCH(QPalette::ColorRole, role);
    // What the widget inherits from its window stays for every other role.
    QWidget window;
    QPalette inherited = window.palette();
    for (QPalette::ColorRole other : {QPalette::Window, QPalette::WindowText, QPalette::Base})
        inherited.setColor(other, QColor(1, 2, int(other)));
    window.setPalette(inherited);
    auto *widget = new QWidget(&window);

    const QColor colour(192, 192, 255);
    setColour(widget, role, colour);
    for (QPalette::ColorRole other : {QPalette::Window, QPalette::WindowText, QPalette::Base}) {
        const QColor expected = other == role ? colour : inherited.color(other);
        // Both the active and the inactive colour groups must carry the new colour.
        QCOMPARE(widget->palette().color(QPalette::Active, other), expected);
        QCOMPARE(widget->palette().color(QPalette::Inactive, other), expected);
    }
    // The window's own palette stays as it was; only the widget changes.
    QCOMPARE(window.palette().color(role), inherited.color(role));
}

void TstSharedPieces::songFontKeepsTheRest_data()
{
    QTest::addColumn<QFont::StyleHint>("hint");
    QTest::addColumn<QStringList>("fallbacks");
    QTest::newRow("serif, Song faces only") << QFont::Serif << QStringList();
    QTest::newRow("monospace, then a CJK monospace face")
        << QFont::Monospace << QStringList{QStringLiteral("WenQuanYi Micro Hei Mono")};
}

void TstSharedPieces::songFontKeepsTheRest()
{
    QFETCH(QFont::StyleHint, hint);
    QFETCH(QStringList, fallbacks);
    // The base font carries non-default size, weight and slant, so that songFont is seen to keep
    // all three.
    QFont base;
    base.setFamilies({QStringLiteral("Sans")});
    base.setPointSizeF(10.5);
    base.setBold(true);
    base.setItalic(true);

    const QFont font = songFont(base, hint, fallbacks);
    // The expected families are the two Song face names, followed by the row's fallbacks in order.
    QCOMPARE(font.families(),
             QStringList({QStringLiteral("宋体"), QStringLiteral("SimSun")}) + fallbacks);
    QCOMPARE(font.styleHint(), hint);
    QCOMPARE(font.pointSizeF(), 10.5);
    QVERIFY(font.bold());
    QVERIFY(font.italic());
}

void TstSharedPieces::standardButtonsAreChinese()
{
    // The texts compared below are Qt's own translated button labels, which only appear once the
    // translations are installed.
    QVERIFY(installChineseQtTranslations());
    QMessageBox box(QMessageBox::Question, QStringLiteral("确定"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("是(&Y)"));
    QCOMPARE(box.button(QMessageBox::No)->text(), QStringLiteral("否(&N)"));
    QDialogButtonBox ok(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(ok.button(QDialogButtonBox::Ok)->text(), QStringLiteral("确定"));
    QCOMPARE(ok.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
}

void TstSharedPieces::noBrowserWithoutThePluginFile()
{
    lookups = 0;
    // With no file at that path, lookups staying at 0 shows that the file is checked before the
    // setter is ever looked up.
    QVERIFY(!loadWebSupportFrom(QStringLiteral("/nonexistent/orin_web"), absentSetter));
    QCOMPARE(lookups, 0);
    // A refused load must not leave a global shared GL context behind.
    QVERIFY(!QOpenGLContext::globalShareContext());
}

void TstSharedPieces::noBrowserWithoutTheContextSetter()
{
    // A file is there, but QtGui offers no way to install the context: the
    // engine would crash without one, so nothing is loaded.
    QTemporaryFile plugin;
    // open() creates the file, so the path exists even though it holds no plugin.
    QVERIFY(plugin.open());
    lookups = 0;
    QVERIFY(!loadWebSupportFrom(plugin.fileName(), absentSetter));
    // The setter is looked up exactly once, and its null result ends the load.
    QCOMPARE(lookups, 1);
    QVERIFY(!QOpenGLContext::globalShareContext());
}

// QTEST_MAIN creates the QApplication that the widgets need.
QTEST_MAIN(TstSharedPieces)
#include "tst_sharedpieces.moc"
