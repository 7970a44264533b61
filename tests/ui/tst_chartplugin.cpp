#include "model/datafolder.h"
#include "support/scripteddialogs.h"
#include "ui/chartsupport.h"

#include <QApplication>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The chart plugin as the program loads it, by file name; this test links no
// chart code of its own. The program itself must not load Qt Charts until a
// chart is asked for.
class TstChartPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void programStartsWithoutCharts();
    void makesBothChartWindows();
};

void TstChartPlugin::programStartsWithoutCharts()
{
    QVERIFY(QFile::exists(QStringLiteral(ORIN_PROGRAM)));
    QProcess ldd;
    ldd.start(QStringLiteral("ldd"), {QStringLiteral(ORIN_PROGRAM)});
    QVERIFY(ldd.waitForFinished());
    const QString libraries = QString::fromLocal8Bit(ldd.readAllStandardOutput());
    QVERIFY2(libraries.contains(QStringLiteral("libQt6Widgets")), qPrintable(libraries));
    QVERIFY2(!libraries.contains(QStringLiteral("libQt6Charts")), qPrintable(libraries));
}

void TstChartPlugin::makesBothChartWindows()
{
    QPluginLoader loader(QStringLiteral(ORIN_CHARTS_PLUGIN));
    auto *charts = qobject_cast<ChartSupport *>(loader.instance());
    QVERIFY2(charts, qPrintable(loader.errorString()));

    QTemporaryDir dir;
    QWidget owner;
    std::unique_ptr<QWidget> profit(charts->createProfitChart(DataFolder(dir.path()), &owner));
    QVERIFY(profit);
    QVERIFY(profit->isWindow());
    QVERIFY(!profit->isVisible());
    charts->reloadProfitChart(profit.get());

    ScriptedDialogs dialogs;
    std::unique_ptr<QWidget> backtest(
        charts->createBacktestWindow(dialogs, &NumberTables::edition, &owner));
    QVERIFY(backtest);
    QVERIFY(backtest->isWindow());
    QVERIFY(dialogs.shown().isEmpty());
}

QTEST_MAIN(TstChartPlugin)
#include "tst_chartplugin.moc"
