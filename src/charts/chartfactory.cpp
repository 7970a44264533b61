/*
 * Creates the profit-chart and backtest windows for ChartSupport by passing the arguments straight
 * to their constructors. Reloading does nothing for a widget that is not a ProfitChartWindow.
 */
#include "charts/chartfactory.h"

#include "ledger/profitchartwindow.h"
#include "predictor/backtestwindow.h"

QWidget *ChartFactory::createProfitChart(const DataFolder &folder, QWidget *parent)
{
    return new ProfitChartWindow(folder, parent);
}

void ChartFactory::reloadProfitChart(QWidget *chart)
{
    if (auto *profit = qobject_cast<ProfitChartWindow *>(chart))
        profit->reload();
}

QWidget *ChartFactory::createBacktestWindow(Dialogs &dialogs, NumberTablesSource tables,
                                            QWidget *parent)
{
    return new BacktestWindow(dialogs, std::move(tables), parent);
}
