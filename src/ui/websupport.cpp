#include "ui/websupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>

WebSupport *loadWebSupport()
{
    static WebSupport *const support = []() -> WebSupport * {
        QPluginLoader loader(
            QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("orin_web")));
        return qobject_cast<WebSupport *>(loader.instance());
    }();
    return support;
}
