#pragma once

// A label that acts on mouse-button-down, as every cell of the system does:
// the press happens when the button goes down, not on release. A cell that
// also needs a click (press and release on it) gets `clicked` as well.

#include <QLabel>

class ClickableCell : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableCell(const QString &text, QWidget *parent = nullptr);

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

private:
    Qt::MouseButtons m_pressedHere;
};
