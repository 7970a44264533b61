#pragma once

// The program as a window test starts it: its main window with every window
// registered, over a fresh data folder, scripted boxes and a fake browser.

#include "board/mainwindow.h"
#include "support/fakewebsupport.h"
#include "support/scripteddialogs.h"
#include "ui/chartsupport.h"

#include <QAnyStringView>
#include <QList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class ShellFixture
{
public:
    // For init(): a fresh folder, boxes and browser, and the main window
    // shown, its windows given `charts` for their charts (none by default)
    // and `web` for the banner and web pages (the fake browser by default);
    // whether it was exposed.
    bool setUp(ChartSupportSource charts = {}, MainWindow::WebSupportSource web = {});
    // For cleanup(): closes every other window, then drops the main window
    // and the folder; whether every scripted answer had been used by then.
    bool tearDown();
    // Every window but the main one closed, for a run that opens one window
    // after another over the same set-up.
    void closeOthers();

    MainWindow *window() const { return m_window.get(); }
    // Replaces the main window (nullptr drops it); for a test that builds its own.
    void setWindow(std::unique_ptr<MainWindow> window) { m_window = std::move(window); }
    ScriptedDialogs &dialogs() { return m_dialogs; }
    FakeWebSupport &web() { return m_web; }
    QString folder() const { return m_dir->path(); }
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

    // Triggers the main window's menu entry of that object name and gives the
    // visible window named `windowName`; nullptr when the entry is missing or
    // hidden, or no such window shows.
    QWidget *open(QAnyStringView entry, QAnyStringView windowName) const;

    // The windows of that object name on screen, in Qt's order of top-levels.
    static QList<QWidget *> visibleTopLevels(QAnyStringView name);
    static QWidget *visibleTopLevel(QAnyStringView name);
    // How often the program was asked to end while `action` ran and the
    // events it posted were handled. Qt asks only while the event loop runs,
    // so the action runs in one; the requests are counted, not carried out.
    static int quitRequestCount(const std::function<void()> &action);

private:
    ScriptedDialogs m_dialogs;
    FakeWebSupport m_web;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
};
