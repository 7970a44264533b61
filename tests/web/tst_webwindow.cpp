/*
 * Drives BrowserFactory directly with a stubbed availability check, pointing rows of the page
 * table at pages served by a LoopbackServer instead of their outside addresses. init starts a new
 * server for every test and data row. Windows are recorded in m_windows, and cleanup deletes the
 * ones still alive, runs pending deferred deletions, and only then stops the server. The helpers
 * find controls by object name, and tick delivers the timer's own event so the 5000 ms wait is
 * skipped. The tests cover a window's fixed properties, the two status texts, a fresh load on each
 * opening, a failed load, the banner, and each reason for refusing to build a browser.
 */
#include "loopbackserver.h"

#include "web/browserfactory.h"
#include "web/webaddresses.h"
#include "web/webwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <memory>

namespace {

// The status a window shows from creation until its timer first fires, even after its page has
// loaded.
const QString kConnecting = QStringLiteral("正在连接网络,请稍候......");
// The status set on the first tick and again on every later one.
const QString kConnected = QStringLiteral("已连接完成,如还没打开页面,可能网络出错");

// Enough for the engine's first start on a slow machine.
constexpr int kLoadTimeout = 30000;

// The check is stubbed to Available, so these tests do not depend on this machine's own verdict.
BrowserFactory availableFactory()
{
    return BrowserFactory([] { return BrowserAvailability::Available; });
}

// The table's row for `entry`, sent to `address` instead of its outside page.
// `address` must outlive the returned row.
WebPage loopbackPage(QStringView entry, const QString &address)
{
    // Null for an entry without a web window; callers pass only entries the table has.
    const WebPage *row = webPageForEntry(entry);
    Q_ASSERT(row);
    // A copy, so the shared table keeps its outside address.
    WebPage page = *row;
    page.address = address;
    return page;
}

QWebEngineView *browserOf(QWidget *window)
{
    return window->findChild<QWebEngineView *>(QStringLiteral("WebBrowser1"));
}

QString statusOf(QWidget *window)
{
    // Assumes the window has a Label1; without one this would dereference null.
    return window->findChild<QLabel *>(QStringLiteral("Label1"))->text();
}

QTimer *timerOf(QWidget *window)
{
    return window->findChild<QTimer *>(QStringLiteral("Timer1"));
}

// What the timer does when it fires, without waiting for it.
void tick(QTimer *timer)
{
    // QTimer treats an event carrying its own id as a tick and emits timeout, while its interval
    // and active state stay unchanged.
    QTimerEvent event(timer->timerId());
    QCoreApplication::sendEvent(timer, &event);
}

QString pageText(QWebEngineView *view)
{
    QString text;
    bool done = false;
    // toPlainText answers asynchronously, so the event loop is spun below until the callback has
    // run.
    view->page()->toPlainText([&](const QString &result) {
        text = result;
        done = true;
    });
    // A timeout returns a marker text, so the comparison fails with a readable value.
    if (!QTest::qWaitFor([&] { return done; }, kLoadTimeout))
        return QStringLiteral("<no answer>");
    return text.trimmed();
}

int webViewCount()
{
    const QWidgetList widgets = QApplication::allWidgets();
    // Counts browser views among all live widgets, so a refusal can be shown to leave none behind.
    return int(std::count_if(widgets.begin(), widgets.end(),
                             [](QWidget *w) { return qobject_cast<QWebEngineView *>(w); }));
}

} // namespace

class TstWebWindow : public QObject
{
    Q_OBJECT

public:
    // As the program's main() does: the engine comes in after the
    // application exists, and needs this set before.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnItsPage_data();
    void opensOnItsPage();
    void statusChangesOnEveryTick();
    void closingBeforeTheFirstTickKeepsTheFirstText();
    void eachOpeningLoadsAfresh();
    void unreachablePageStillOpens();
    void bannerShowsItsPage();
    void nothingIsMadeWhenNoBrowserCanBe_data();
    void nothingIsMadeWhenNoBrowserCanBe();

private:
    // Recreated for every test, so its request counts start at zero.
    std::unique_ptr<LoopbackServer> m_server;
    // QPointer entries become null when a window deletes itself on close, and deleting null does
    // nothing.
    QList<QPointer<QWidget>> m_windows;

    // A window of the table's row `entry` on a loopback page, shown.
    QWidget *openOnLoopback(QStringView entry, const QUrl &url);
};

void TstWebWindow::init()
{
    m_server = std::make_unique<LoopbackServer>();
    QVERIFY(m_server->isListening());
}

void TstWebWindow::cleanup()
{
    for (const QPointer<QWidget> &w : std::as_const(m_windows))
        delete w.data();
    m_windows.clear();
    // Windows that closed themselves are deleted through deferred delete; flushing that here
    // removes their views before the server stops and before the next test counts views.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_server.reset();
}

// The window is recorded before it is shown, so cleanup deletes it even if a later check fails; a
// null result is neither recorded nor shown.
QWidget *TstWebWindow::openOnLoopback(QStringView entry, const QUrl &url)
{
    const QString address = url.toString();
    QWidget *window = availableFactory().createWebWindow(loopbackPage(entry, address));
    if (window) {
        m_windows.append(window);
        window->show();
    }
    return window;
}

void TstWebWindow::opensOnItsPage_data()
{
    // Every window of the page table (its names and titles are checked in
    // tst_webpages), served from here instead of its outside address.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("title");
    // Rows with an empty entry are skipped, because a window is asked for by its entry.
    for (const WebPage &page : webPages()) {
        if (!page.entry.isEmpty())
            QTest::addRow("%s", qPrintable(page.windowName.toString()))
                << page.entry.toString() << page.windowName.toString() << page.title.toString();
    }
}

void TstWebWindow::opensOnItsPage()
{
    QFETCH(QString, entry);
    QFETCH(QString, windowName);
    QFETCH(QString, title);

    const QString path = QLatin1Char('/') + entry;
    const QUrl url = m_server->addPage(path, QStringLiteral("page of ") + entry,
                                       QStringLiteral("body of ") + entry);
    // Unlike openOnLoopback, the window is not shown yet, so its state before show can be checked.
    QWidget *window = availableFactory().createWebWindow(loopbackPage(entry, url.toString()));
    QVERIFY(window);
    m_windows.append(window);

    QCOMPARE(window->objectName(), windowName);
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(statusOf(window), kConnecting);
    auto *address = window->findChild<QLineEdit *>(QStringLiteral("Text1"));
    QVERIFY(address);
    QCOMPARE(address->text(), url.toString());
    // Masking makes the window type exactly Tool, whatever other flag bits are set.
    QVERIFY((window->windowFlags() & Qt::WindowType_Mask) == Qt::Tool);
    QVERIFY(
        !(window->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // Equal minimum and maximum sizes mean the window cannot be resized.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    QVERIFY(window->testAttribute(Qt::WA_DeleteOnClose));
    // The timer starts only on show, with a 5000 ms interval, as checked below.
    QVERIFY(!timerOf(window)->isActive());

    QWebEngineView *browser = browserOf(window);
    QVERIFY(browser);
    QSignalSpy loaded(browser, &QWebEngineView::loadFinished);
    window->show();
    // The address line stays hidden even in a shown window.
    QVERIFY(!address->isVisible());
    QCOMPARE(timerOf(window)->interval(), 5000);
    QVERIFY(timerOf(window)->isActive());

    QVERIFY(loaded.wait(kLoadTimeout));
    QCOMPARE(loaded.first().first().toBool(), true);
    // One request shows that the page was loaded exactly once.
    QCOMPARE(m_server->requestsFor(path).size(), 1);
    QCOMPARE(browser->title(), QStringLiteral("page of ") + entry);
    QCOMPARE(pageText(browser), QStringLiteral("body of ") + entry);
    // A finished load does not change the status; only a tick does.
    QCOMPARE(statusOf(window), kConnecting);
    // The browser lies wholly above the status label, with no overlap.
    QVERIFY(browser->geometry().bottom() <
            window->findChild<QLabel *>(QStringLiteral("Label1"))->geometry().top());
}

void TstWebWindow::statusChangesOnEveryTick()
{
    QWidget *window =
        openOnLoopback(u"kjjl", m_server->addPage(QStringLiteral("/"), QString(), QString()));
    QVERIFY(window);
    QTimer *timer = timerOf(window);

    tick(timer);
    QCOMPARE(statusOf(window), kConnected);
    // Clearing the label first shows that every tick sets the text again, not only the first.
    window->findChild<QLabel *>(QStringLiteral("Label1"))->clear();
    tick(timer);
    QCOMPARE(statusOf(window), kConnected);
    QVERIFY(timer->isActive());
}

void TstWebWindow::closingBeforeTheFirstTickKeepsTheFirstText()
{
    QPointer<QWidget> window =
        openOnLoopback(u"qewe", m_server->addPage(QStringLiteral("/"), QString(), QString()));
    QVERIFY(window);
    QPointer<QLabel> status = window->findChild<QLabel *>(QStringLiteral("Label1"));

    // The window accepts the close, and because of WA_DeleteOnClose it is then deleted later,
    // which QTRY_VERIFY waits for.
    QVERIFY(window->close());
    QCOMPARE(status->text(), kConnecting);
    QTRY_VERIFY(window.isNull());
}

void TstWebWindow::eachOpeningLoadsAfresh()
{
    const QString path = QStringLiteral("/again");
    const QUrl url = m_server->addPage(path, QStringLiteral("again"), QStringLiteral("again"));

    QWidget *first = openOnLoopback(u"wyly", url);
    QVERIFY(first);
    QSignalSpy firstLoaded(browserOf(first), &QWebEngineView::loadFinished);
    QVERIFY(firstLoaded.wait(kLoadTimeout));
    // The first window is moved to the second status text, so the second window starting with the
    // first text shows that its state is new.
    tick(timerOf(first));
    QPointer<QWidget> closed = first;
    first->close();
    QTRY_VERIFY(closed.isNull());

    QWidget *second = openOnLoopback(u"wyly", url);
    QVERIFY(second);
    QVERIFY(second != first);
    QCOMPARE(statusOf(second), kConnecting);
    QSignalSpy secondLoaded(browserOf(second), &QWebEngineView::loadFinished);
    QVERIFY(secondLoaded.wait(kLoadTimeout));
    QCOMPARE(secondLoaded.first().first().toBool(), true);

    // The page was cacheable and set a cookie: a second request without the
    // cookie shows that nothing of the first window was kept.
    const QList<LoopbackServer::Request> requests = m_server->requestsFor(path);
    // Two requests show that the second window did not answer from a cache.
    QCOMPARE(requests.size(), 2);
    QVERIFY(!requests.at(1).hasHeader("Cookie"));
}

void TstWebWindow::unreachablePageStillOpens()
{
    // A port that was free a moment ago and has nobody listening on it now.
    QUrl url;
    {
        // The server is destroyed when this block ends, which frees its port.
        LoopbackServer gone;
        url = gone.addPage(QStringLiteral("/"), QString(), QString());
    }
    QWidget *window = availableFactory().createWebWindow(loopbackPage(u"kjjl", url.toString()));
    QVERIFY(window);
    m_windows.append(window);
    QSignalSpy loaded(browserOf(window), &QWebEngineView::loadFinished);
    window->show();

    QVERIFY(loaded.wait(kLoadTimeout));
    // The load fails, yet the window stays visible and its status follows the same ticks.
    QCOMPARE(loaded.first().first().toBool(), false);
    QVERIFY(window->isVisible());
    QCOMPARE(statusOf(window), kConnecting);
    tick(timerOf(window));
    QCOMPARE(statusOf(window), kConnected);
}

void TstWebWindow::bannerShowsItsPage()
{
    const QUrl url = m_server->addPage(QStringLiteral("/banner"), QStringLiteral("banner"),
                                       QStringLiteral("ad"));
    QWidget strip;
    // The view is made a child of the strip, which deletes it when the test ends.
    QWidget *banner = availableFactory().createBanner(url.toString(), &strip);
    QVERIFY(banner);
    QCOMPARE(banner->objectName(), QStringLiteral("WebBrowser1"));
    QCOMPARE(banner->parentWidget(), &strip);
    QCOMPARE(banner->contextMenuPolicy(), Qt::NoContextMenu);

    auto *view = qobject_cast<QWebEngineView *>(banner);
    QVERIFY(view);
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    strip.show();
    QVERIFY(loaded.wait(kLoadTimeout));
    QCOMPARE(loaded.first().first().toBool(), true);
    QCOMPARE(view->title(), QStringLiteral("banner"));
    QCOMPARE(pageText(view), QStringLiteral("ad"));
    QCOMPARE(m_server->requestsFor(QStringLiteral("/banner")).size(), 1);
}

void TstWebWindow::nothingIsMadeWhenNoBrowserCanBe_data()
{
    QTest::addColumn<BrowserAvailability>("availability");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("address");

    const QString loopback = QStringLiteral("http://127.0.0.1:9/");
    // Each reason for refusal is tried with a known entry and a reachable address. The later rows
    // report Available but give a bad address or an entry without a page.
    for (const auto &[name, availability] :
         {std::pair{"no application", BrowserAvailability::NoApplication},
          std::pair{"no shared context", BrowserAvailability::NoSharedContext},
          std::pair{"root with sandbox", BrowserAvailability::RootWithSandbox},
          std::pair{"helper missing", BrowserAvailability::HelperMissing},
          std::pair{"resources missing", BrowserAvailability::ResourcesMissing}}) {
        QTest::addRow("%s", name) << availability << "kjjl" << loopback;
    }
    // The first address cannot be parsed and the second is relative; both must be refused even
    // when a browser could start.
    QTest::newRow("not an address") << BrowserAvailability::Available << "kjjl"
                                    << "http://[";
    QTest::newRow("relative address") << BrowserAvailability::Available << "kjjl"
                                      << "marksix/results";
    // "xmcs" has no row in the page table, so only the call by entry is made for it.
    QTest::newRow("entry without a web window")
        << BrowserAvailability::Available << "xmcs" << loopback;
}

void TstWebWindow::nothingIsMadeWhenNoBrowserCanBe()
{
    QFETCH(BrowserAvailability, availability);
    QFETCH(QString, entry);
    QFETCH(QString, address);

    const int viewsBefore = webViewCount();
    int asked = 0;
    // Counts how often the check is consulted, so the test can show that a refusal came from
    // asking it.
    const BrowserFactory factory([&] {
        ++asked;
        return availability;
    });

    QWidget strip;
    // Only entries with a table row can build a loopback page, since loopbackPage asserts on the
    // others.
    if (webPageForEntry(entry)) {
        QVERIFY(!factory.createWebWindow(loopbackPage(entry, address)));
        QVERIFY(!factory.createBanner(address, &strip));
        QVERIFY(strip.children().isEmpty());
    }
    // By entry, the window would hold its outside address: asked only where
    // no window may come of it.
    if (availability != BrowserAvailability::Available || !webPageForEntry(entry))
        QVERIFY(!factory.createWebWindow(QStringView(entry)));
    // No row may leave a new browser view behind.
    QCOMPARE(webViewCount(), viewsBefore);
    // Where a browser could start but the address or entry is bad, the factory may refuse without
    // asking, so the count is checked only for refusals by availability.
    if (availability != BrowserAvailability::Available)
        QVERIFY(asked > 0);
}

QTEST_MAIN(TstWebWindow)
#include "tst_webwindow.moc"
