// Prints what the availability check says in this process, then makes a
// browser view regardless and prints "alive" once a page has loaded in it.
// The engine's verdict on this environment is whether "alive" comes.

#include "web/browseravailability.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>
#include <cstring>
#include <memory>

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    // The engine's way of ending the process is often abort().
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    const bool widgets = !(argc > 1 && std::strcmp(argv[1], "--without-widgets") == 0);
    std::unique_ptr<QCoreApplication> app = widgets
                                                ? std::make_unique<QApplication>(argc, argv)
                                                : std::make_unique<QCoreApplication>(argc, argv);
    std::printf("check %d\n", int(checkBrowserAvailability()));
    std::fflush(stdout);

    QWebEngineView view;
    QObject::connect(&view, &QWebEngineView::loadFinished, [](bool ok) {
        if (ok) {
            std::printf("alive\n");
            std::fflush(stdout);
        }
        QCoreApplication::exit(ok ? 0 : 2);
    });
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
    view.setHtml(QStringLiteral("<title>probe</title>"));
    return app->exec();
}
