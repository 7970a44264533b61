#pragma once

// The chart windows (the ledger's profit and loss, the formulas' back-test)
// draw with Qt Charts, whose libraries would otherwise be loaded at every
// start of the program, chart or not. They live in a plugin that is loaded
// the first time a chart is asked for.

#include "model/numbertables.h"

#include <QtPlugin>

#include <functional>

class DataFolder;
class Dialogs;
class QWidget;

class ChartSupport
{
public:
    virtual ~ChartSupport() = default;

    // The profit-and-loss chart of the issue files in `folder`: a tool window
    // of `parent`, not yet shown, that reads the folder when made.
    virtual QWidget *createProfitChart(const DataFolder &folder, QWidget *parent) = 0;
    // Reads the folder of a chart made above again (a 保存 may have added an issue).
    virtual void reloadProfitChart(QWidget *chart) = 0;

    // The back-test window beside `parent`, not yet shown; `tables` gives the
    // year's tables for histories without dates.
    virtual QWidget *createBacktestWindow(Dialogs &dialogs, NumberTablesSource tables,
                                          QWidget *parent) = 0;
};

#define OrinChartSupport_iid "org.orin.ChartSupport/2"
Q_DECLARE_INTERFACE(ChartSupport, OrinChartSupport_iid)

// Gives the chart support, loading it on first use; nullptr when there is none.
using ChartSupportSource = std::function<ChartSupport *()>;

// Loads the plugin of the program (pluginfile.h), once; nullptr when it is
// missing or cannot be loaded.
ChartSupport *loadChartSupport();
