#pragma once

// How the windows dress their controls beyond the style's defaults.

#include <QFont>
#include <QPalette>
#include <QStringList>

class QColor;
class QWidget;

// Gives one role of the widget's palette a colour and leaves the others as
// they are, inherited ones included.
void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour);

// `font` in the Song face (宋体, SimSun) where the machine has one, then in
// the first of `fallbacks` it has; elsewhere the font configuration picks its
// nearest match for `hint`. Size, weight and the rest stay as they were.
QFont songFont(QFont font, QFont::StyleHint hint, const QStringList &fallbacks = {});
