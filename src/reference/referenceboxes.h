#pragma once

// The reference window's read-only boxes and their fixed texts: the wave
// and element block, the twelve clash pairs and the sign code listing. The
// parts with a rule (clash pairs, element cycles, sign codes) come from the
// number tables; the number lists keep the reference's own order.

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
const std::array<FixedBox, kFixedBoxCount> &fixedBoxes();

} // namespace ReferenceBoxes
