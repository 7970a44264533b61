#pragma once

// The sheet's two calculations. Each reads the texts it needs and writes its
// results back as text, one step after the other; at the first text that does
// not convert, or a result that would not be a finite number, it stops with
// its box: what the earlier steps wrote stays, the later fields keep their
// texts.

#include "ledger/ledgeroutcome.h"

class LedgerSheet;

namespace Settlement {

// 计算: the stake on numbers and the total stake.
LedgerOutcome calculate(const LedgerSheet &sheet);

// 特码盈亏: the totals, then the payouts against the drawn special number
// and what either side owes.
LedgerOutcome settle(const LedgerSheet &sheet);

// Loss, gain and net result from the total payout and the total stake, all
// three or none: false, with the sheet unchanged, when either does not
// convert.
bool balance(LedgerSheet &sheet);

} // namespace Settlement
