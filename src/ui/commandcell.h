#pragma once

// A bordered cell that answers the pointer with colour, as the command and
// category cells of the system do: a press turns it cyan (unless it has no
// pressed colour), a movement over it gives it its hover colour (when it has
// one), and a movement over the window's free area gives it its resting
// colour again. What a press or
// click does is the window's business, through the signals of ClickableCell.

#include "ui/clickablecell.h"

#include <QColor>
#include <QList>

#include <optional>

class CommandCell : public ClickableCell
{
    Q_OBJECT
public:
    static inline const QColor kPressedColour{0, 255, 255};

    CommandCell(const QString &text, const QColor &restingColour, QWidget *parent = nullptr);

    // Nothing: the pointer moving over the cell leaves its colour alone.
    void setHoverColour(std::optional<QColor> colour) { m_hoverColour = colour; }
    // Nothing: a press leaves its colour alone.
    void setPressedColour(std::optional<QColor> colour) { m_pressedColour = colour; }

    QColor colour() const;
    void showResting();

private:
    void setColour(const QColor &colour);

    QColor m_restingColour;
    std::optional<QColor> m_hoverColour;
    std::optional<QColor> m_pressedColour = kPressedColour;
};

// Whenever the pointer moves over `area` itself (not over one of its
// children, which take their own moves), every cell of `cells` shows its
// resting colour again. `area` gets mouse tracking.
void restCellsOnFreeArea(QWidget *area, const QList<CommandCell *> &cells);
