#include "ui/commandcell.h"

#include <QFrame>
#include <QMouseEvent>
#include <QPointer>

namespace {

class FreeAreaWatcher : public QObject
{
public:
    FreeAreaWatcher(QWidget *area, const QList<CommandCell *> &cells) : QObject(area), m_area(area)
    {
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
    // A move that a control passed on (a check box, a text) is not one over
    // the bare area; one over a plain container or a rule is.
    bool isBare(const QPoint &pos) const
    {
        const QWidget *child = m_area->childAt(pos);
        return !child || child->metaObject() == &QWidget::staticMetaObject ||
               child->metaObject() == &QFrame::staticMetaObject;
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
    setMouseTracking(true);
    setColour(m_restingColour);
    connect(this, &ClickableCell::pressed, this, [this] { setColour(kPressedColour); });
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
    if (colour == this->colour())
        return;
    QPalette p = palette();
    p.setColor(QPalette::Window, colour);
    setPalette(p);
}

void restCellsOnFreeArea(QWidget *area, const QList<CommandCell *> &cells)
{
    area->setMouseTracking(true);
    area->installEventFilter(new FreeAreaWatcher(area, cells));
}
