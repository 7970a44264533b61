// Starts as the program does: loads the web plugin (the file named by the
// first argument) once the application exists, asks it for a banner showing
// a page of its own, and prints "alive" when that page has loaded, or
// "no browser" when the plugin made none. With --without-shared-context it
// loads the plugin bare, with no shared GL context for the engine; with
// --as-the-program it sets the process up as the program does (no GL, pages
// drawn in software, the program's engine switches) and loads it through
// loadWebSupportFrom(), which makes that context itself.

#include "ui/websupport.h"

#include <QApplication>
#include <QPluginLoader>
#include <QTimer>
#include <QVariant>
#include <QWidget>

#include <cstdio>
#include <cstring>

#include <sys/resource.h>

int main(int argc, char *argv[])
{
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    if (argc < 2)
        return 4;
    const bool bare = argc > 2 && std::strcmp(argv[2], "--without-shared-context") == 0;
    const bool asTheProgram = argc > 2 && std::strcmp(argv[2], "--as-the-program") == 0;
    if (!bare && !asTheProgram)
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (asTheProgram)
        prepareProcessForBrowser(argc, argv);
    QApplication app(argc, argv);

    const QString file = QString::fromLocal8Bit(argv[1]);
    QPluginLoader loader(file);
    auto *web =
        asTheProgram ? loadWebSupportFrom(file) : qobject_cast<WebSupport *>(loader.instance());
    if (!web)
        return 4;
    QWidget strip;
    QWidget *banner =
        web->createBanner(QStringLiteral("data:text/html,<title>probe</title>"), &strip);
    if (!banner) {
        std::printf("no browser\n");
        return 0;
    }
    strip.show();
    // No browser header here to connect to: the page's title tells it has
    // loaded.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [banner] {
        if (banner->property("title").toString() == QLatin1String("probe")) {
            std::printf("alive\n");
            QCoreApplication::exit(0);
        }
    });
    poll.start(20);
    QTimer::singleShot(60000, [] { QCoreApplication::exit(3); });
    return app.exec();
}
