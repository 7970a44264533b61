#pragma once

// The board's export and what the viewer makes of it. The export writes
// either "killtm" (the remaining signs, in sign-only mode) or "killxiao" (the
// remaining numbers and their count); the viewer tells the two apart by
// whether "killtm" exists, so the export always removes the other file first.

#include "model/datafolder.h"
#include "model/numbertables.h"

#include <QString>

#include <array>
#include <optional>

class BoardState;

namespace BoardExport {

// The file order: sign columns from 牛 to 鼠, each sign's numbers of the
// year ascending.
std::array<LottoNumber, kNumberCount> numberOrder(const NumberTables &tables);
const std::array<ZodiacSign, kSignCount> &signOrder();

// False when a file could not be removed, created or written.
bool write(const BoardState &board, const DataFolder &folder);

struct ViewerContent
{
    QString caption;
    // Nothing when the export could not be read back.
    std::optional<QString> text;
};
ViewerContent read(const DataFolder &folder);

// Removes both export files; one that is missing or cannot be deleted does
// not keep the other from going.
void removeFiles(const DataFolder &folder);

} // namespace BoardExport
