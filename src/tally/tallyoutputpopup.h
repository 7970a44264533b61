#pragma once

// The pop-up `out` that stands in for the tally window while the output
// "runs": a borderless light blue box with one line of text and one
// single-shot timer, started when it opens. When the timer fires it tells
// its owner (who opens the result window) and closes itself.

#include <QWidget>

class QTimer;

class TallyOutputPopup : public QWidget
{
    Q_OBJECT
public:
    explicit TallyOutputPopup(QWidget *parent = nullptr);

Q_SIGNALS:
    // The wait is over; the pop-up closes right after.
    void elapsed();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void finish();

    QTimer *m_timer = nullptr;
};
