#pragma once

// The entry point the program loads when it first needs a chart.

#include "charts/chartfactory.h"

#include <QObject>

class ChartPlugin : public QObject, public ChartFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrinChartSupport_iid)
    Q_INTERFACES(ChartSupport)
};
