#pragma once

// What the back-test window shows of a report, as texts and numbers: the
// summary line, the cells of each row of the table, the lines that could
// not be read, and the chart of one row with its axes. The window only puts
// them in place, so all of it is tested without widgets.

#include "predictor/backtest.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringView>

namespace BackTestDisplay {

QString percent(double share);       // 0.5 gives "50.0%"
QString signedPoints(double points); // "+10.2", "0.0", "-16.3"
QString pValue(double p);            // "0.042", "<0.001"

// The line above the table.
QString summaryLine(const DrawHistory &history, const BackTest::Report &report);

// The reasons of the lines left out, one a line.
QString badLines(const DrawHistory &history);

// The cells of a row after its label, in the table's order.
struct RowTexts
{
    QString tries;
    QString holds;
    QString rate;
    QString chanceRate;
    QString difference;
    QString verdict;
    QString verdictTip;            // both p-values; empty when nothing was tried
    bool verdictStandsOut = false; // better or worse than chance
};

RowTexts rowTexts(const BackTest::Summary &summary);

// The chart of one row, rates in percent. Nothing to draw (rate empty) when
// the row has no full window.
struct RateChart
{
    QString title;
    QList<QPointF> rate;   // one point per window, at the pair ending it
    QList<QPointF> chance; // the chance rate, from the first window to the last
    double firstPair = 0;
    double lastPair = 0;
    double pairStep = 0; // between two marks of the pairs' axis
    double lowestRate = 0;
    double highestRate = 0;
};

RateChart rateChart(QStringView label, const BackTest::Summary &summary);

} // namespace BackTestDisplay
