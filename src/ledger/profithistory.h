#pragma once

// The saved issues seen together, for the profit-and-loss chart: every issue
// file of the data folder that reads back in full, in the order of the issue
// numbers, with its stake, its net result and the running total after it.
// Listing and reading are two steps so that a window can list on the GUI
// thread, see how many files there are and read them on another; both only
// read, and neither keeps anything between calls.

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

    friend bool operator==(const IssueResult &, const IssueResult &) = default;
};

struct ProfitHistory
{
    QList<IssueResult> issues;
    // Issue files left out: fewer fields than a sheet, bytes that are no
    // GBK text, a stake or net result that is not a number, or one so large
    // that a total would no longer be a number.
    int unreadable = 0;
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

// Reads the named issue files in the order given.
ProfitHistory read(const DataFolder &folder, const QStringList &names);

// The line under the chart: issues, total stake, total net result, the best
// and the worst issue, and how many files could not be read when any.
QString summaryLine(const ProfitHistory &history);

// What hovering an issue's bar shows.
QString issueDetails(const IssueResult &result);

} // namespace ProfitHistoryFiles
