#pragma once

// The 54 category cells of the number tally: one row each, in layout order
// (rows A to D, left to right), driving one rule (TallyBoard::clickCell).
// The window builds the cells from this table, names each by objectName and
// colours it by its hover kind; the other names of the window, the colours
// it paints with and the grid of number cells stand here too, so that the
// window holds no table of its own.

#include "model/numbertables.h"

#include <QStringView>

#include <array>
#include <span>

// What a cell's background becomes when the pointer moves over it.
enum class TallyHover {
    None,         // stays as it is until the pointer crosses the bare window
    WindowColour, // the system's window background colour
    White         // 单 alone
};

struct TallyCell
{
    int row; // 0 for row A .. 3 for row D
    QStringView objectName;
    QStringView caption;
    NumberCategory category;
    TallyHover hover;
};

// In layout order.
std::span<const TallyCell> tallyCells();

// The number grid, row by row; each column holds numbers twelve apart and 49
// stands alone in a 13th column at the end of the first row.
constexpr int kTallyGridRows = 4;
constexpr int kTallyGridColumns = 12;
std::array<std::array<LottoNumber, kTallyGridColumns>, kTallyGridRows>
tallyGrid(const NumberTables &tables);

// Object names of the other controls; the counter of number n is "Label" + n
// (counterName in tallyboard.h), its number cell "number" + the two-digit
// number ("number07"), since the names Label1 .. Label49 are the counters'.
namespace TallyControl {
inline constexpr QStringView numberCellLead = u"number";
inline constexpr QStringView countMode = u"Option1";
inline constexpr QStringView undoMode = u"Option2";
inline constexpr QStringView stayOnTop = u"mnustayontop2";
inline constexpr QStringView clearAll = u"Label98";
inline constexpr QStringView output = u"Label99";
// Both command cells turn to the window colour under the pointer.
inline constexpr TallyHover commandHover = TallyHover::WindowColour;
} // namespace TallyControl

// As 0xRRGGBB, which QColor takes as it stands.
namespace TallyColour {
inline constexpr unsigned int background = 0xC0C0FF;  // light blue: windows and cells at rest
inline constexpr unsigned int pressed = 0x00FFFF;     // cyan: a pressed category or command cell
inline constexpr unsigned int white = 0xFFFFFF;       // 单 under the pointer, Form10's cells
inline constexpr unsigned int lowCounter = 0x804000;  // brown: counters of 01 .. 36
inline constexpr unsigned int highCounter = 0x800000; // dark red: counters of 37 .. 49
inline constexpr LottoNumber firstHighCounter = 37;
} // namespace TallyColour
