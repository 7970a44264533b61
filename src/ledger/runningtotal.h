#pragma once

// 确定 of the bottom band: adds the net result of the running issue's file to
// the running total, shows the total as a loss, a win or even with its
// amount, and moves on to the next issue. The sheet's own net result is not
// touched, so a later 保存 cannot store another issue's result as this
// sheet's.

#include "ledger/ledgeroutcome.h"
#include "model/datafolder.h"

class LedgerSheet;

namespace RunningTotal {

// Nothing changes when the file cannot be read up to its net result, or a
// number involved does not convert.
LedgerOutcome addNextIssue(const LedgerSheet &sheet, const DataFolder &folder);

} // namespace RunningTotal
