#pragma once

// A win and a loss look the same wherever the ledger's issues are shown
// together: the chart's bars and the book's figures.

#include <QColor>

inline const QColor kWinColour(0x2e, 0x9d, 0x4a);
inline const QColor kLossColour(0xd9, 0x3b, 0x32);
