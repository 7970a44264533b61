#include "ui/clickablecell.h"

#include "ui/cellaccessible.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include <optional>

namespace {

// The button a key stands for; none for any other key, and for a key held
// with Ctrl, Alt or Meta, which belongs to the shortcuts.
std::optional<Qt::MouseButton> buttonOf(const QKeyEvent &event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Qt::LeftButton;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        return Qt::RightButton;
    default:
        return std::nullopt;
    }
}

} // namespace

ClickableCell::ClickableCell(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    installCellAccessibility();
}

void ClickableCell::press(Qt::MouseButton button)
{
    // What a press sets off may close the window and with it the cell.
    const QPointer<ClickableCell> alive(this);
    Q_EMIT pressed(button);
    if (alive)
        Q_EMIT clicked(button);
}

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

void ClickableCell::keyPressEvent(QKeyEvent *event)
{
    const std::optional<Qt::MouseButton> button = buttonOf(*event);
    if (!button) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key is one press, as a held mouse button is.
    if (!event->isAutoRepeat())
        press(*button);
}

// Not QLabel's: it would set up its machinery for selecting text, which then
// lays the text out a pixel lower for good. The cell only repaints, to show
// or drop the focus frame.
void ClickableCell::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
}

void ClickableCell::focusOutEvent(QFocusEvent *event)
{
    QFrame::focusOutEvent(event);
}

void ClickableCell::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // The style's focus frame just inside the cell's border. Only the frame's
    // own line is painted: some styles tint the inside as well, and the
    // cell's colours must stay as they are.
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const int inset = frameWidth() + 1;
    option.rect = rect().adjusted(inset, inset, -inset, -inset);
    option.backgroundColor = palette().color(backgroundRole());
    QStylePainter painter(this);
    painter.setClipRegion(QRegion(option.rect).subtracted(option.rect.adjusted(1, 1, -1, -1)));
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
