#pragma once

class QWidget;

// Keeps a top-level window above every window that is not itself kept on top,
// or returns it to the normal order, without moving, resizing or hiding it.
void setKeptOnTop(QWidget *window, bool onTop);
bool isKeptOnTop(const QWidget *window);

// Brings a window that is open already before the player again: restored if
// minimised, on top of its siblings, and active, keeping its other states
// (maximised, full screen).
void bringToFront(QWidget *window);
