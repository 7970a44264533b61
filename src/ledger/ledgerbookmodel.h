#pragma once

// The ledger book's rows for a table view: the issues as read, shown in the
// order of the column sorted last (LedgerBook::rowOrder), wins and losses in
// the chart's colours. It sorts itself, by an order of indexes, so that a
// click on a header over ten thousand issues stays within a frame.

#include "ledger/ledgerbook.h"

#include <QAbstractTableModel>

class LedgerBookModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Issues in the order of their numbers, as read; shown in the current
    // sort order.
    void setIssues(QList<IssueResult> issues);
    const IssueResult &issueAt(int row) const { return m_issues.at(m_rows.at(row)); }
    // The row an issue shows in, -1 for none.
    int rowOf(const QString &issue) const;
    // The table as shown, for a spreadsheet.
    QByteArray csv() const { return LedgerBook::csv(m_issues, m_rows); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    QList<IssueResult> m_issues;
    QList<qsizetype> m_rows; // row -> index into m_issues
    LedgerBook::Column m_column = LedgerBook::Column::Issue;
    Qt::SortOrder m_order = Qt::AscendingOrder;
};
