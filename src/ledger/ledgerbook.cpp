/*
 * Turns a list of issue results into the ledger book's column headers, its cell texts, a sorted
 * row order and a CSV file. rowOrder returns indices into the list rather than reordered copies,
 * and csv writes rows in the order of those indices, so the export follows whatever sort it is
 * given. writeFile saves through QSaveFile and returns a reason only on failure. unreadableNames
 * builds a tooltip from a list of names.
 */
#include "ledger/ledgerbook.h"

#include "ledger/ledgertexts.h"
#include "model/numbertext.h"

#include <QSaveFile>

#include <algorithm>
#include <numeric>

namespace LedgerBook {

namespace {

namespace T = LedgerText;

// More names than this make a tooltip taller than a screen.
constexpr qsizetype kNamesShown = 100;
// At 100 names shown and 10 per line, 235 names give the lead line, ten lines of names and one
// line with the full count.
constexpr qsizetype kNamesPerLine = 10;

// A cell's value for sorting: nothing sorts below every number.
std::optional<double> sortValue(const IssueResult &issue, Column column)
{
    switch (column) {
    case Column::Special:
        // The special number is stored as text, and one that does not parse sorts as having no
        // value.
        return parseNumberText(issue.special);
    case Column::Stake:
        return issue.stake;
    case Column::Payout:
        return issue.payout;
    case Column::Net:
        return issue.net;
    case Column::RunningTotal:
        return issue.runningTotal;
    // The issue column has no numeric value; rowOrder keeps the list's own order for it.
    case Column::Issue:
        break;
    }
    return std::nullopt;
}

QByteArray csvField(const QString &text)
{
    // A field is quoted only when it holds a comma, a quote or a line break. Inside the quotes
    // each quote is doubled, so a"b becomes "a""b".
    const bool quoted =
        text.contains(u',') || text.contains(u'"') || text.contains(u'\r') || text.contains(u'\n');
    if (!quoted)
        return text.toUtf8();
    QString doubled = text;
    doubled.replace(u'"', QStringLiteral("\"\""));
    return '"' + doubled.toUtf8() + '"';
}

QByteArray csvLine(const QStringList &fields)
{
    QByteArray line;
    for (qsizetype i = 0; i < fields.size(); ++i)
        line += (i == 0 ? QByteArray() : QByteArrayLiteral(",")) + csvField(fields.at(i));
    return line + "\r\n";
}

} // namespace

QString header(Column column)
{
    static constexpr QStringView headers[kColumnCount] = {
        T::bookIssue, T::bookSpecial, T::bookStake, T::bookPayout, T::bookNet, T::bookRunningTotal,
    };
    return headers[int(column)].toString();
}

QString cellText(const IssueResult &issue, Column column)
{
    switch (column) {
    case Column::Issue:
        return issue.issue;
    case Column::Special:
        return issue.special;
    case Column::Payout:
        return issue.payout ? formatNumber(*issue.payout) : QString();
    case Column::Stake:
    case Column::Net:
    case Column::RunningTotal:
        break;
    }
    // This relies on stake, net and running total holding a value; only payout may be empty, and
    // then it shows as an empty cell.
    return formatNumber(*sortValue(issue, column));
}

QList<qsizetype> rowOrder(const QList<IssueResult> &issues, Column column, Qt::SortOrder order)
{
    QList<qsizetype> rows(issues.size());
    std::iota(rows.begin(), rows.end(), 0);
    // The list's own order is taken as issue order, so ascending is the identity and descending is
    // its reverse.
    if (column == Column::Issue) {
        if (order == Qt::DescendingOrder)
            std::reverse(rows.begin(), rows.end());
        return rows;
    }

    // Each value worked out once, not at every comparison.
    QList<std::optional<double>> values;
    values.reserve(issues.size());
    for (const IssueResult &issue : issues)
        values.append(sortValue(issue, column));
    // Ascending; false for a tie, which the stable sort leaves in issue order.
    const auto before = [&](qsizetype a, qsizetype b) {
        const std::optional<double> &x = values.at(a);
        const std::optional<double> &y = values.at(b);
        if (x && y)
            return *x < *y;
        if (x || y)
            return bool(y);
        // Two special numbers that are no number, as texts.
        return column == Column::Special && issues.at(a).special < issues.at(b).special;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](qsizetype a, qsizetype b) {
        return order == Qt::AscendingOrder ? before(a, b) : before(b, a);
    });
    return rows;
}

QByteArray csv(const QList<IssueResult> &issues, const QList<qsizetype> &rows)
{
    QStringList headers;
    for (int c = 0; c < kColumnCount; ++c)
        headers.append(header(Column(c)));
    // A UTF-8 byte order mark goes ahead of the header line, marking the file's encoding.
    QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + csvLine(headers);
    for (qsizetype row : rows) {
        QStringList cells;
        for (int c = 0; c < kColumnCount; ++c)
            cells.append(cellText(issues.at(row), Column(c)));
        bytes += csvLine(cells);
    }
    return bytes;
}

std::optional<QString> writeFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk, a size limit) shows in
    // the count write() returns.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    // The size check catches a shortfall that the write count missed. On any failure commit is
    // either never reached or fails, so the target file is left as it was. An empty error string
    // is replaced by a generic reason.
    if (file.write(bytes) != bytes.size() || file.size() != bytes.size() || !file.commit()) {
        const QString reason = file.errorString();
        return reason.isEmpty() ? T::exportUnknownReason.toString() : reason;
    }
    return std::nullopt;
}

QString unreadableNames(const QStringList &names)
{
    QStringList lines = {T::bookUnreadableTip.toString()};
    const qsizetype shown = std::min(names.size(), kNamesShown);
    for (qsizetype i = 0; i < shown; i += kNamesPerLine)
        lines.append(names.mid(i, std::min(kNamesPerLine, shown - i)).join(u' '));
    if (shown < names.size())
        lines.append(T::bookMoreUnreadable.toString().arg(names.size()));
    return lines.join(u'\n');
}

} // namespace LedgerBook
