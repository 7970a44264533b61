#pragma once

// A label that acts on mouse-button-down, as every cell of the system does:
// the press happens when the button goes down, not on release.

#include <QLabel>

class ClickableCell : public QLabel
{
    Q_OBJECT
public:
    explicit ClickableCell(const QString &text, QWidget *parent = nullptr);

Q_SIGNALS:
    void pressed(Qt::MouseButton button);
    // The pointer moved over the cell (only with mouse tracking on).
    void hovered();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
};
