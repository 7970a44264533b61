// Start-up of the board window `xm`, built as the program builds it, ending
// at its first painted frame. With --banner the run goes on until the banner
// view exists and has been painted; that loads the browser plugin, so run
// it only where no outside host can be reached. --banner-address ADDRESS
// shows another banner page (a data: page, say) and --settle-ms N waits N ms
// more before the memory is read, so that the page has loaded and been drawn.

#include "board/mainwindow.h"
#include "model/applicationtitle.h"
#include "model/datafolder.h"
#include "startup/firstframeprobe.h"
#include "ui/dialogs.h"
#include "ui/translations.h"
#include "ui/websupport.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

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

// The program's browser support with another banner page: a local page, so
// that what is measured is the same page every time.
class OtherBanner : public WebSupport
{
public:
    OtherBanner(WebSupport *real, QString address) : m_real(real), m_address(std::move(address)) {}
    QWidget *createBanner(const QString &address, QWidget *parent) override
    {
        return m_real->createBanner(address, parent);
    }
    QWidget *createWebWindow(QStringView entry) override { return m_real->createWebWindow(entry); }
    QString bannerAddress() const override { return m_address; }

private:
    WebSupport *m_real;
    QString m_address;
};

bool hasOption(int argc, char *argv[], const char *option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

const char *optionValue(int argc, char *argv[], const char *option)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return argv[i + 1];
    }
    return nullptr;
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
    else
        prepareProcessForBrowser(argc, argv); // as the program does
    QApplication app(argc, argv);
    QApplication::setApplicationName(kApplicationTitle.toString());
    installChineseQtTranslations(); // as the program does

    NoBrowser noBrowser;
    FailingDialogs dialogs;
    MainWindow::WebSupportSource source = [&noBrowser]() -> WebSupport * { return &noBrowser; };
    const char *bannerAddress = optionValue(argc, argv, "--banner-address");
    std::unique_ptr<OtherBanner> otherBanner;
    if (banner && bannerAddress) {
        source = [&otherBanner, bannerAddress]() -> WebSupport * {
            if (!otherBanner) {
                WebSupport *real = loadWebSupport();
                if (!real)
                    return nullptr;
                otherBanner = std::make_unique<OtherBanner>(real, QString::fromUtf8(bannerAddress));
            }
            return otherBanner.get();
        };
    } else if (banner) {
        source = loadWebSupport;
    }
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
    const char *settle = optionValue(argc, argv, "--settle-ms");
    new FirstFrameProbe(&window, bannerReady, settle ? std::atoi(settle) : 0);
    window.show();
    return app.exec();
}
