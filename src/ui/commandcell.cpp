/*
 * Colours a CommandCell through its palette's Window role. Its own pressed and hovered signals
 * switch it to the optional pressed and hover colours, and showResting brings back the resting
 * one. restCellsOnFreeArea puts a watcher on an area; whenever the pointer moves over bare space,
 * the watcher calls showResting on each cell that is still alive.
 */
#include "ui/commandcell.h"

#include "ui/appearance.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPointer>

namespace {

class FreeAreaWatcher : public QObject
{
public:
    FreeAreaWatcher(QWidget *area, const QList<CommandCell *> &cells) : QObject(area), m_area(area)
    {
        // QPointer lets a cell deleted before the area be skipped rather than reached.
        for (CommandCell *cell : cells)
            m_cells.append(cell);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_area && event->type() == QEvent::MouseMove &&
            isBare(static_cast<QMouseEvent *>(event)->position().toPoint())) {
            for (const QPointer<CommandCell> &cell : std::as_const(m_cells)) {
                if (cell)
                    cell->showResting();
            }
        }
        return false;
    }

private:
    // A move that a control passed on (a check box, a text box's viewport)
    // is not one over the bare area; one over a plain container or a rule is.
    bool isBare(const QPoint &pos) const
    {
        for (const QWidget *w = m_area->childAt(pos); w && w != m_area; w = w->parentWidget()) {
            // The class must match exactly, so any subclass of QWidget or QFrame, a label or a
            // cell included, counts as a control.
            if (w->metaObject() != &QWidget::staticMetaObject &&
                w->metaObject() != &QFrame::staticMetaObject)
                return false;
        }
        return true;
    }

    QWidget *m_area;
    QList<QPointer<CommandCell>> m_cells;
};

} // namespace

CommandCell::CommandCell(const QString &text, const QColor &restingColour, QWidget *parent)
    : ClickableCell(text, parent), m_restingColour(restingColour)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // Tracking lets moves made without a pressed button reach the cell and emit hovered.
    setMouseTracking(true);
    setColour(m_restingColour);
    connect(this, &ClickableCell::pressed, this, [this] {
        if (m_pressedColour)
            setColour(*m_pressedColour);
    });
    connect(this, &ClickableCell::hovered, this, [this] {
        if (m_hoverColour)
            setColour(*m_hoverColour);
    });
}

QColor CommandCell::colour() const
{
    return palette().color(QPalette::Window);
}

void CommandCell::showResting()
{
    setColour(m_restingColour);
}

void CommandCell::setColour(const QColor &colour)
{
    // An unchanged colour leaves the palette alone during a run of hover moves.
    if (colour == this->colour())
        return;
    ::setColour(this, QPalette::Window, colour);
}

void restCellsOnFreeArea(QWidget *area, const QList<CommandCell *> &cells)
{
    area->setMouseTracking(true);
    area->installEventFilter(new FreeAreaWatcher(area, cells));
}
