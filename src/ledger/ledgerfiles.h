#pragma once

// The ledger's two kinds of file, both one record of quoted texts: an issue
// file per issue, named by the issue number, holding the 71 texts of the
// sheet in issueFields() order; and the odds file "data", holding the three
// odds. Every write replaces the whole file or, when it fails, leaves
// the previous one as it was.

#include "ledger/ledgerfield.h"
#include "ledger/ledgeroutcome.h"
#include "model/datafolder.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class LedgerSheet;

namespace LedgerFiles {

inline constexpr QStringView oddsFileName = u"data";
inline constexpr int kIssueFieldCount = 71;
inline constexpr int kOddsFieldCount = 3;

// The sheet fields an issue file holds, in file order.
std::span<const LedgerField> issueFields();
// Where a field stands in an issue file, counted from 0. Precondition: the
// field is one of issueFields().
qsizetype issueFieldIndex(LedgerField field);

// Whether a text names an issue: one or more ASCII digits.
bool isIssueNumber(QStringView text);

// The issue file an issue number names. Nothing unless the text is an issue
// number, so a pasted name never reaches the file system; the text is used
// unchanged ("012" and "12" are two issues).
std::optional<QString> issuePath(const QString &issue, const DataFolder &folder);

// The issue after an issue number, written with at least as many digits, so
// that a run typed with leading zeros goes on through its own files: "007"
// is followed by "008", "099" by "100", "999" by "1000".
QString nextIssue(QStringView issue);

// The issue file named by the sheet's issue, replaced with the sheet's texts. False, with
// the previous file untouched, when the name is not an issue number or the
// file cannot be written (a text holding a double quote cannot be).
bool writeIssue(const LedgerSheet &sheet, const DataFolder &folder);

// The sheet with the three odds of the odds file; unchanged when the file is
// missing or cannot be read in full.
LedgerSheet readOdds(const LedgerSheet &sheet, const DataFolder &folder);
bool writeOdds(const LedgerSheet &sheet, const DataFolder &folder);

// 保存: brings loss, gain and net result up to date when a special number has been
// entered, asks, and on Yes writes the issue file.
LedgerOutcome save(const LedgerSheet &sheet, const DataFolder &folder, const LedgerAsk &ask);

// 打开: asks, and on Yes reads the issue file named by the sheet's issue into the sheet and
// adds its net result to the running total. Any other answer, or a file that
// cannot be read, changes nothing.
LedgerOutcome open(const LedgerSheet &sheet, const DataFolder &folder, const LedgerAsk &ask);

} // namespace LedgerFiles
