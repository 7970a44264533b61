/*
 * Returns the first regular file named baseName plus ".so", looking beside the running executable
 * and then in the plugin folder below it.
 */
#include "ui/pluginfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString programPluginFile(const QString &baseName)
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    for (const QString &dir :
         {programDir.path(), programDir.filePath(QStringLiteral(ORIN_PLUGIN_RELATIVE_DIR))}) {
        const QString file = QDir(dir).filePath(baseName + QStringLiteral(".so"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}
