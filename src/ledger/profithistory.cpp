/*
 * Turns the data folder's issue files into a ProfitHistory and into the texts shown with one.
 * issueNames lists the folder and orders the names with issueBefore, and holdsAtLeast counts only
 * until it has enough. read opens each named file, leaves out the ones it cannot use, and builds
 * the totals, running totals and best and worst indexes as it goes. summaryLine, bookSummaryLine
 * and issueDetails only format a finished history or one of its issues.
 */
#include "ledger/profithistory.h"

#include "ledger/ledgerfiles.h"
#include "ledger/ledgertexts.h"
#include "model/numbertext.h"
#include "model/recordfile.h"

#include <QDir>
#include <QDirIterator>

#include <algorithm>
#include <cmath>

namespace ProfitHistoryFiles {

namespace {

namespace T = LedgerText;

// Every plain file, hidden or not: what makes an issue file is its name.
constexpr QDir::Filters kFilesOnly = QDir::Files | QDir::Hidden | QDir::System;

} // namespace

// Compares the numbers two digit strings stand for, however long they are.
bool issueBefore(const QString &a, const QString &b)
{
    // Leading zeros are stripped, but the last character is always kept, so "000" becomes "0" and
    // never an empty view.
    const auto digits = [](const QString &name) {
        QStringView view(name);
        while (view.size() > 1 && view.front() == u'0')
            view = view.sliced(1);
        return view;
    };
    const QStringView x = digits(a);
    const QStringView y = digits(b);
    // For digit-only names, a longer stripped string is the larger number, so length decides
    // before any character compares: "12" against "9" gives lengths 2 and 1, so "9" comes first.
    if (x.size() != y.size())
        return x.size() < y.size();
    if (const int order = x.compare(y); order != 0)
        return order < 0;
    // Equal numbers fall back to the raw length, so "12" sorts before "012"; identical names give
    // false both ways, as a strict order for std::sort must.
    return a.size() < b.size();
}

namespace {

// A net result as the player reads it: "+395", "-120", "0".
QString signedAmount(double value)
{
    // Only a positive value gets a '+' put in front; a negative one is left to formatNumber, and
    // zero shows with no sign.
    return value > 0 ? u'+' + formatNumber(value) : formatNumber(value);
}

} // namespace

QStringList issueNames(const DataFolder &folder)
{
    // Sorted here, by number; the folder's own order by name would be wasted.
    QStringList names = QDir(folder.root()).entryList(kFilesOnly, QDir::NoSort);
    // Non-issue names are dropped before sorting, so issueBefore only ever compares issue numbers.
    names.removeIf([](const QString &name) { return !LedgerFiles::isIssueNumber(name); });
    std::sort(names.begin(), names.end(), issueBefore);
    return names;
}

bool holdsAtLeast(const DataFolder &folder, qsizetype count)
{
    // The folder is walked lazily, and the walk stops as soon as `count` matches are seen, so a
    // huge folder is never listed in full; with a count of 0 the loop never runs and the answer is
    // true.
    QDirIterator entries(folder.root(), kFilesOnly);
    qsizetype found = 0;
    while (found < count && entries.hasNext()) {
        entries.next();
        if (LedgerFiles::isIssueNumber(entries.fileName()))
            ++found;
    }
    return found >= count;
}

ProfitHistory read(const DataFolder &folder, const QStringList &names)
{
    // The field positions are looked up once, on the first call; C++ makes this static
    // initialisation thread-safe, which matters because read may run off the GUI thread.
    static const qsizetype specialAt = LedgerFiles::issueFieldIndex(LedgerField::DrawnSpecial);
    static const qsizetype stakeAt = LedgerFiles::issueFieldIndex(LedgerField::TotalStake);
    static const qsizetype payoutAt = LedgerFiles::issueFieldIndex(LedgerField::TotalPayout);
    static const qsizetype netAt = LedgerFiles::issueFieldIndex(LedgerField::NetResult);

    ProfitHistory history;
    history.issues.reserve(names.size());
    const QDir dir(folder.root());
    for (const QString &name : names) {
        const std::optional<QStringList> texts =
            RecordFile::readTexts(dir.filePath(name), LedgerFiles::kIssueFieldCount);
        const std::optional<double> stake =
            texts ? parseNumberText(texts->at(stakeAt)) : std::nullopt;
        const std::optional<double> net = texts ? parseNumberText(texts->at(netAt)) : std::nullopt;
        // A sheet whose figures the totals cannot take in is as unusable
        // as one that does not convert.
        const double totalStake = stake ? history.totalStake + *stake : 0;
        const double totalNet = net ? history.totalNet + *net : 0;
        if (!stake || !net || !std::isfinite(totalStake) || !std::isfinite(totalNet)) {
            history.unreadable.append(name);
            continue;
        }
        history.totalStake = totalStake;
        history.totalNet = totalNet;
        // The payout is parsed but never checked, so an issue whose payout does not convert is
        // kept, with no payout; runningTotal is the net total after this issue.
        history.issues.append({name, *stake, *net, totalNet, texts->at(specialAt),
                               parseNumberText(texts->at(payoutAt))});

        const qsizetype at = history.issues.size() - 1;
        // at is the index of the issue just appended. The first issue read sets both best and
        // worst, and a later one replaces them only on a strictly greater or smaller net result.
        if (!history.best || *net > history.issues.at(*history.best).net)
            history.best = at;
        if (!history.worst || *net < history.issues.at(*history.worst).net)
            history.worst = at;
    }
    return history;
}

namespace {

// The line's pieces: the totals first, `middle` after them, and the count of
// files that could not be read at the end.
QString summaryWith(const ProfitHistory &history, const QStringList &middle)
{
    // The three totals are always there: an empty history still gives a line with zero issues and
    // zero totals.
    QStringList parts = {
        T::chartIssueCount.toString().arg(history.issues.size()),
        T::chartStakeTotal.toString().arg(formatNumber(history.totalStake)),
        T::chartNetTotal.toString().arg(signedAmount(history.totalNet)),
    };
    parts.append(middle);
    if (!history.unreadable.isEmpty())
        parts.append(T::chartUnreadable.toString().arg(history.unreadable.size()));
    return parts.join(T::chartSeparator);
}

} // namespace

QString summaryLine(const ProfitHistory &history)
{
    QStringList middle;
    // read sets best and worst together, so with no issues both are skipped and only the totals
    // and the unreadable count remain.
    if (history.best) {
        const IssueResult &best = history.issues.at(*history.best);
        middle.append(T::chartBest.toString().arg(best.issue, signedAmount(best.net)));
    }
    if (history.worst) {
        const IssueResult &worst = history.issues.at(*history.worst);
        middle.append(T::chartWorst.toString().arg(worst.issue, signedAmount(worst.net)));
    }
    return summaryWith(history, middle);
}

QString bookSummaryLine(const ProfitHistory &history)
{
    // count takes a test on the net result and returns how many issues pass it; a net of exactly 0
    // passes neither test below.
    const auto count = [&history](auto kept) {
        return std::count_if(history.issues.cbegin(), history.issues.cend(),
                             [kept](const IssueResult &r) { return kept(r.net); });
    };
    const auto wins = count([](double net) { return net > 0; });
    const auto losses = count([](double net) { return net < 0; });
    return summaryWith(history,
                       {T::bookWins.toString().arg(wins), T::bookLosses.toString().arg(losses)});
}

QString issueDetails(const IssueResult &result)
{
    // Four lines in a fixed order: issue, stake, net and running total; the net and the running
    // total carry a '+' when they are positive.
    return QStringList{T::chartTipIssue.toString().arg(result.issue),
                       T::chartTipStake.toString().arg(formatNumber(result.stake)),
                       T::chartTipNet.toString().arg(signedAmount(result.net)),
                       T::chartTipTotal.toString().arg(signedAmount(result.runningTotal))}
        .join(u'\n');
}

} // namespace ProfitHistoryFiles
