#pragma once

// The ledger book beside `bm`: every saved issue in one table (LedgerBook),
// a line that sums it up, and the export of the table as CSV. It only reads
// the issue files, on another thread when there are many; choosing a row
// asks `bm` to open that issue, which goes through 打开 as typed.

#include "ledger/profithistory.h"
#include "model/datafolder.h"

#include <QWidget>

class Dialogs;
class IssueHistoryReader;
class LedgerBookModel;
class QLabel;
class QModelIndex;
class QTableView;

class LedgerBookWindow : public QWidget
{
    Q_OBJECT
public:
    LedgerBookWindow(Dialogs &dialogs, DataFolder folder, QWidget *parent = nullptr);

    // Reads the folder again; the table and the line follow when the reading
    // is done, at once for a few files. The current row stays on its issue.
    void reload();

Q_SIGNALS:
    // A double click or Enter on the row of this issue.
    void issueChosen(const QString &issue);
    void historyShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createTable();
    void showHistory(const ProfitHistory &history);
    void choose(const QModelIndex &index);
    void exportCsv();

    Dialogs &m_dialogs;
    IssueHistoryReader *m_reader = nullptr;
    LedgerBookModel *m_model = nullptr;
    QTableView *m_table = nullptr;
    QLabel *m_summary = nullptr;
};
