#pragma once

// How the windows dress their controls beyond the style's defaults.

#include <QPalette>

class QColor;
class QWidget;

// Gives one role of the widget's palette a colour and leaves the others as
// they are, inherited ones included.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);
