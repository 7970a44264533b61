#pragma once

class QAbstractButton;
class QWidget;

// Return and keypad Enter that reach `window` (its boxes leave them to it)
// click `button`, the window's command for Enter.
void clickOnEnter(QWidget *window, QAbstractButton *button);
