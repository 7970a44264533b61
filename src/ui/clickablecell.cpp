#include "ui/clickablecell.h"

#include <QMouseEvent>

ClickableCell::ClickableCell(const QString &text, QWidget *parent) : QLabel(text, parent) {}

void ClickableCell::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_pressedHere |= event->button();
    Q_EMIT pressed(event->button());
}

void ClickableCell::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    const bool wasPressed = m_pressedHere.testFlag(event->button());
    m_pressedHere &= ~event->button();
    if (wasPressed && rect().contains(event->position().toPoint()))
        Q_EMIT clicked(event->button());
}

void ClickableCell::mouseMoveEvent(QMouseEvent *event)
{
    // Taken here so that a move over a cell never counts as a move over the
    // window's free area.
    event->accept();
    Q_EMIT hovered();
}
