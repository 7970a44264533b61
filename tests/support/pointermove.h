#pragma once

// The pointer moved over a widget with no button held: how a window learns
// which cell, control or bare area the pointer rests on.

#include <QApplication>
#include <QMouseEvent>
#include <QPointF>
#include <QWidget>

inline void moveOver(QWidget *widget, QPointF at = QPointF(2, 2))
{
    QMouseEvent move(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}
