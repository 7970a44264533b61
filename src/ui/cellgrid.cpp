#include "ui/cellgrid.h"

#include "ui/clickablecell.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <functional>
#include <limits>
#include <utility>

namespace {

// The grid's stop in the Tab chain: it takes the focus from Tab and hands
// it on to the grid's cell.
class GridStop : public QWidget
{
public:
    GridStop(QWidget *window, std::function<void()> reached)
        : QWidget(window), m_reached(std::move(reached))
    {
        setObjectName(QStringLiteral("cellGridStop"));
        setFocusPolicy(Qt::TabFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        resize(0, 0);
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        QWidget::focusInEvent(event);
        // Only once Qt has finished giving the focus here, so that a screen
        // reader hears of the cell last.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    m_reached();
            },
            Qt::QueuedConnection);
    }

private:
    std::function<void()> m_reached;
};

bool isArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

bool isBacktab(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Backtab ||
           (event.key() == Qt::Key_Tab && event.modifiers().testFlag(Qt::ShiftModifier));
}

} // namespace

CellGrid::CellGrid(QWidget *window)
    : QObject(window), m_window(window), m_stop(new GridStop(window, [this] { enter(); }))
{
    m_window->setFocus();
}

void CellGrid::add(ClickableCell *cell, const QString &digits)
{
    m_cells.append(cell);
    if (!digits.isEmpty())
        m_byDigits.insert(digits, cell);
    cell->installEventFilter(this);
}

void CellGrid::enter()
{
    ClickableCell *cell = m_current ? m_current : m_cells.value(0);
    if (cell)
        cell->setFocus(Qt::TabFocusReason);
}

bool CellGrid::eventFilter(QObject *watched, QEvent *event)
{
    auto *cell = static_cast<ClickableCell *>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        m_current = cell;
        break;
    case QEvent::FocusOut:
        m_typed.clear();
        break;
    case QEvent::KeyPress:
        return !m_leaving && handleKey(cell, static_cast<QKeyEvent *>(event));
    default:
        break;
    }
    return false;
}

bool CellGrid::handleKey(ClickableCell *cell, QKeyEvent *event)
{
    if (isBacktab(*event)) {
        m_typed.clear();
        leaveBackwards(cell, event);
        return true;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        m_typed.clear();
        return false;
    }
    ClickableCell *target = nullptr;
    if (isArrow(event->key())) {
        m_typed.clear();
        target = neighbour(cell, event->key());
    } else if (event->text().size() == 1 && event->text().front().isDigit()) {
        if (m_typed.isEmpty()) {
            m_typed = event->text();
            return true;
        }
        target = m_byDigits.value(std::exchange(m_typed, {}) + event->text());
    } else {
        m_typed.clear();
        return false;
    }
    if (target) {
        // A move by the keyboard shows the focus frame, as a Tab does.
        m_window->setAttribute(Qt::WA_KeyboardFocusChange);
        target->setFocus(Qt::OtherFocusReason);
    }
    return true;
}

// Shift+Tab as Qt takes it, but past the grid's own stop, which stands just
// before the cells.
void CellGrid::leaveBackwards(ClickableCell *cell, QKeyEvent *event)
{
    m_leaving = true;
    m_stop->setFocusPolicy(Qt::NoFocus);
    QCoreApplication::sendEvent(cell, event);
    m_stop->setFocusPolicy(Qt::TabFocus);
    m_leaving = false;
}

// The nearest cell in the key's direction among those that share a row with
// `from` (Left, Right) or a column (Up, Down); the nearer to its line wins
// between two as near. None at the edge of the grid.
ClickableCell *CellGrid::neighbour(const ClickableCell *from, int key) const
{
    const auto placeOf = [this](const QWidget *w) {
        return QRect(w->mapTo(m_window, QPoint(0, 0)), w->size());
    };
    const QRect here = placeOf(from);
    const bool across = key == Qt::Key_Left || key == Qt::Key_Right;
    const int sign = key == Qt::Key_Right || key == Qt::Key_Down ? 1 : -1;

    ClickableCell *best = nullptr;
    std::pair<int, int> bestDistance{std::numeric_limits<int>::max(), 0};
    for (ClickableCell *cell : m_cells) {
        if (cell == from || !cell->isVisible())
            continue;
        const QRect there = placeOf(cell);
        const bool inLine = across ? there.top() <= here.bottom() && here.top() <= there.bottom()
                                   : there.left() <= here.right() && here.left() <= there.right();
        const QPoint offset = there.center() - here.center();
        const int ahead = sign * (across ? offset.x() : offset.y());
        if (!inLine || ahead <= 0)
            continue;
        const std::pair<int, int> distance{ahead, qAbs(across ? offset.y() : offset.x())};
        if (distance < bestDistance) {
            best = cell;
            bestDistance = distance;
        }
    }
    return best;
}
