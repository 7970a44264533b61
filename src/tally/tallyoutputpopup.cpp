/*
 * Shows a fixed-size, borderless, light blue box with the progress text, centred on the screen,
 * for kWaitMs. showEvent() starts the single-shot timer, and closeEvent() refuses to close while
 * it runs. When it fires, finish() emits elapsed() and then closes, so the owner can open the next
 * window.
 */
#include "tally/tallyoutputpopup.h"

#include "tally/tallycells.h"
#include "tally/tallytexts.h"
#include "ui/appearance.h"
#include "ui/centring.h"

#include <QCloseEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kWaitMs = 2000;

} // namespace

TallyOutputPopup::TallyOutputPopup(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("out"));
    setAutoFillBackground(true);
    setColour(this, QPalette::Window, QColor(TallyColour::background));

    auto *text = new QLabel(TallyText::outputProgress.toString(), this);
    text->setObjectName(QStringLiteral("progressText"));
    text->setAlignment(Qt::AlignCenter);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(text);
    setFixedSize(280, 70);

    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kWaitMs);
    connect(m_timer, &QTimer::timeout, this, &TallyOutputPopup::finish);
    centreOnScreen(this);
}

void TallyOutputPopup::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A second showing while the wait runs does not restart the timer.
    if (!m_timer->isActive())
        m_timer->start();
}

void TallyOutputPopup::closeEvent(QCloseEvent *event)
{
    // Closed early (a key the window manager offers even without a frame),
    // nothing would bring the hidden windows back: the pop-up stays its time.
    if (m_timer->isActive()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TallyOutputPopup::finish()
{
    // By the time the timeout arrives, the single-shot timer is no longer active, so closeEvent()
    // accepts the close below.
    Q_EMIT elapsed();
    close();
}
