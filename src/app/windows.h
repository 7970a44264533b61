#pragma once

// The one place that knows every window of the program: it gives each entry
// of the main window's "更多功能" that opens a window its opener. Subsystems
// never include one another's windows; the main window knows none of them.

class DataFolder;
class Dialogs;
class MainWindow;

void registerWindows(MainWindow &main, Dialogs &dialogs, const DataFolder &folder);
