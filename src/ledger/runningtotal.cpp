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
    const qsizetype netAt = LedgerFiles::issueFieldIndex(F::Label20);
    const std::optional<QString> path = LedgerFiles::issuePath(sheet.text(F::Text50), folder);
    const std::optional<QStringList> texts =
        path ? RecordFile::readTexts(*path, int(netAt) + 1) : std::nullopt;
    if (!texts)
        return failed();

    const std::optional<double> net = parseNumberText(texts->at(netAt));
    const std::optional<double> total = sheet.number(F::Label21);
    if (!net || !total)
        return failed();

    LedgerSheet next = sheet;
    if (!next.setNumber(F::Label21, *net + *total))
        return failed();
    next.setText(F::Text50, LedgerFiles::nextIssue(sheet.text(F::Text50)));
    const double shown = next.number(F::Label21).value_or(0);
    next.setText(F::Label19, (shown < 0   ? LedgerText::runningLoss
                              : shown > 0 ? LedgerText::runningWin
                                          : LedgerText::runningEven)
                                 .toString());
    next.setNumber(F::Label22, std::abs(shown));
    return {std::move(next), {}};
}

} // namespace RunningTotal
