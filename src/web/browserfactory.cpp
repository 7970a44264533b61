#include "web/browserfactory.h"

#include "web/webaddresses.h"
#include "web/webwindow.h"

#include <QOpenGLContext>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

BrowserFactory::BrowserFactory(AvailabilityCheck check) : m_check(std::move(check))
{
    // In a process without GL (the program asks for none, so that a small
    // banner does not carry the whole GL stack) pages are drawn in software;
    // the engine then also keeps its own GPU use off. Must come before the
    // first view.
    const QOpenGLContext *shared = QOpenGLContext::globalShareContext();
    if (!shared || !shared->isValid())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

QWidget *BrowserFactory::createBanner(const QString &address, QWidget *parent) const
{
    if (!canNavigateTo(address))
        return nullptr;
    auto *view = new QWebEngineView(parent);
    view->setObjectName(QStringLiteral("WebBrowser1"));
    // A strip of advertising: nothing to scroll to and nothing to offer on a
    // right click.
    view->setContextMenuPolicy(Qt::NoContextMenu);
    view->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    view->load(QUrl(address));
    return view;
}

QWidget *BrowserFactory::createWebWindow(QStringView entry) const
{
    const WebPage *page = webPageForEntry(entry);
    return page ? createWebWindow(*page) : nullptr;
}

WebWindow *BrowserFactory::createWebWindow(const WebPage &page) const
{
    return canNavigateTo(page.address.toString()) ? new WebWindow(page) : nullptr;
}

bool BrowserFactory::canNavigateTo(const QString &address) const
{
    const QUrl url(address);
    return url.isValid() && !url.isRelative() && m_check() == BrowserAvailability::Available;
}
