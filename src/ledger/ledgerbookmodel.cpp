/*
 * Serves the ledger book's issues to a table view without ever reordering them. m_issues keeps the
 * order setIssues was given, and m_rows maps each shown row to an index into it;
 * LedgerBook::rowOrder rebuilds m_rows from the remembered column and order. setIssues resets the
 * whole model. sort rebuilds only m_rows and moves the persistent indexes, so the view's selection
 * and current row stay on the same issues. Every per-row lookup goes through m_rows, which
 * therefore holds exactly one entry per issue.
 */
#include "ledger/ledgerbookmodel.h"

#include "ledger/profitcolours.h"

#include <QBrush>

namespace {

using Column = LedgerBook::Column;

} // namespace

void LedgerBookModel::setIssues(QList<IssueResult> issues)
{
    // The new issues are ordered by the last sorted column and order, so a reload keeps the user's
    // sorting.
    beginResetModel();
    m_issues = std::move(issues);
    m_rows = LedgerBook::rowOrder(m_issues, m_column, m_order);
    endResetModel();
}

int LedgerBookModel::rowOf(const QString &issue) const
{
    // A linear scan over the shown rows; the first row whose issue matches wins.
    for (qsizetype row = 0; row < m_rows.size(); ++row) {
        if (m_issues.at(m_rows.at(row)).issue == issue)
            return int(row);
    }
    return -1;
}

int LedgerBookModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int LedgerBookModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : LedgerBook::kColumnCount;
}

QVariant LedgerBookModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const IssueResult &issue = issueAt(index.row());
    const auto column = Column(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return LedgerBook::cellText(issue, column);
    case Qt::TextAlignmentRole:
        // As an int, which every version of the delegates reads.
        return int(column == Column::Issue ? Qt::AlignLeft | Qt::AlignVCenter
                                           : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole: {
        // Only the net and running-total columns are coloured. A zero value returns no brush, so
        // an even issue keeps the view's ordinary text colour.
        if (column != Column::Net && column != Column::RunningTotal)
            return {};
        const double value = column == Column::Net ? issue.net : issue.runningTotal;
        if (value == 0)
            return {};
        return QBrush(value > 0 ? kWinColour : kLossColour);
    }
    default:
        return {};
    }
}

QVariant LedgerBookModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= LedgerBook::kColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A column clicked for the first time sorts from the lowest, whichever
    // way the previous one went.
    if (role == Qt::InitialSortOrderRole)
        return QVariant::fromValue(int(Qt::AscendingOrder));
    if (role == Qt::DisplayRole)
        return LedgerBook::header(Column(section));
    return QAbstractTableModel::headerData(section, orientation, role);
}

void LedgerBookModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= LedgerBook::kColumnCount)
        return;
    // Sent before m_rows changes, so views record their persistent indexes against the old rows.
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_column = Column(column);
    m_order = order;
    const QList<qsizetype> previous =
        std::exchange(m_rows, LedgerBook::rowOrder(m_issues, m_column, m_order));
    // The selection and the current row follow their issues.
    QList<int> rowOfIssue(m_rows.size());
    // Inverts the new order. For example, with new m_rows {2,0,1}, rowOfIssue becomes {1,2,0}:
    // issue 0 now shows in row 1.
    for (qsizetype row = 0; row < m_rows.size(); ++row)
        rowOfIssue[m_rows.at(row)] = int(row);
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : std::as_const(from))
        to.append(this->index(rowOfIssue.at(previous.at(index.row())), index.column()));
    changePersistentIndexList(from, to);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
