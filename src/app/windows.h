#pragma once

// The one place that knows every window of the program: it gives each entry
// of the main window's "更多功能" that opens a window its opener. Subsystems
// never include one another's windows; the main window knows none of them.

#include "ui/chartsupport.h"

class DataFolder;
class Dialogs;
class MainWindow;

// `charts` gives the chart windows (the program's plugin unless a test
// gives its own, or none).
void registerWindows(MainWindow &main, Dialogs &dialogs, const DataFolder &folder,
                     ChartSupportSource charts = loadChartSupport);
