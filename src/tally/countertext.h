#pragma once

// The one rule by which every counter of the tallies changes: the shown text
// is read as a number, one is added or taken away, and the result is shown
// again in the general decimal form ("0", "7", "-1"). The text is the only
// copy of the value; there are no bounds.

#include <QString>
#include <Qt>

namespace CounterText {

// -1 for the right button, +1 for any other: a press lowers or raises.
int stepOf(Qt::MouseButton button);

// A text that is not a number counts as 0; counters are labels, never typed.
QString stepped(const QString &text, int step);

} // namespace CounterText
