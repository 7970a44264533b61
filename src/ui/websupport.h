#pragma once

// The embedded browser lives in a plugin loaded on demand, after the main
// window has painted its first frame: the browser engine costs the process
// about as much start-up time and memory again as the whole board, and on a
// machine where it cannot run, the program must go on without it.

#include <QtPlugin>

class QOpenGLContext;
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

    // The window that a web entry of "更多功能" opens; it loads its page when
    // shown. nullptr when no browser can be made here or the entry opens no
    // web window.
    virtual QWidget *createWebWindow(QStringView entry) = 0;

    // The banner page's address.
    virtual QString bannerAddress() const = 0;
};

#define OrinWebSupport_iid "org.orin.WebSupport/1"
Q_DECLARE_INTERFACE(WebSupport, OrinWebSupport_iid)

// Before the application object, with main's arguments (which may be
// replaced): the process loads no GL driver, so the browser draws its pages
// in software, and the engine starts no idle helper it does not need. This
// keeps a banner of a few hundred pixels from costing a hundred megabytes.
// A GL integration chosen by the user's environment is left as it is, and
// the user's own engine switches stay in force.
void prepareProcessForBrowser(int &argc, char **&argv);

// QtGui's hand-over point for the application-wide GL context the engine
// needs. It is not public API, so it is looked up at run time: a Qt without
// it costs the program its web pages, never its start.
using ShareContextSetter = void (*)(QOpenGLContext *);
ShareContextSetter findShareContextSetter();

// Loads the plugin of the program (pluginfile.h), once; nullptr when it is
// missing or cannot be loaded.
WebSupport *loadWebSupport();

// Loads the plugin from a given file, making the shared context first;
// nullptr, and no context made, when the file is not there or QtGui offers
// no way to install the context. For the program's own start and for tests.
WebSupport *loadWebSupportFrom(const QString &pluginFile,
                               ShareContextSetter (*lookup)() = findShareContextSetter);
