#pragma once

// The saved issues seen together, for the profit-and-loss chart and the
// ledger book: every issue file of the data folder that reads back in full,
// in the order of the issue numbers, with its special number, stake, payout,
// net result and the running total after it. Counting, listing and reading
// are separate steps so that a window can tell a few files from many on the
// GUI thread and list and read many on another (IssueHistoryReader); all
// only read, and none keeps anything between calls.

#include "model/datafolder.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct IssueResult
{
    QString issue; // the file name, as saved ("012" stays "012")
    double stake = 0;
    double net = 0;
    double runningTotal = 0; // this issue's net result included
    QString special = {};    // the special number's text, as saved
    // What the sheet paid in all; nothing when the file's text is no number,
    // which does not keep the issue out as a stake or net result would.
    std::optional<double> payout = {};

    friend bool operator==(const IssueResult &, const IssueResult &) = default;
};

struct ProfitHistory
{
    QList<IssueResult> issues;
    // The names of the issue files left out, in the order read: fewer
    // fields than a sheet, bytes that are no GBK text, a stake or net result
    // that is not a number, or one so large that a total would no longer be
    // a number.
    QStringList unreadable;
    double totalStake = 0;
    double totalNet = 0;
    // Indexes into issues, nothing when there is none; of two issues with
    // the same net result the earlier one counts.
    std::optional<qsizetype> best;
    std::optional<qsizetype> worst;
};

namespace ProfitHistoryFiles {

// The names in the folder that are issue numbers (ASCII digits only), in
// ascending numeric order; names of one number ("12", "012") by length, so
// the one without leading zeros comes first. Empty for a missing folder.
QStringList issueNames(const DataFolder &folder);

// Whether the folder holds `count` issue files or more; looks no further
// than that, so that a window can tell a few files from many at once.
bool holdsAtLeast(const DataFolder &folder, qsizetype count);

// Whether issue `a` comes before issue `b` in that order.
bool issueBefore(const QString &a, const QString &b);

// Reads the named issue files in the order given.
ProfitHistory read(const DataFolder &folder, const QStringList &names);

// The line under the chart: issues, total stake, total net result, the best
// and the worst issue, and how many files could not be read when any.
QString summaryLine(const ProfitHistory &history);
// The line under the ledger book: the same totals, the number of issues won
// and lost (an even one is neither), and how many files could not be read.
QString bookSummaryLine(const ProfitHistory &history);

// What hovering an issue's bar shows.
QString issueDetails(const IssueResult &result);

} // namespace ProfitHistoryFiles
