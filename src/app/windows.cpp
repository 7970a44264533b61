#include "app/windows.h"

#include "board/mainwindow.h"
#include "board/shellentries.h"
#include "tally/handtallywindow.h"
#include "tally/tallywindow.h"
#include "ui/websupport.h"

void registerWindows(MainWindow &main, Dialogs &dialogs, const DataFolder &folder)
{
    main.setOpener(u"xmcs",
                   [&dialogs, folder]() -> QWidget * { return new TallyWindow(dialogs, folder); });
    main.setOpener(u"wxtj",
                   []() -> QWidget * { return new HandTallyWindow(HandTallyWindow::Kind::Tails); });
    main.setOpener(u"sxtj",
                   []() -> QWidget * { return new HandTallyWindow(HandTallyWindow::Kind::Signs); });

    for (const ShellEntry &entry : shellEntries()) {
        if (entry.action != ShellEntry::Action::OpenWebPage)
            continue;
        main.setOpener(entry.objectName, [&main, name = entry.objectName]() -> QWidget * {
            WebSupport *web = main.webSupport();
            return web ? web->createWebWindow(name) : nullptr;
        });
    }
}
