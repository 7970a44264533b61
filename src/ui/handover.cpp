/*
 * Swaps one window for another, and shows the hidden one again from a filter on the shown window's
 * Close event.
 */
#include "ui/handover.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

class ReturnOnClose : public QObject
{
public:
    ReturnOnClose(QWidget *window, QWidget *hidden) : QObject(window), m_hidden(hidden) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close && m_hidden) {
            m_hidden->show();
            // Deleted after the first close, so later closes leave the hidden window alone.
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_hidden;
};

} // namespace

void showInstead(QWidget *window, QWidget *hidden)
{
    window->installEventFilter(new ReturnOnClose(window, hidden));
    window->show();
    hidden->hide();
}
