#pragma once

// The web subsystem shows five outside pages: the banner in the main window
// and one page in each of four windows that the main window opens from its
// menu. This table is the one place that says which page goes where; the
// window class (WebWindow), the factory that decides whether a browser can be
// made here (BrowserFactory) and the plugin that the program loads
// (WebPlugin) all read their pages from it.

#include <QStringView>

#include <span>

struct WebPage
{
    QStringView entry;      // the main window's menu entry; empty for the banner
    QStringView windowName; // the window's objectName; empty for the banner
    QStringView title;
    QStringView address;
};

// The banner first, then the four windows.
std::span<const WebPage> webPages();

const WebPage &bannerPage();

// nullptr when no window belongs to `entry`.
const WebPage *webPageForEntry(QStringView entry);
