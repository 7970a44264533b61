/*
 * Implements the counter step: the button gives plus or minus one, and stepped rewrites the text.
 */
#include "tally/countertext.h"

#include "model/numbertext.h"

namespace CounterText {

int stepOf(Qt::MouseButton button)
{
    return button == Qt::RightButton ? -1 : 1;
}

QString stepped(const QString &text, int step)
{
    return formatNumber(parseNumberText(text).value_or(0) + step);
}

} // namespace CounterText
