#pragma once

// Ends a start-up benchmark run once a window's first frame is on screen and
// prints one line a script can read:
//   frame_us=<wall clock, µs> cpu_us=<CPU time at that frame, µs>
//   [later_us=<wall clock, µs>] vmhwm_kb=<peak RSS>
//   [children_rss_kb=<RSS of the child processes>
//    tree_unique_kb=<resident memory of the process and its children, each
//    physical page counted once> tree_pss_kb=<sum of their proportional sets>]
// The wall clock is the one bash's $EPOCHREALTIME reads, so the script that
// started the process subtracts its own start time.

#include <QObject>

#include <functional>

class QWidget;

class FirstFrameProbe : public QObject
{
    Q_OBJECT
public:
    // With `laterReady`, the run goes on after the first frame until that
    // says true and `window` has painted once more (the banner case).
    // `settleMs` waits that long after the later frame before measuring, so
    // that a page has loaded and been drawn.
    explicit FirstFrameProbe(QWidget *window, std::function<bool()> laterReady = {},
                             int settleMs = 0);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void frameFlushed();
    void report();

    QWidget *m_window;
    std::function<bool()> m_laterReady;
    int m_settleMs = 0;
    bool m_pending = false;
    qint64 m_frameUs = 0;
    qint64 m_frameCpuUs = 0;
    qint64 m_laterUs = 0;
};
