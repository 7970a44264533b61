/*
 * Builds a fixed 800×600 tool window that shows one page: a browser above a status label, with the
 * address kept in a hidden line edit. The first show loads that address and starts a timer that
 * sets the connected text every 5000 ms. Closing deletes the window, and the destructor removes
 * the browser before the window's other children are destroyed.
 */
#include "web/webwindow.h"

#include "web/webaddresses.h"
#include "web/webtexts.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

constexpr QSize kWindowSize(800, 600);
constexpr int kStatusInterval = 5000;

} // namespace

WebWindow::WebWindow(const WebPage &page, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_browser(new QWebEngineView(this)),
      m_status(new QLabel(WebText::connecting.toString(), this)),
      m_address(new QLineEdit(page.address.toString(), this)), m_timer(new QTimer(this))
{
    setObjectName(page.windowName.toString());
    setWindowTitle(page.title.toString());
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(kWindowSize);

    m_browser->setObjectName(QStringLiteral("WebBrowser1"));
    // A profile made without a storage name keeps nothing on disk.
    m_browser->setPage(new QWebEnginePage(new QWebEngineProfile(this), m_browser));
    m_status->setObjectName(QStringLiteral("Label1"));
    m_status->setContentsMargins(4, 2, 4, 2);
    m_address->setObjectName(QStringLiteral("Text1"));
    m_address->hide();
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(kStatusInterval);
    connect(m_timer, &QTimer::timeout, this, &WebWindow::showConnected);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_status);
}

WebWindow::~WebWindow()
{
    // The page must go before the profile it was made with.
    delete m_browser;
}

void WebWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A later show, such as after a minimise, must not load the page again.
    if (!m_opened) {
        m_opened = true;
        open();
    }
}

void WebWindow::open()
{
    m_browser->load(QUrl(m_address->text()));
    m_timer->start();
}

void WebWindow::showConnected()
{
    m_status->setText(WebText::connected.toString());
}
