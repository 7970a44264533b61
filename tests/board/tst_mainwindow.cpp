/*
 * Runs the whole board window through ShellFixture, which provides scripted dialogs, a fake web
 * support and a data folder. It checks what a user sees: control names and texts, menu order,
 * presses on number and sign cells, the undo and sign-only boxes, the export button and its
 * viewer, the banner, the network and tool entries, and keyboard and accessibility behaviour.
 * Every dialog the program raises is recorded by ScriptedDialogs, so tests assert on its kind,
 * title and text, and questions must be answered in advance. Each test starts from a fresh window
 * whose banner has already arrived, and cleanup fails if an answer was left unused. Tests that
 * need a failing export replace the data folder with a plain file and remove it before they end.
 */
#include "board/mainwindow.h"
#include "board/viewerwindow.h"
#include "support/cellkeys.h"
#include "support/pointermove.h"
#include "support/shellfixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

QStringList actionNames(const QList<QAction *> &actions)
{
    // Separators become "|", so a menu's layout compares as one string such as "dian | shang".
    QStringList names;
    for (QAction *a : actions)
        names.append(a->isSeparator() ? QStringLiteral("|") : a->objectName());
    return names;
}

} // namespace

class TstMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void windowAndControlNames();
    void menusInOrder();
    void cellPresses();
    void signCellHonoursSignOnlyBox();
    void categoryItemsUpdateCellsAndHistory();
    void resetAsksFirst_data();
    void resetAsksFirst();
    void undoBoxInformsOnTickOnly();
    void exportButtonColours();
    void exportOpensViewerAndClosingBringsBoardBack();
    void signExportCaption();
    void f12ExportsWhileTheMenuIsHidden();
    void exportFailureIsReportedByTheButtonOnly();
    void viewerWithoutFileSaysSo();
    void stayOnTopToggles();
    void bannerLoadsAfterTheFirstFrame();
    void bannerFailureIsReportedAndTheBoardWorks();
    void networkEntry_data();
    void networkEntry();
    void entryFailure_data();
    void entryFailure();
    void predictorEntryLeavesBoardVisible();
    void keysMoveTheFocus_data();
    void keysMoveTheFocus();
    void tabEntersAndLeavesTheBoard();
    void keysActAsButtons_data();
    void keysActAsButtons();
    void cellsAreNamedButtons_data();
    void cellsAreNamedButtons();

private:
    QLabel *label(const char *name) const
    {
        return m_shell.window()->findChild<QLabel *>(QString::fromLatin1(name));
    }
    QAction *action(const char *name) const
    {
        return m_shell.window()->findChild<QAction *>(QString::fromLatin1(name));
    }
    void press(const char *name, Qt::MouseButton button = Qt::LeftButton)
    {
        // Fails with the cell's name when the label is missing, rather than pressing a null
        // widget.
        QLabel *cell = label(name);
        QVERIFY2(cell, name);
        QTest::mousePress(cell, button);
    }

    ShellFixture m_shell;
    ScriptedDialogs &m_dialogs = m_shell.dialogs();
    FakeWebSupport &m_web = m_shell.web();
};

void TstMainWindow::init()
{
    QVERIFY(m_shell.setUp());
    // The banner comes after the first frame; let it arrive before each test.
    QTRY_VERIFY(m_shell.window()->findChild<QWidget *>(QStringLiteral("WebBrowser1")));
}

void TstMainWindow::cleanup()
{
    // tearDown reports whether every scripted answer was used. It runs first, so the window is
    // torn down even if the check then fails.
    const bool answersUsed = m_shell.tearDown();
    QVERIFY2(answersUsed, "an answer was scripted for a box that never came");
}

void TstMainWindow::windowAndControlNames()
{
    QCOMPARE(m_shell.window()->objectName(), QStringLiteral("xm"));
    QVERIFY(m_shell.window()->windowTitle().startsWith(QStringLiteral("Velaro（2004免费版）")));
    // The board has a fixed layout, so the window offers no maximise button.
    QVERIFY(!(m_shell.window()->windowFlags() & Qt::WindowMaximizeButtonHint));
    for (int n = 1; n <= 49; ++n) {
        QLabel *cell = m_shell.window()->findChild<QLabel *>(QStringLiteral("Label%1").arg(n));
        QVERIFY(cell);
        QCOMPARE(cell->text(), QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        QCOMPARE(cell->toolTip(), cell->text());
    }
    const QString signs = QStringLiteral("牛虎兔龙蛇马羊猴鸡狗猪鼠");
    // Label101 to Label112 hold the signs in board order, 牛 first and 鼠 last.
    for (int i = 0; i < 12; ++i)
        QCOMPARE(
            m_shell.window()->findChild<QLabel *>(QStringLiteral("Label%1").arg(101 + i))->text(),
            signs.at(i));
    QCOMPARE(label("Label52")->text(), QStringLiteral("你已使用："));
    QCOMPARE(label("Label54")->text(), QStringLiteral("点击查看结果"));
    QCOMPARE(m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check1"))->text(),
             QStringLiteral("撤消"));
    QCOMPARE(m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check"))->text(),
             QStringLiteral("杀肖"));
    // 49 is drawn larger, every number in its wave colour.
    QVERIFY(label("Label49")->font().pointSize() > label("Label48")->font().pointSize());
    // Colours are checked on one number per wave: 01 red, 03 blue, 05 green.
    QCOMPARE(label("Label1")->palette().color(QPalette::WindowText), QColor(192, 0, 0));
    QCOMPARE(label("Label3")->palette().color(QPalette::WindowText), QColor(0, 0, 192));
    QCOMPARE(label("Label5")->palette().color(QPalette::WindowText), QColor(0, 128, 0));
}

void TstMainWindow::menusInOrder()
{
    QStringList menus;
    for (QAction *a : m_shell.window()->menuBar()->actions())
        menus.append(a->menu()->objectName() + (a->isVisible() ? QString() : QStringLiteral("?")));
    QCOMPARE(menus.join(QLatin1Char(' ')),
             QStringLiteral("danshang dx bo wu sha he tou line? help"));

    const auto items = [this](const char *menu) {
        return actionNames(
                   m_shell.window()->findChild<QMenu *>(QString::fromLatin1(menu))->actions())
            .join(QLatin1Char(' '));
    };
    QCOMPARE(items("danshang"), QStringLiteral("dian | shang"));
    QCOMPARE(items("bo"), QStringLiteral("red | blue | greed"));
    QCOMPARE(items("sha"), QStringLiteral("a b c d e f g x v u"));
    QCOMPARE(items("he"), QStringLiteral("hedang heshang | erere sdsd sdsddee wewe sdsfdfre cvv "
                                         "dfdsfe sdfdsf afd sfsdf bgdjuufr mnbvfsx oputjgft"));
    QCOMPARE(items("tou"), QStringLiteral("as | ad | qw | de | wd"));
    // The help menu groups its entries with separators. The names here are the ones the entry
    // tests below trigger.
    QCOMPARE(items("help"), QStringLiteral("qbhy yearTables | updata | xmcs wxtj sxtj mmzs kjrq "
                                           "textt | kjjl wyly qewe | mnustayontop"));
    QCOMPARE(action("tmsc")->shortcut(), QKeySequence(Qt::Key_F12));
    QCOMPARE(action("erere")->text(), QStringLiteral("合数1"));
    QCOMPARE(action("qbhy")->text(), QStringLiteral("01.全部还原"));
    QCOMPARE(action("yearTables")->text(), QStringLiteral("02.生肖年份..."));
    QCOMPARE(action("mnustayontop")->text(), QStringLiteral("窗口保持最前"));
}

void TstMainWindow::cellPresses()
{
    press("Label1");
    QCOMPARE(label("Label1")->text(), QStringLiteral("×"));
    press("Label1", Qt::RightButton);
    QCOMPARE(label("Label1")->text(), QStringLiteral("01"));
    press("Label2", Qt::MiddleButton);
    QCOMPARE(label("Label2")->text(), QStringLiteral("×"));
    // Number presses never add to the history and never change a sign cell.
    QCOMPARE(label("Label52")->text(), QStringLiteral("你已使用："));
    QCOMPARE(label("Label107")->text(), QStringLiteral("羊"));
}

void TstMainWindow::signCellHonoursSignOnlyBox()
{
    // Without 杀肖, pressing 猴's sign strikes out its numbers, but the sign cell keeps its text.
    press("Label108"); // 猴
    QCOMPARE(label("Label108")->text(), QStringLiteral("猴"));
    for (const char *n : {"Label1", "Label13", "Label25", "Label37", "Label49"})
        QCOMPARE(label(n)->text(), QStringLiteral("×"));

    QTest::mouseClick(m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check")),
                      Qt::LeftButton);
    // With 杀肖 ticked, a sign press touches the sign cell alone. The right press leaves 49 struck
    // out, and 鼠 strikes out its cell but not 09.
    press("Label108", Qt::RightButton);
    QCOMPARE(label("Label49")->text(), QStringLiteral("×"));
    press("Label112"); // 鼠
    QCOMPARE(label("Label112")->text(), QStringLiteral("×"));
    QCOMPARE(label("Label9")->text(), QStringLiteral("09"));
}

void TstMainWindow::categoryItemsUpdateCellsAndHistory()
{
    action("red")->trigger();
    QCOMPARE(label("Label1")->text(), QStringLiteral("×"));
    QCOMPARE(label("Label3")->text(), QStringLiteral("03"));
    QCOMPARE(label("Label52")->text(), QStringLiteral("你已使用：杀红波->"));

    QTest::mouseClick(m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check1")),
                      Qt::LeftButton);
    // 合数1 restores 01, while 02, struck out by 红波, is no 合数1 number and stays struck out.
    action("erere")->trigger();
    QCOMPARE(label("Label52")->text(), QStringLiteral("你已使用：杀红波->还原合数1->"));
    QCOMPARE(label("Label1")->text(), QStringLiteral("01"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("×"));
}

void TstMainWindow::resetAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("no keeps the board") << false;
    QTest::newRow("yes restores it") << true;
}

void TstMainWindow::resetAsksFirst()
{
    QFETCH(bool, yes);
    auto *undo = m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check1"));
    // The first tick goes through a click, which raises the undo box. The later setChecked calls
    // switch the box without that dialog.
    QTest::mouseClick(undo, Qt::LeftButton);
    undo->setChecked(false);
    // 杀单 is applied with undo off, then 鼠 is struck out with undo back on.
    action("dian")->trigger();
    undo->setChecked(true);
    press("Label112");
    // The earlier boxes are cleared, so only the reset question is counted.
    m_dialogs.clear();

    m_dialogs.answerQuestion(yes);
    action("qbhy")->trigger();
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Question);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("确定"));
    QCOMPARE(m_dialogs.shown()[0].text, QStringLiteral("你真的确定清零吗，这样会丢失数据！！"));
    QCOMPARE(label("Label1")->text(), yes ? QStringLiteral("01") : QStringLiteral("×"));
    QCOMPARE(label("Label52")->text(),
             yes ? QStringLiteral("你已使用：") : QStringLiteral("你已使用：杀单->"));
    // Whatever the answer, the reset keeps the undo box ticked.
    QVERIFY(undo->isChecked());
}

void TstMainWindow::undoBoxInformsOnTickOnly()
{
    auto *undo = m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check1"));
    QTest::mouseClick(undo, Qt::LeftButton);
    QVERIFY(undo->isChecked());
    // Only a tick raises the box; clearing the tick raises nothing, and the next tick raises it
    // again.
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Information);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("提示"));
    QCOMPARE(m_dialogs.shown()[0].text, QStringLiteral("您真的想使用撤消功能吗？^_^"));
    QTest::mouseClick(undo, Qt::LeftButton);
    QVERIFY(!undo->isChecked());
    QCOMPARE(m_dialogs.shown().size(), 1);
    QTest::mouseClick(undo, Qt::LeftButton);
    QCOMPARE(m_dialogs.shown().size(), 2);
}

void TstMainWindow::exportButtonColours()
{
    QLabel *button = label("Label54");
    const auto colour = [button] { return button->palette().color(QPalette::Window); };
    // Idle colour. Hovering the button turns it yellow, and the colour stays yellow over a number
    // cell.
    QCOMPARE(colour(), QColor(192, 192, 255));
    moveOver(button);
    QCOMPARE(colour(), QColor(192, 192, 0));
    moveOver(label("Label1")); // a cell is not the free area
    QCOMPARE(colour(), QColor(192, 192, 0));
    // Only moving onto the free window area restores the idle colour.
    moveOver(m_shell.window()->centralWidget());
    QCOMPARE(colour(), QColor(192, 192, 255));

    // A failing export leaves the window up, so the pressed colour can be seen.
    QFile::remove(m_shell.folder());
    QDir(m_shell.folder()).removeRecursively();
    QFile blocker(m_shell.folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    press("Label54");
    // The failed export leaves the board up, so the pressed colour stays visible.
    QCOMPARE(colour(), QColor(0, 255, 255));
    QFile::remove(m_shell.folder());
}

void TstMainWindow::exportOpensViewerAndClosingBringsBoardBack()
{
    for (int n = 1; n <= 49; ++n) {
        if (n != 1 && n != 13)
            press(qPrintable(QStringLiteral("Label%1").arg(n)));
    }
    press("Label54");
    QWidget *viewer = ShellFixture::visibleTopLevel("txt");
    QVERIFY(viewer);
    // While the viewer is open the board is hidden, and the export file stays on disk.
    QVERIFY(!m_shell.window()->isVisible());
    QCOMPARE(viewer->windowTitle(), QStringLiteral("导出特码结果"));
    QCOMPARE(viewer->findChild<QPlainTextEdit *>(QStringLiteral("txtout"))->toPlainText(),
             QStringLiteral("本期特码预测范围共有2个：01,13,"));
    QVERIFY(QFile::exists(m_shell.filePath(QStringLiteral("killxiao"))));

    // Closing the viewer must not end the program. It shows the board again, deletes the export
    // file and leaves the board state as it was.
    QCOMPARE(ShellFixture::quitRequestCount([viewer] { viewer->close(); }), 0);
    QVERIFY(m_shell.window()->isVisible());
    QVERIFY(!QFile::exists(m_shell.filePath(QStringLiteral("killxiao"))));
    QCOMPARE(label("Label13")->text(), QStringLiteral("13"));
    QCOMPARE(label("Label2")->text(), QStringLiteral("×"));
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstMainWindow::signExportCaption()
{
    QTest::mouseClick(m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check")),
                      Qt::LeftButton);
    press("Label101");
    // Exporting through the menu item leaves the button's idle colour unchanged.
    action("tmsc")->trigger(); // the hidden menu's item exports the same way
    QWidget *viewer = ShellFixture::visibleTopLevel("txt");
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), QStringLiteral("导 出 生 肖 结 果"));
    QCOMPARE(viewer->findChild<QPlainTextEdit *>(QStringLiteral("txtout"))->toPlainText(),
             QStringLiteral("本期生肖范围：虎,兔,龙,蛇,马,羊,猴,鸡,狗,猪,鼠"));
    QCOMPARE(label("Label54")->palette().color(QPalette::Window), QColor(192, 192, 255));
    viewer->close();
    QVERIFY(!QFile::exists(m_shell.filePath(QStringLiteral("killtm"))));
    QVERIFY(m_shell.window()->isVisible());
}

void TstMainWindow::f12ExportsWhileTheMenuIsHidden()
{
    // The F12 shortcut only reaches an active window, so activation is awaited first.
    QApplication::setActiveWindow(m_shell.window());
    QVERIFY(QTest::qWaitForWindowActive(m_shell.window()));
    QTest::keyClick(m_shell.window(), Qt::Key_F12);
    QWidget *viewer = ShellFixture::visibleTopLevel("txt");
    QVERIFY(viewer);
    QVERIFY(!m_shell.window()->isVisible());
    viewer->close();
    QVERIFY(m_shell.window()->isVisible());
}

void TstMainWindow::exportFailureIsReportedByTheButtonOnly()
{
    const QString root = m_shell.folder();
    QDir(root).removeRecursively();
    QFile blocker(root);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    action("tmsc")->trigger();
    // A failed export from the menu item raises no dialog; only the button press reports it.
    QVERIFY(m_dialogs.shown().isEmpty());
    press("Label54");
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("出错提示"));
    QCOMPARE(m_dialogs.shown()[0].text, QStringLiteral("对不起，输出有错"));
    QVERIFY(m_shell.window()->isVisible());
    QVERIFY(!ShellFixture::visibleTopLevel("txt"));
    QFile::remove(root);
}

void TstMainWindow::viewerWithoutFileSaysSo()
{
    // Neither export file is there (deleted behind the program's back).
    auto *viewer = new ViewerWindow(m_dialogs, DataFolder(m_shell.folder()));
    m_shell.window()->showChild(viewer, true);
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Information);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("Orin"));
    QVERIFY(m_dialogs.shown()[0].text.startsWith(QStringLiteral("剩余号码输出失败,请重试")));
    QCOMPARE(viewer->windowTitle(), QStringLiteral("导出特码结果"));
    QVERIFY(viewer->findChild<QPlainTextEdit *>(QStringLiteral("txtout"))->toPlainText().isEmpty());
    QVERIFY(viewer->isVisible());
    viewer->close();
    QVERIFY(m_shell.window()->isVisible());
}

void TstMainWindow::bannerLoadsAfterTheFirstFrame()
{
    QWidget *banner = m_shell.window()->findChild<QWidget *>(QStringLiteral("WebBrowser1"));
    QWidget *strip = banner->parentWidget();
    QCOMPARE(strip->objectName(), QStringLiteral("bannerStrip"));
    // Along the bottom, as wide as the window.
    const QRect inWindow(strip->mapTo(m_shell.window(), QPoint(0, 0)), strip->size());
    QCOMPARE(inWindow.left(), 0);
    QCOMPARE(inWindow.width(), m_shell.window()->width());
    QCOMPARE(inWindow.bottom(), m_shell.window()->height() - 1);
    QCOMPARE(banner->width(), m_shell.window()->width());
    // The banner address reaches both the browser widget and the Text1 box.
    QCOMPARE(banner->property("address").toString(), m_web.bannerAddress());
    QCOMPARE(m_shell.window()->findChild<QLineEdit *>(QStringLiteral("Text1"))->text(),
             m_web.bannerAddress());
    QVERIFY(m_dialogs.shown().isEmpty());
}

void TstMainWindow::bannerFailureIsReportedAndTheBoardWorks()
{
    // The old window is destroyed before web support is switched off, so the new window starts
    // with no browser.
    m_shell.setWindow(nullptr);
    m_web.available = false;
    m_shell.setWindow(std::make_unique<MainWindow>(m_dialogs, DataFolder(m_shell.folder()),
                                                   [this] { return &m_web; }));
    const QSize before = m_shell.window()->size();
    m_shell.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_shell.window()));
    // The error appears only after the window has been shown, so it is polled for.
    QTRY_COMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("启动错误"));
    QVERIFY(m_dialogs.shown()[0].text.startsWith(QStringLiteral("程序启动错误,")));
    QVERIFY(!m_shell.window()->findChild<QWidget *>(QStringLiteral("WebBrowser1")));
    QVERIFY(m_shell.window()->isVisible());
    // Losing the banner must not change the window size.
    QCOMPARE(m_shell.window()->size(), before);
    press("Label7");
    QCOMPARE(label("Label7")->text(), QStringLiteral("×"));

    // Without a browser the program also runs with no support at all.
    m_shell.setWindow(nullptr);
    m_dialogs.clear();
    // A null support factory must lead to the same startup error as unavailable support.
    m_shell.setWindow(
        std::make_unique<MainWindow>(m_dialogs, DataFolder(m_shell.folder()), nullptr));
    m_shell.window()->show();
    QTRY_COMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].title, QStringLiteral("启动错误"));
}

void TstMainWindow::stayOnTopToggles()
{
    const QRect before = m_shell.window()->geometry();
    QAction *stay = action("mnustayontop");
    QVERIFY(!stay->isChecked());
    stay->trigger();
    QVERIFY(stay->isChecked());
    // The flag is checked on the native window. Toggling it in either direction must not hide or
    // move the board.
    QVERIFY(m_shell.window()->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    QVERIFY(m_shell.window()->isVisible());
    QCOMPARE(m_shell.window()->geometry(), before);
    stay->trigger();
    QVERIFY(!stay->isChecked());
    QVERIFY(!(m_shell.window()->windowHandle()->flags() & Qt::WindowStaysOnTopHint));
    QVERIFY(m_shell.window()->isVisible());
    QCOMPARE(m_shell.window()->geometry(), before);
}

void TstMainWindow::networkEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("promptTitle");
    QTest::addColumn<bool>("yes");

    QTest::newRow("03 answered no") << "updata"
                                    << "Velaro" << false;
    QTest::newRow("03 answered yes") << "updata"
                                     << "Velaro" << true;
    QTest::newRow("10 answered yes") << "kjjl"
                                     << "Lumora" << true;
    QTest::newRow("11 answered no") << "wyly"
                                    << "Velaro" << false;
    QTest::newRow("12 answered yes") << "qewe"
                                     << "Lumora" << true;
}

void TstMainWindow::networkEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, promptTitle);
    QFETCH(bool, yes);

    // Each entry asks first whether the network is up. The title differs between entries.
    m_dialogs.answerQuestion(yes);
    m_shell.window()->findChild<QAction *>(entry)->trigger();
    QCOMPARE(m_dialogs.shown().size(), 1);
    QCOMPARE(m_dialogs.shown()[0].kind, ScriptedDialogs::Kind::Question);
    QCOMPARE(m_dialogs.shown()[0].title, promptTitle);
    QCOMPARE(m_dialogs.shown()[0].text,
             QStringLiteral("本功能需要网络支持，请确定您已连上网络！！"));
    // Only a yes asks the web support for the entry's window, and the board hides while that
    // window is open.
    QCOMPARE(m_web.windowsAsked, yes ? QStringList{entry} : QStringList{});
    QCOMPARE(m_shell.window()->isVisible(), !yes);
    if (yes) {
        QWidget *web = ShellFixture::visibleTopLevel(QStringLiteral("web-") + entry);
        QVERIFY(web);
        web->close();
        QVERIFY(m_shell.window()->isVisible());
    }
}

void TstMainWindow::entryFailure_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("webPage"); // fails through the browser support, after the prompt
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("03") << "updata" << true << "出错提示"
                        << "对不起，你的电脑不支持此功能";
    QTest::newRow("04") << "xmcs" << false << "出错提示"
                        << "对不起,你的电脑不支持此功能";
    QTest::newRow("07 says nothing") << "mmzs" << false << QString() << QString();
    QTest::newRow("10") << "kjjl" << true << "Orin"
                        << "对不起,你的电脑不支持此功能";
    QTest::newRow("12") << "qewe" << true << "Orin"
                        << "对不起,你的电脑不支持此功能";
}

void TstMainWindow::entryFailure()
{
    QFETCH(QString, entry);
    QFETCH(bool, webPage);
    QFETCH(QString, title);
    QFETCH(QString, text);

    m_web.available = false;
    // Browser entries fail only after their prompt, so it is answered yes. The other entries get
    // an opener that returns no window.
    if (webPage)
        m_dialogs.answerQuestion(true);
    else
        m_shell.window()->setOpener(entry, [] { return nullptr; });
    m_shell.window()->findChild<QAction *>(entry)->trigger();
    const auto shown = m_dialogs.shown();
    if (text.isEmpty()) {
        // 07 is the one entry that fails without any box.
        QVERIFY(shown.isEmpty());
    } else {
        QVERIFY(!shown.isEmpty());
        const auto &last = shown.last();
        // The failure box is the last one recorded, after any network prompt.
        QCOMPARE(last.kind, ScriptedDialogs::Kind::Information);
        QCOMPARE(last.title, title);
        QCOMPARE(last.text, text);
    }
    QVERIFY(m_shell.window()->isVisible());
}

void TstMainWindow::predictorEntryLeavesBoardVisible()
{
    m_shell.window()->setOpener(u"kjrq", [] {
        auto *w = new QWidget;
        w->setObjectName(QStringLiteral("Form7"));
        return w;
    });
    action("kjrq")->trigger();
    QWidget *predictor = ShellFixture::visibleTopLevel("Form7");
    QVERIFY(predictor);
    QVERIFY(m_shell.window()->isVisible());

    // Closing the board leaves the predictor open, and the program ends with it.
    QCOMPARE(ShellFixture::quitRequestCount([this] { m_shell.window()->close(); }), 0);
    QVERIFY(predictor->isVisible());
    QCOMPARE(ShellFixture::quitRequestCount([predictor] { predictor->close(); }), 1);
}

void TstMainWindow::keysMoveTheFocus_data()
{
    QTest::addColumn<QString>("start"); // the cell focused first; none: the window
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("focused");

    // Rows assume the 2004 edition layout: 07 under 虎, 06 under 兔, 08 under 牛 and 09 under 鼠.
    QTest::newRow("Tab enters at 鼠") << u""_s << u"Tab"_s << u"Label112"_s;
    QTest::newRow("Right from 07 under 虎 to 06 under 兔")
        << u"Label7"_s << u"Right"_s << u"Label6"_s;
    QTest::newRow("Left from 07 to 08 under 牛") << u"Label7"_s << u"Left"_s << u"Label8"_s;
    QTest::newRow("Up from 07 to 虎") << u"Label7"_s << u"Up"_s << u"Label102"_s;
    QTest::newRow("Down from 鼠 to 09") << u"Label112"_s << u"Down"_s << u"Label9"_s;
    QTest::newRow("Down from 37 to 49 alone in its row")
        << u"Label37"_s << u"Down"_s << u"Label49"_s;
    QTest::newRow("Right from 49 to the export button")
        << u"Label49"_s << u"Right"_s << u"Label54"_s;
    QTest::newRow("Left from the export button to 49") << u"Label54"_s << u"Left"_s << u"Label49"_s;
    QTest::newRow("Right at the end of a row stays") << u"Label10"_s << u"Right"_s << u"Label10"_s;
    QTest::newRow("Down at the foot of a column stays")
        << u"Label45"_s << u"Down"_s << u"Label45"_s;
    // The cells left of 49 are hints, not cells, so Left finds nowhere to go.
    QTest::newRow("Left from 49 stays: the hints are no cells")
        << u"Label49"_s << u"Left"_s << u"Label49"_s;
    QTest::newRow("0 7 to 07") << u"Label112"_s << u"0 7"_s << u"Label7"_s;
    QTest::newRow("4 9 to 49") << u"Label112"_s << u"4 9"_s << u"Label49"_s;
    // A struck-out cell can still be reached by typing its digits.
    QTest::newRow("a struck-out number by its digits")
        << u"Label112"_s << u"0 7 Space Right 0 7"_s << u"Label7"_s;
    // After two digits the next digit starts a new pair, so "0 7 1 9" ends on 19.
    QTest::newRow("a pair starts afresh after a pair")
        << u"Label112"_s << u"0 7 1 9"_s << u"Label19"_s;
    // 50 is no number, so the focus stays where it was.
    QTest::newRow("5 0 is no number: the focus stays")
        << u"Label112"_s << u"5 0"_s << u"Label112"_s;
    // Right drops the pending 0, so "1 2" is read as 12 rather than as a second digit.
    QTest::newRow("another key drops a first digit")
        << u"Label112"_s << u"0 Right 1 2"_s << u"Label12"_s;
}

void TstMainWindow::keysMoveTheFocus()
{
    QFETCH(QString, start);
    QFETCH(QString, keys);
    QFETCH(QString, focused);

    QVERIFY(activate(m_shell.window()));
    // An empty start leaves the focus on the window, so Tab decides where it enters.
    if (!start.isEmpty())
        label(qPrintable(start))->setFocus(Qt::TabFocusReason);
    typeKeys(keys);
    QCOMPARE(focusedName(), focused);
}

void TstMainWindow::tabEntersAndLeavesTheBoard()
{
    verifyTabWalk(m_shell.window(), u"Label7"_s,
                  {u"Label112"_s, u"0 6"_s, u"Label6"_s, u"Check1"_s});
}

void TstMainWindow::keysActAsButtons_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("key");
    QTest::addColumn<Qt::MouseButton>("button");

    const QStringList none;
    QTest::newRow("Space strikes out 07") << none << u"Label7"_s << u"Space"_s << Qt::LeftButton;
    QTest::newRow("Return on 猴 strikes out its numbers")
        << none << u"Label108"_s << u"Return"_s << Qt::LeftButton;
    // "Check" in the setup ticks 杀肖, so Enter on 鼠 strikes out the sign cell itself.
    QTest::newRow("Enter on 鼠 with 杀肖 strikes out the sign")
        << QStringList{u"Check"_s} << u"Label112"_s << u"Enter"_s << Qt::LeftButton;
    QTest::newRow("Delete restores 07")
        << QStringList{u"Label7"_s} << u"Label7"_s << u"Delete"_s << Qt::RightButton;
    // The setup kills 猴's sign cell in sign-only mode, then strikes out its numbers with the box
    // cleared, and finally strikes out 01. Backspace must restore both the sign cell and the
    // numbers.
    QTest::newRow("Backspace on 猴 restores its numbers and the sign")
        << QStringList{u"Check"_s, u"Label108"_s, u"Check"_s, u"Label108"_s, u"Label1"_s}
        << u"Label108"_s << u"Backspace"_s << Qt::RightButton;
    QTest::newRow("Space on the export button exports")
        << QStringList{u"Label7"_s, u"Label8"_s} << u"Label54"_s << u"Space"_s << Qt::LeftButton;
}

void TstMainWindow::keysActAsButtons()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, cell);
    QFETCH(QString, key);
    QFETCH(Qt::MouseButton, button);

    // Each on a program started afresh.
    const auto freshBoard = [this]() -> QWidget * {
        m_shell.tearDown();
        return m_shell.setUp() ? m_shell.window() : nullptr;
    };
    verifyKeyActsAsButton(freshBoard, m_dialogs, setup, cell, key, button);
}

void TstMainWindow::cellsAreNamedButtons_data()
{
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("nameAfterPress");
    QTest::addColumn<QString>("control"); // what the press changed
    QTest::addColumn<QString>("shows");

    const QStringList none;
    QTest::newRow("07") << none << u"Label7"_s << u"07"_s << u"07 已杀"_s << u"Label7"_s << u"×"_s;
    // The ":R" entry presses the right button, which restores 07 before the checked press strikes
    // it out again.
    QTest::newRow("07 after the right button")
        << QStringList{u"Label7"_s, u"Label7:R"_s} << u"Label7"_s << u"07"_s << u"07 已杀"_s
        << u"Label7"_s << u"×"_s;
    QTest::newRow("猴 keeps its name, its numbers are struck out")
        << none << u"Label108"_s << u"猴"_s << u"猴"_s << u"Label49"_s << u"×"_s;
    QTest::newRow("鼠 with 杀肖") << QStringList{u"Check"_s} << u"Label112"_s << u"鼠"_s
                                  << u"鼠 已杀"_s << u"Label112"_s << u"×"_s;
    // 08 is first in the export order, so with it struck out the text begins at 20 and counts 48.
    QTest::newRow("the export button by its caption")
        << QStringList{u"Label8"_s} << u"Label54"_s << u"点击查看结果"_s << u"点击查看结果"_s
        << u"txtout"_s << u"本期特码预测范围共有48个：20,32,44,07,"_s;
}

void TstMainWindow::cellsAreNamedButtons()
{
    QFETCH(QStringList, setup);
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QFETCH(QString, nameAfterPress);
    QFETCH(QString, control);
    QFETCH(QString, shows);

    clickAll(m_shell.window(), setup);
    verifyPressedButton(label(qPrintable(cell)), name, nameAfterPress);
    // The press did what the left button does.
    QWidget *window = ShellFixture::visibleTopLevel(cell == u"Label54" ? "txt" : "xm");
    QVERIFY(window);
    auto *changed = window->findChild<QWidget *>(control);
    QVERIFY(changed);
    // Viewer text is only checked for its start; a label must match in full.
    if (auto *text = qobject_cast<QPlainTextEdit *>(changed))
        QVERIFY2(text->toPlainText().startsWith(shows), qPrintable(text->toPlainText()));
    else
        QCOMPARE(qobject_cast<QLabel *>(changed)->text(), shows);

    // The history line and the check boxes are what Qt makes of them.
    QCOMPARE(accessible(label("Label52"))->role(), QAccessible::StaticText);
    QCOMPARE(accessible(label("Label52"))->text(QAccessible::Name), label("Label52")->text());
    QCOMPARE(accessible(m_shell.window()->findChild<QCheckBox *>(QStringLiteral("Check")))->role(),
             QAccessible::CheckBox);
}

QTEST_MAIN(TstMainWindow)
#include "tst_mainwindow.moc"
