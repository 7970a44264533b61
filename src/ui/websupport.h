#pragma once

// The embedded browser lives in a plugin loaded on demand, after the main
// window has painted its first frame: the browser engine costs the process
// about as much start-up time and memory again as the whole board, and on a
// machine where it cannot run, the program must go on without it.

#include <QtPlugin>

class QString;
class QStringView;
class QWidget;

class WebSupport
{
public:
    virtual ~WebSupport() = default;

    // A view in `parent` that shows the page at `address`; nullptr when no
    // browser can be made here.
    virtual QWidget *createBanner(const QString &address, QWidget *parent) = 0;

    // The window that an entry of "更多功能" ("updata", "kjjl", "wyly",
    // "qewe") opens; it loads its page when shown. nullptr when no browser
    // can be made here or the entry opens no web window.
    virtual QWidget *createWebWindow(QStringView entry) = 0;

    // The banner page's address.
    virtual QString bannerAddress() const = 0;
};

#define OrinWebSupport_iid "org.orin.WebSupport/1"
Q_DECLARE_INTERFACE(WebSupport, OrinWebSupport_iid)

// Loads the plugin that lies beside the executable, once, with the shared
// OpenGL context the engine needs; nullptr when it is missing or cannot be
// loaded.
WebSupport *loadWebSupport();

// Loads the plugin from a given file, without keeping it; for the program's
// own start and for tests that load the built plugin.
WebSupport *loadWebSupportFrom(const QString &pluginFile);
