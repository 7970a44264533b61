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
    // Every window works with the tables of the year the player chose on
    // the main window, as they stand when the window opens; the predictor,
    // which may stay open while the year changes, asks at every run.
    main.setOpener(u"xmcs", [&main, &dialogs, folder]() -> QWidget * {
        return new TallyWindow(dialogs, folder, main.numberTables());
    });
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
    main.setOpener(u"kjrq", [&main, &dialogs, predictor, charts]() -> QWidget * {
        // A closed window lingers hidden until its deletion comes round.
        if (PredictorWindow *open = *predictor; open && open->isVisible()) {
            bringToFront(open);
            return nullptr;
        }
        const auto tables = [&main]() -> const NumberTables & { return main.numberTables(); };
        *predictor = new PredictorWindow(dialogs, tables, charts);
        return *predictor;
    });
    main.setOpener(u"textt", [&main, &dialogs]() -> QWidget * {
        return new ReferenceWindow(dialogs, main.numberTables());
    });
    main.setOpener(u"mmzs", [&main, &dialogs, folder, charts]() -> QWidget * {
        return new LedgerWindow(dialogs, folder, main.numberTables(), charts);
    });
}
