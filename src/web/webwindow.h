#pragma once

// One window of the web subsystem: a browser over a one-line status text.
// Opening it (its first show) starts loading the page whose address it holds
// and the status timer; the status text then changes on the timer alone, not
// with the page, as the page may never come. Each window is used once and has
// a browser profile of its own, kept in memory only: closing deletes both, so
// no cookie or cached copy of the page outlives the window and the next
// opening loads the page afresh.

#include <QWidget>

struct WebPage;
class QLabel;
class QLineEdit;
class QTimer;
class QWebEngineView;

class WebWindow : public QWidget
{
    Q_OBJECT
public:
    explicit WebWindow(const WebPage &page, QWidget *parent = nullptr);
    ~WebWindow() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void open();
    void showConnected();

    QWebEngineView *m_browser = nullptr;
    QLabel *m_status = nullptr;
    QLineEdit *m_address = nullptr;
    QTimer *m_timer = nullptr;
    bool m_opened = false;
};
