#include "ui/websupport.h"

#include "ui/pluginfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QSurfaceFormat>

#include <algorithm>
#include <cstring>
#include <vector>

#include <dlfcn.h>

namespace {

ShareContextSetter g_setter = nullptr;
QOpenGLContext *g_context = nullptr;

// As QtGui does at exit with a context it made itself: the pointer is taken
// back before the context goes, so nothing can reach a deleted context.
void releaseGlobalShareContext()
{
    if (g_setter)
        g_setter(nullptr);
    delete g_context;
    g_context = nullptr;
}

// The browser engine needs one OpenGL context shared by the whole
// application, even when it draws without GL. Qt would create it with the
// application object when asked to (Qt::AA_ShareOpenGLContexts), but that
// loads the GL driver before the first frame and roughly doubles the start-up
// time and memory of the board. It is made here instead, just before the
// engine is loaded, as Qt itself would.
bool ensureGlobalShareContext(ShareContextSetter setter)
{
    if (QOpenGLContext::globalShareContext())
        return true;
    if (!setter)
        return false;
    g_setter = setter;
    g_context = new QOpenGLContext;
    g_context->setFormat(QSurfaceFormat::defaultFormat());
    // Installed even when it cannot be created (no GL in this process), as
    // Qt does: the engine then draws without GL instead of failing.
    g_context->create();
    setter(g_context);
    qAddPostRoutine(releaseGlobalShareContext);
    return true;
}

} // namespace

void prepareProcessForBrowser(int &argc, char **&argv)
{
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");

    // The unsandboxed zygote only stands ready to start helpers that run
    // without a sandbox; the engine starts those directly without it. The
    // sandboxed zygote that starts the pages stays.
    static const char kSwitch[] = "--no-unsandboxed-zygote";
    static const char kMarker[] = "--webEngineArgs";
    // When this variable is set the engine takes its switches from it alone
    // and ignores those after --webEngineArgs, so the switch joins it there.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS")) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS",
                flags.isEmpty() ? QByteArray(kSwitch) : flags + ' ' + kSwitch);
        return;
    }
    static std::vector<char *> arguments;
    arguments.assign(argv, argv + argc);
    const bool marked = std::any_of(arguments.begin(), arguments.end(),
                                    [](const char *a) { return std::strcmp(a, kMarker) == 0; });
    if (!marked)
        arguments.push_back(const_cast<char *>(kMarker));
    arguments.push_back(const_cast<char *>(kSwitch));
    argc = int(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
}

ShareContextSetter findShareContextSetter()
{
    // The C++ name of `void qt_gl_set_global_share_context(QOpenGLContext *)`
    // as QtGui exports it.
    void *symbol = ::dlsym(RTLD_DEFAULT, "_Z30qt_gl_set_global_share_contextP14QOpenGLContext");
    return reinterpret_cast<ShareContextSetter>(symbol);
}

WebSupport *loadWebSupportFrom(const QString &pluginFile, ShareContextSetter (*lookup)())
{
    // The program names the plugin without its suffix, as QPluginLoader
    // allows; the file is looked for the same way before anything is made.
    QString path = pluginFile;
    if (!QFileInfo(path).isFile())
        path += QStringLiteral(".so");
    if (!QFileInfo(path).isFile())
        return nullptr;
    if (!ensureGlobalShareContext(lookup ? lookup() : nullptr))
        return nullptr;
    QPluginLoader loader(path);
    return qobject_cast<WebSupport *>(loader.instance());
}

WebSupport *loadWebSupport()
{
    static WebSupport *const support = [] {
        const QString file = programPluginFile(QStringLiteral("orin_web"));
        return file.isEmpty() ? nullptr : loadWebSupportFrom(file);
    }();
    return support;
}
