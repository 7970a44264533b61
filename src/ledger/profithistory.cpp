#include "ledger/profithistory.h"

#include "ledger/ledgerfiles.h"
#include "ledger/ledgertexts.h"
#include "model/numbertext.h"
#include "model/recordfile.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace ProfitHistoryFiles {

namespace {

namespace T = LedgerText;

// Compares the numbers two digit strings stand for, however long they are.
bool numericallyBefore(const QString &a, const QString &b)
{
    const auto digits = [](const QString &name) {
        QStringView view(name);
        while (view.size() > 1 && view.front() == u'0')
            view = view.sliced(1);
        return view;
    };
    const QStringView x = digits(a);
    const QStringView y = digits(b);
    if (x.size() != y.size())
        return x.size() < y.size();
    if (const int order = x.compare(y); order != 0)
        return order < 0;
    return a.size() < b.size();
}

// A net result as the player reads it: "+395", "-120", "0".
QString signedAmount(double value)
{
    return value > 0 ? u'+' + formatNumber(value) : formatNumber(value);
}

} // namespace

QStringList issueNames(const DataFolder &folder)
{
    QStringList names = QDir(folder.root()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    names.removeIf([](const QString &name) { return !LedgerFiles::isIssueNumber(name); });
    std::sort(names.begin(), names.end(), numericallyBefore);
    return names;
}

ProfitHistory read(const DataFolder &folder, const QStringList &names)
{
    static const qsizetype stakeAt = LedgerFiles::issueFieldIndex(LedgerField::TotalStake);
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
            ++history.unreadable;
            continue;
        }
        history.totalStake = totalStake;
        history.totalNet = totalNet;
        history.issues.append({name, *stake, *net, totalNet});

        const qsizetype at = history.issues.size() - 1;
        if (!history.best || *net > history.issues.at(*history.best).net)
            history.best = at;
        if (!history.worst || *net < history.issues.at(*history.worst).net)
            history.worst = at;
    }
    return history;
}

QString summaryLine(const ProfitHistory &history)
{
    QStringList parts = {
        T::chartIssueCount.toString().arg(history.issues.size()),
        T::chartStakeTotal.toString().arg(formatNumber(history.totalStake)),
        T::chartNetTotal.toString().arg(signedAmount(history.totalNet)),
    };
    if (history.best) {
        const IssueResult &best = history.issues.at(*history.best);
        parts.append(T::chartBest.toString().arg(best.issue, signedAmount(best.net)));
    }
    if (history.worst) {
        const IssueResult &worst = history.issues.at(*history.worst);
        parts.append(T::chartWorst.toString().arg(worst.issue, signedAmount(worst.net)));
    }
    if (history.unreadable > 0)
        parts.append(T::chartUnreadable.toString().arg(history.unreadable));
    return parts.join(T::chartSeparator);
}

QString issueDetails(const IssueResult &result)
{
    return QStringList{T::chartTipIssue.toString().arg(result.issue),
                       T::chartTipStake.toString().arg(formatNumber(result.stake)),
                       T::chartTipNet.toString().arg(signedAmount(result.net)),
                       T::chartTipTotal.toString().arg(signedAmount(result.runningTotal))}
        .join(u'\n');
}

} // namespace ProfitHistoryFiles
