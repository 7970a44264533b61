/*
 * Loads the chart plugin on the first call and keeps its ChartSupport, or nullptr, for every later
 * call.
 */
#include "ui/chartsupport.h"

#include "ui/pluginfile.h"

#include <QPluginLoader>

ChartSupport *loadChartSupport()
{
    static ChartSupport *const support = [] {
        const QString file = programPluginFile(QStringLiteral("orin_charts"));
        if (file.isEmpty())
            return static_cast<ChartSupport *>(nullptr);
        QPluginLoader loader(file);
        return qobject_cast<ChartSupport *>(loader.instance());
    }();
    return support;
}
