#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Ends the program when the main window has closed and no window that stands
// beside it is still open; closing any other window never ends it. Qt's own
// rule (quit when the last visible window closes) cannot tell a main window
// hidden behind another from a closed one, so it is turned off.
class ProgramLifetime : public QObject
{
public:
    explicit ProgramLifetime(QWidget *mainWindow);

    // A window that keeps the program running, after the main window has
    // closed, until it closes too.
    void keepRunningWhileOpen(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void endIfDone();

    QWidget *m_mainWindow;
    bool m_mainWindowClosed = false;
    QList<QPointer<QWidget>> m_keepingAlive;
};
