#pragma once

// Makes the chart windows behind ChartSupport: the plugin hands them to the
// program, and tests that link this library directly use it as it is.

#include "ui/chartsupport.h"

class ChartFactory : public ChartSupport
{
public:
    QWidget *createProfitChart(const DataFolder &folder, QWidget *parent) override;
    void reloadProfitChart(QWidget *chart) override;
    QWidget *createBacktestWindow(Dialogs &dialogs, NumberTablesSource tables,
                                  QWidget *parent) override;
};
