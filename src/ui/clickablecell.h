#pragma once

// A label that acts on mouse-button-down, as every cell of the system does:
// the press happens when the button goes down, not on release. A cell that
// also needs a click (press and release on it) gets `clicked` as well.
//
// The keyboard and screen readers press a cell too: Space and Enter as the
// left button, Delete and Backspace as the right one, and a screen reader's
// press action as the left (cellaccessible.h). Each is a press followed by a
// click, as a mouse button going down and up over the cell. The keyboard
// reaches a cell through its window's CellGrid (cellgrid.h); a focused cell
// shows the style's focus frame over its own colours.

#include <QLabel>

class ClickableCell : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableCell(const QString &text, QWidget *parent = nullptr);

    // What a mouse button going down and up over the cell does.
    void press(Qt::MouseButton button);

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    // A button went down and came up again over the cell.
    void clicked(Qt::MouseButton button);
    // The pointer moved over the cell (only with mouse tracking on).
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::MouseButtons m_pressedHere;
};
