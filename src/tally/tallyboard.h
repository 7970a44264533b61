#pragma once

// The number tally. Its state is exactly what the window shows: 49 counter
// texts, the mode of the category cells and the stay-on-top box. Number
// presses and category clicks (the cells of tallycells.h) change counters by
// the step rule of countertext.h. The output (tallyoutput.h) groups the
// counter texts into thirteen files and reads them back as the result text;
// the tail and zodiac tallies (handtally.h) share only the step rule.

#include "model/numbertables.h"

#include <QString>
#include <Qt>

#include <array>

struct TallyCell;

// Indexed by number - 1.
using TallyCounters = std::array<QString, kNumberCount>;

class TallyBoard
{
public:
    // 统计 adds one per member, 撤消 takes one away.
    enum class Mode { Count, Undo };

    // The category cells' members come from the year's tables.
    explicit TallyBoard(const NumberTables &tables = NumberTables::edition());

    const NumberTables &tables() const { return m_tables; }

    // "Label7" for 07: the control that shows the counter of n.
    static QString counterName(LottoNumber n);

    const QString &counterText(LottoNumber n) const { return m_counters[n - kFirstNumber]; }
    const TallyCounters &counters() const { return m_counters; }

    // Right lowers, any other button raises; the mode plays no part.
    void pressNumber(LottoNumber n, Qt::MouseButton button);
    // Steps every member of the cell's category once, by the mode as it
    // stands when the click begins.
    void clickCell(const TallyCell &cell);
    // Every counter back to "0"; mode and stay-on-top stay.
    void clearAll();

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }
    bool stayOnTop() const { return m_stayOnTop; }
    void setStayOnTop(bool on) { m_stayOnTop = on; }

private:
    void step(LottoNumber n, int step);

    NumberTables m_tables;
    TallyCounters m_counters;
    Mode m_mode = Mode::Count;
    bool m_stayOnTop = false;
};
