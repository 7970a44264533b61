#pragma once

// Makes the browser views that the plugin hands to the main window: the
// banner, and the four windows by the main window's menu entry. Before making
// any view it asks the availability check; when that says no, or the address
// cannot be navigated to, it makes nothing and returns nullptr, so the caller
// takes its failure path while the process lives on.

#include "web/browseravailability.h"

class QString;
class QStringView;
class QWidget;
class WebWindow;
struct WebPage;

class BrowserFactory
{
public:
    explicit BrowserFactory(AvailabilityCheck check = checkBrowserAvailability);

    // A view named WebBrowser1 in `parent`, navigating to `address`.
    QWidget *createBanner(const QString &address, QWidget *parent) const;

    // The window of a menu entry, or of any page; it loads the page when it
    // is shown.
    QWidget *createWebWindow(QStringView entry) const;
    WebWindow *createWebWindow(const WebPage &page) const;

private:
    bool canNavigateTo(const QString &address) const;

    AvailabilityCheck m_check;
};
