/*
 * Applies one step of the bottom band's running total to a copy of the sheet. It reads the running
 * issue's file, adds that file's net result to the running total, sets the verdict and amount, and
 * moves the running issue on. Any failure returns the sheet as given, with the failure box.
 */
#include "ledger/runningtotal.h"

#include "ledger/ledgerfiles.h"
#include "ledger/ledgersheet.h"
#include "ledger/ledgertexts.h"
#include "model/numbertext.h"
#include "model/recordfile.h"

#include <cmath>
#include <utility>

namespace RunningTotal {

LedgerOutcome addNextIssue(const LedgerSheet &sheet, const DataFolder &folder)
{
    using F = LedgerField;
    const auto failed = [&sheet] {
        return withBox({sheet, {}}, LedgerText::runningFailedTitle, LedgerText::runningFailed);
    };

    // Only the fields up to the net result need be there.
    const qsizetype netAt = LedgerFiles::issueFieldIndex(F::NetResult);
    const std::optional<QString> path = LedgerFiles::issuePath(sheet.text(F::RunningIssue), folder);
    const std::optional<QStringList> texts =
        path ? RecordFile::readTexts(*path, int(netAt) + 1) : std::nullopt;
    if (!texts)
        return failed();

    const std::optional<double> net = parseNumberText(texts->at(netAt));
    const std::optional<double> total = sheet.number(F::RunningTotal);
    if (!net || !total)
        return failed();

    // Work happens on a copy, so when setNumber refuses the sum, the sheet handed back by failed()
    // is untouched.
    LedgerSheet next = sheet;
    if (!next.setNumber(F::RunningTotal, *net + *total))
        return failed();
    next.setText(F::RunningIssue, LedgerFiles::nextIssue(sheet.text(F::RunningIssue)));
    // The verdict and amount come from the total as read back after writing, so they match the
    // text the sheet shows: a total of -120 gives the loss text and an amount of 120. A total that
    // does not read back counts as 0, which is even.
    const double shown = next.number(F::RunningTotal).value_or(0);
    next.setText(F::RunningVerdict, (shown < 0   ? LedgerText::runningLoss
                                     : shown > 0 ? LedgerText::runningWin
                                                 : LedgerText::runningEven)
                                        .toString());
    next.setNumber(F::RunningAmount, std::abs(shown));
    return {std::move(next), {}};
}

} // namespace RunningTotal
