#pragma once

class QWidget;

// Shows `window` and hides `hidden` until `window` closes; `hidden` is shown
// again as the close begins, so that the player is never left without a
// window. `hidden` keeps everything it shows while hidden. Works when
// `hidden` is already hidden (a window handing on to the next during a
// longer hand-over) and when it is gone by then.
void showInstead(QWidget *window, QWidget *hidden);
