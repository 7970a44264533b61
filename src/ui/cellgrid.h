#pragma once

// The keyboard's way into a window's cells. The cells make one stop of the
// window's Tab chain: Tab reaches the grid at the cell focused last (at
// first the first cell), and the next Tab, or Shift+Tab, leaves it. Inside,
// an arrow key moves to the nearest cell in its direction by the cells'
// places on screen, so the moves follow the cells wherever the layout puts
// them, and two digits typed one after the other move to the cell of that
// number. What a key does to the focused cell itself is the cell's own
// business (ClickableCell).
//
// The cells keep Qt::NoFocus, which a mouse press leaves alone: a label with
// any other focus policy lays its text out through a text document, a pixel
// apart from its neighbours. Their stop in the chain is a small stand-in
// made with the grid; so make the grid just before the cells and the cells
// one after the other, with no control that takes focus among them.

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class ClickableCell;
class QKeyEvent;
class QWidget;

class CellGrid : public QObject
{
public:
    // The window opens with focus on itself rather than on a control, so that
    // no cell is focused, and none shows the focus frame, until the keyboard
    // moves into the grid.
    explicit CellGrid(QWidget *window);

    // `digits` are the two digits that lead to the cell ("07"); none for a
    // cell without a number.
    void add(ClickableCell *cell, const QString &digits = {});

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void enter();
    bool handleKey(ClickableCell *cell, QKeyEvent *event);
    void leaveBackwards(ClickableCell *cell, QKeyEvent *event);
    ClickableCell *neighbour(const ClickableCell *from, int key) const;

    QWidget *m_window;
    QWidget *m_stop;
    QList<ClickableCell *> m_cells;
    QHash<QString, ClickableCell *> m_byDigits;
    ClickableCell *m_current = nullptr;
    // The first of two digits, until the second comes.
    QString m_typed;
    bool m_leaving = false;
};
