/*
 * Palette and font helpers that edit a copy and then apply it to the widget or return it.
 */
#include "ui/appearance.h"

#include <QColor>
#include <QWidget>

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QFont songFont(QFont font, QFont::StyleHint hint, const QStringList &fallbacks)
{
    // Both Song names come before any fallback, so the fallbacks are tried only after them.
    font.setFamilies(QStringList{QStringLiteral("宋体"), QStringLiteral("SimSun")} + fallbacks);
    font.setStyleHint(hint);
    return font;
}
