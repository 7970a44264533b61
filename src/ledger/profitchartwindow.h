#pragma once

// The profit-and-loss chart beside `bm`: a bar per saved issue for its net
// result, the running total as a line, the issue numbers along the bottom
// and one summary line under the chart. It only reads the issue files, on
// another thread when there are many, and never changes one.

#include "ledger/profithistory.h"
#include "model/datafolder.h"

#include <QWidget>

class IssueHistoryReader;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;

class ProfitChartWindow : public QWidget
{
    Q_OBJECT
public:
    explicit ProfitChartWindow(DataFolder folder, QWidget *parent = nullptr);

    // Reads the folder again; the chart and the line follow when the reading
    // is done, at once for a few files.
    void reload();

Q_SIGNALS:
    void historyShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showHistory(const ProfitHistory &history);
    QChart *createChart();
    void thinLabels();
    std::optional<qsizetype> issueAt(QPoint viewportPosition) const;

    IssueHistoryReader *m_reader = nullptr;
    ProfitHistory m_history;
    QChartView *m_view = nullptr;
    QLabel *m_summary = nullptr;
    QCategoryAxis *m_issueAxis = nullptr;
    int m_labelStep = 0;
    bool m_labelsUpright = false;
};
