#include "web/browserfactory.h"

#include "web/webaddresses.h"
#include "web/webwindow.h"

#include <QUrl>
#include <QWebEngineSettings>
#include <QWebEngineView>

BrowserFactory::BrowserFactory(AvailabilityCheck check) : m_check(std::move(check)) {}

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
