#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window's frame goes so that the frame is centred in `screen`:
// each free width and height halved, rounded down.
QPoint centredFramePosition(const QRect &screen, const QSize &frame);

// Centres the window, frame included, on its screen. The frame's size is
// known only once the window manager has framed the window, so the window is
// centred again, once, when its frame first turns out to differ from the one
// it was centred with.
void centreOnScreen(QWidget *window);
