// Start-up of the board window `xm`, built as the program builds it, ending
// at its first painted frame. With --banner the run goes on until the banner
// view exists and has been painted; that loads the browser plugin, so run
// it only where no outside host can be reached.

#include "board/mainwindow.h"
#include "model/datafolder.h"
#include "startup/firstframeprobe.h"
#include "ui/dialogs.h"
#include "ui/websupport.h"

#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

// Board only: the banner, which the window asks for after its first frame,
// costs nothing here.
class NoBrowser : public WebSupport
{
public:
    QWidget *createBanner(const QString &, QWidget *parent) override { return new QWidget(parent); }
    QWidget *createWebWindow(QStringView) override { return nullptr; }
    QString bannerAddress() const override { return {}; }
};

// A box would wait for a click that never comes; the run fails instead.
class FailingDialogs : public MessageBoxDialogs
{
public:
    void information(QWidget *, const QString &title, const QString &text) override
    {
        std::fprintf(stderr, "box shown: %s: %s\n", qUtf8Printable(title), qUtf8Printable(text));
        QCoreApplication::exit(2);
    }
};

bool hasOption(int argc, char *argv[], const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool banner = hasOption(argc, argv, "--banner");
    // The program makes the browser's shared GL context only when it loads
    // the browser, after the first frame. --gl-share-at-start asks Qt for it
    // with the application object instead, to show what that would cost.
    if (hasOption(argc, argv, "--gl-share-at-start"))
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orin"));

    NoBrowser noBrowser;
    FailingDialogs dialogs;
    MainWindow::WebSupportSource source = [&noBrowser]() -> WebSupport * { return &noBrowser; };
    if (banner)
        source = loadWebSupport;
    MainWindow window(dialogs, DataFolder::standard(), source);

    std::function<bool()> bannerReady;
    if (banner) {
        const QWidget *strip = window.findChild<QWidget *>(QStringLiteral("bannerStrip"));
        if (!strip) {
            std::fprintf(stderr, "the window has no banner strip\n");
            return 2;
        }
        bannerReady = [strip] {
            return strip->findChild<QWidget *>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
        };
    }
    new FirstFrameProbe(&window, bannerReady);
    window.show();
    return app.exec();
}
