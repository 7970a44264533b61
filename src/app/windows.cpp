#include "app/windows.h"

#include "board/mainwindow.h"
#include "board/shellentries.h"
#include "ui/websupport.h"

void registerWindows(MainWindow &main, Dialogs &dialogs, const DataFolder &folder)
{
    Q_UNUSED(dialogs);
    Q_UNUSED(folder);
    for (const ShellEntry &entry : shellEntries()) {
        if (entry.action != ShellEntry::Action::OpenWebPage)
            continue;
        main.setOpener(entry.objectName, [&main, name = entry.objectName]() -> QWidget * {
            WebSupport *web = main.webSupport();
            return web ? web->createWebWindow(name) : nullptr;
        });
    }
}
