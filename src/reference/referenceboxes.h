#pragma once

// The reference window's read-only boxes and their fixed texts: the wave
// and element block, the twelve clash pairs and the sign code listing. The
// parts with a rule (clash pairs, element cycles, sign codes) come from the
// number tables; the 2004 edition's number lists keep the reference's own
// order, another year's element lists are that year's members ascending.

#include "model/numbertables.h"

#include <QString>
#include <QStringView>

#include <array>

namespace ReferenceBoxes {

struct FixedBox
{
    QStringView objectName; // "Text9" .. "Text22"
    int row;                // 0: Text9; 1 and 2: the clash pairs; 3: Text22
    QString text;
};

inline constexpr int kFixedBoxCount = 14;

// Top to bottom, and within a row left to right.
std::array<FixedBox, kFixedBoxCount> fixedBoxes(const NumberTables &tables);

// "六合彩基本资料(2026年)"
QString title(const NumberTables &tables);

} // namespace ReferenceBoxes
