#include "ui/websupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QSurfaceFormat>

// QtGui's own hand-over point for the application-wide context; the browser
// engine draws through whatever context is installed here.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext *context);

namespace {

// The browser engine needs one OpenGL context shared by the whole
// application. Qt would create it with the application object when asked to
// (Qt::AA_ShareOpenGLContexts), but that loads the GL driver before the first
// frame and roughly doubles the start-up time and memory of the board. It is
// made here instead, just before the engine is loaded, as Qt itself would.
void ensureGlobalShareContext()
{
    if (QOpenGLContext::globalShareContext())
        return;
    auto *context = new QOpenGLContext(QCoreApplication::instance());
    context->setFormat(QSurfaceFormat::defaultFormat());
    // Installed even when it cannot be created (no GL on this display), as Qt
    // does: the engine then draws without GL instead of failing.
    context->create();
    qt_gl_set_global_share_context(context);
}

} // namespace

WebSupport *loadWebSupportFrom(const QString &pluginFile)
{
    ensureGlobalShareContext();
    QPluginLoader loader(pluginFile);
    return qobject_cast<WebSupport *>(loader.instance());
}

WebSupport *loadWebSupport()
{
    static WebSupport *const support = loadWebSupportFrom(
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orin_web")));
    return support;
}
