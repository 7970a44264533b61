#pragma once

// The back-test window, opened from Form7: the player chooses a CSV draw
// history, the formulas are replayed over it on a worker thread
// (BackTest::run), and the window shows the lines it could not read, one
// row per output set against chance, and the chosen row's rate over time.
// Nothing the player has is changed; only the name of the last file chosen
// is kept, so that the dialog opens there next time.

#include "predictor/backtest.h"

#include <QFutureWatcher>
#include <QWidget>

#include <functional>
#include <optional>

class Dialogs;
class QChartView;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

class BacktestWindow : public QWidget
{
    Q_OBJECT
public:
    // Asks for the file to test, starting at `start` (the last file chosen,
    // or nothing); an empty answer chooses nothing. The standard file dialog
    // unless a test puts its own in.
    using FileChooser = std::function<QString(QWidget *parent, const QString &start)>;

    struct Outcome
    {
        bool read = false;
        DrawHistory history;
        std::optional<BackTest::Report> report; // nothing when stopped
    };

    // A history without dates is replayed with the tables `tables` gives.
    BacktestWindow(Dialogs &dialogs, NumberTablesSource tables, QWidget *parent = nullptr);
    ~BacktestWindow() override;

    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }

    // The last file chosen, kept across runs of the program.
    static QString lastFile();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createTable();
    void createChart();

    void chooseFile();
    void start(const QString &path);
    void finish();
    void showOutcome(const Outcome &outcome);
    void showChart(int row);

    Dialogs &m_dialogs;
    NumberTablesSource m_tables;
    FileChooser m_chooser;
    QString m_path;
    QFutureWatcher<Outcome> m_watcher;
    std::optional<BackTest::Report> m_report;

    QPushButton *m_choose = nullptr;
    QLabel *m_file = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
    QChartView *m_chart = nullptr;
    QPlainTextEdit *m_badLines = nullptr;
};
