#pragma once

// The window `Form7`: the boxes of the last draw, the results of a run and
// the status line. A click on "确定" makes the run pending; the tick of
// Timer1 hands the input texts to PredictorFormula::compute and shows what
// it returns. A failed run stays pending and tries again a full interval
// after its box is closed.

#include "predictor/predictorformula.h"
#include "ui/chartsupport.h"

#include <QPointer>
#include <QWidget>

#include <array>

class Dialogs;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class PredictorWindow : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kInterval = 5000;

    // `charts` gives the back-test window; without it its button says that
    // it cannot be shown here.
    // Each run asks `tables` for the year's tables, so a run after the
    // player changed the year uses the new one.
    PredictorWindow(Dialogs &dialogs, NumberTablesSource tables, ChartSupportSource charts = {},
                    QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createGrid(QGridLayout *grid);

    void confirm();
    void openBacktest();
    void run();
    void showResult(const PredictorFormula::Result &result);

    Dialogs &m_dialogs;
    NumberTablesSource m_tables;
    ChartSupportSource m_charts;
    std::array<QLineEdit *, PredictorFormula::kInputCount> m_inputs{};
    // The status line is a label, not a box: its slot stays empty.
    std::array<QLineEdit *, PredictorFormula::kOutputCount> m_outputs{};
    QLabel *m_status = nullptr;
    QPushButton *m_confirm = nullptr;
    QTimer *m_timer = nullptr;
    QPointer<QWidget> m_backtest;
};
