#pragma once

// The window `bm`: the bet sheet of one issue with its settlement, the issue
// files, assisted input and the running total over issues. Every operation
// copies the fields' texts into a LedgerSheet, hands it to the logic, writes
// the returned sheet back and shows the returned boxes; the window keeps
// nothing of its own.

#include "ledger/ledgerfield.h"
#include "ledger/ledgeroutcome.h"
#include "model/datafolder.h"
#include "ui/chartsupport.h"

#include <QPointer>
#include <QWidget>

#include <array>

class Dialogs;
class LedgerBookWindow;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
struct AssistedEntry;

class LedgerWindow : public QWidget
{
    Q_OBJECT
public:
    // The assisted input fills categories of the year's tables. `charts`
    // gives the profit-and-loss chart; without it the chart's entry says
    // that it cannot be shown here.
    LedgerWindow(Dialogs &dialogs, DataFolder folder, const NumberTables &tables,
                 ChartSupportSource charts = {}, QWidget *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void createMenus();
    QLayout *createTopLine();
    QLayout *createBetGrid();
    QLayout *createResults();
    QLayout *createDrawRow();
    QWidget *createRunningBand();

    QLineEdit *addBox(LedgerField field, int width);
    QLabel *addLabel(LedgerField field);
    QLabel *addCaptionedBox(QGridLayout *grid, int row, int column, LedgerField field, int width);

    LedgerSheet sheet() const;
    void apply(const LedgerOutcome &outcome);
    // Shows the sheet's texts; a box keeps its cursor and undo history where
    // nothing changed.
    void showSheet(const LedgerSheet &sheet);
    LedgerAsk ask();

    void calculate();
    void settle();
    void save();
    void open();
    void addNextIssue();
    void assist(const AssistedEntry &entry);
    void showChart();
    void showBook();
    void openIssue(const QString &issue);

    Dialogs &m_dialogs;
    DataFolder m_folder;
    NumberTables m_tables;
    // Each field is shown by a box or by a label, never both.
    std::array<QLineEdit *, kLedgerFieldCount> m_boxes{};
    std::array<QLabel *, kLedgerFieldCount> m_labels{};
    QPushButton *m_calculate = nullptr;
    ChartSupportSource m_charts;
    // Children, so they close with the window.
    QPointer<QWidget> m_chart;
    QPointer<LedgerBookWindow> m_book;
};
