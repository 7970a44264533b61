#include "app/windows.h"

#include "board/mainwindow.h"
#include "board/shellentries.h"
#include "ledger/ledgerwindow.h"
#include "predictor/predictorwindow.h"
#include "reference/referencewindow.h"
#include "tally/handtallywindow.h"
#include "tally/tallywindow.h"
#include "ui/websupport.h"
#include "ui/windowstacking.h"

#include <QPointer>

#include <memory>

void registerWindows(MainWindow &main, Dialogs &dialogs, const DataFolder &folder,
                     ChartSupportSource charts)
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

    // One predictor at a time: choosing it again brings the open one to the
    // front. The main window copies an opener before calling it, so the open
    // window is kept where every copy sees it.
    auto predictor = std::make_shared<QPointer<PredictorWindow>>();
    main.setOpener(u"kjrq", [&dialogs, predictor, charts]() -> QWidget * {
        // A closed window lingers hidden until its deletion comes round.
        if (PredictorWindow *open = *predictor; open && open->isVisible()) {
            bringToFront(open);
            return nullptr;
        }
        *predictor = new PredictorWindow(dialogs, charts);
        return *predictor;
    });
    main.setOpener(u"textt", [&dialogs]() -> QWidget * {
        return new ReferenceWindow(dialogs, NumberTables::edition());
    });
    main.setOpener(u"mmzs", [&dialogs, folder, charts]() -> QWidget * {
        return new LedgerWindow(dialogs, folder, charts);
    });
}
