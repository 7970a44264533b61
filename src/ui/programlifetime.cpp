/*
 * Ends the application through close events on the main window and on registered windows. Each
 * close is judged one event-loop turn later, once it has taken effect. The program quits when the
 * main window has been hidden by a close and no registered window is still visible.
 */
#include "ui/programlifetime.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <algorithm>

ProgramLifetime::ProgramLifetime(QWidget *mainWindow)
    : QObject(mainWindow), m_mainWindow(mainWindow)
{
    QGuiApplication::setQuitOnLastWindowClosed(false);
    mainWindow->installEventFilter(this);
}

void ProgramLifetime::keepRunningWhileOpen(QWidget *window)
{
    // Drops entries whose windows were deleted, so the list does not grow with every window
    // registered.
    m_keepingAlive.removeAll(nullptr);
    m_keepingAlive.append(window);
    window->installEventFilter(this);
}

bool ProgramLifetime::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Close)
        return false;
    // The close is decided only after every filter has seen it: look once it
    // is over.
    QTimer::singleShot(0, this, [this, watched = QPointer<QObject>(watched)] {
        // A close that was refused leaves the main window visible and so does not count.
        if (watched == m_mainWindow && !m_mainWindow->isVisible())
            m_mainWindowClosed = true;
        endIfDone();
    });
    return false;
}

void ProgramLifetime::endIfDone()
{
    const bool keptAlive =
        std::any_of(m_keepingAlive.cbegin(), m_keepingAlive.cend(),
                    [](const QPointer<QWidget> &window) { return window && window->isVisible(); });
    if (m_mainWindowClosed && !keptAlive)
        QCoreApplication::quit();
}
