#pragma once

// The ledger book: the saved issues of a ProfitHistory as a table, one row
// per issue in the columns 期数 特码 下注总金额 中奖总金额 盈亏 累计. This is its
// logic: the cells' texts (numbers as the sheet writes them), the order of
// the rows when a column is sorted, the table as CSV for a spreadsheet and
// the writing of that file. LedgerBookWindow shows it and changes nothing.

#include "ledger/profithistory.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace LedgerBook {

enum class Column { Issue, Special, Stake, Payout, Net, RunningTotal };
inline constexpr int kColumnCount = int(Column::RunningTotal) + 1;

QString header(Column column);
// Empty for a payout that is no number.
QString cellText(const IssueResult &issue, Column column);

// Indexes into `issues`, which are in the order of their numbers as read
// (7, 007, 08), in the order their rows show when the table is sorted on
// `column`. The other columns go by value, a special number that is no
// number and a missing payout below every number, ties in issue order.
QList<qsizetype> rowOrder(const QList<IssueResult> &issues, Column column, Qt::SortOrder order);

// The table as a spreadsheet reads it: a byte-order mark, then the header
// row and the rows in `rows` order, UTF-8, CR LF after each line; a field is
// quoted only when it holds a comma, a double quote or a line break.
QByteArray csv(const QList<IssueResult> &issues, const QList<qsizetype> &rows);

// Replaces the file with `bytes`, whole or not at all; the reason when that
// failed, nothing when it worked.
std::optional<QString> writeFile(const QString &path, const QByteArray &bytes);

// What hovering the line under the table shows: the names of the files that
// could not be read, the first few of many followed by how many there are.
QString unreadableNames(const QStringList &names);

} // namespace LedgerBook
