#pragma once

// 确定 of the bottom band: adds the net result of the issue named by Text50 to
// the running total (Label21), shows the total as a loss, a win or even
// (Label19, Label22) and moves Text50 on to the next issue. The sheet's own
// net result (Label20) is not touched, so a later 保存 cannot store another
// issue's result as this sheet's.

#include "ledger/ledgeroutcome.h"
#include "model/datafolder.h"

class LedgerSheet;

namespace RunningTotal {

// Nothing changes when the file cannot be read up to its net result, or a
// number involved does not convert.
LedgerOutcome addNextIssue(const LedgerSheet &sheet, const DataFolder &folder);

} // namespace RunningTotal
