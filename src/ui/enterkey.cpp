/*
 * Installs a filter on the window that turns each Return or keypad Enter key press into a click of
 * the given button and consumes the key.
 */
#include "ui/enterkey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>

namespace {

class EnterClicks : public QObject
{
public:
    EnterClicks(QWidget *window, QAbstractButton *button) : QObject(window), m_button(button) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        // Once the button is gone, every key passes through untouched.
        if (event->type() != QEvent::KeyPress || !m_button)
            return false;
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        m_button->click();
        return true;
    }

private:
    QPointer<QAbstractButton> m_button;
};

} // namespace

void clickOnEnter(QWidget *window, QAbstractButton *button)
{
    window->installEventFilter(new EnterClicks(window, button));
}
