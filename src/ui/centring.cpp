/*
 * Centres a window's frame on its screen, taking the frame as the window's size grown by its frame
 * margins. When those margins are still null, a filter watches Move and Show and centres once more
 * with the first real, different margins, then removes itself.
 */
#include "ui/centring.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

QMargins frameMargins(const QWidget *window)
{
    const QWindow *handle = window->windowHandle();
    // Without a native window the margins are null, and the bare size is centred.
    return handle ? handle->frameMargins() : QMargins();
}

void centreWith(QWidget *window, const QMargins &margins)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // move() places the frame's top-left corner.
    window->move(centredFramePosition(screen->geometry(), window->size().grownBy(margins)));
}

class RecentreWhenFramed : public QObject
{
public:
    RecentreWhenFramed(QWidget *window, const QMargins &used) : QObject(window), m_used(used) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::Hide) {
            deleteLater();
        } else if (event->type() == QEvent::Move || event->type() == QEvent::Show) {
            const QMargins margins = frameMargins(window);
            if (margins != m_used && !margins.isNull()) {
                deleteLater();
                // Removed before moving, so the Move that the centring causes does not come back
                // through this filter.
                window->removeEventFilter(this);
                centreWith(window, margins);
            }
        }
        return false;
    }

private:
    QMargins m_used;
};

} // namespace

QPoint centredFramePosition(const QRect &screen, const QSize &frame)
{
    // A 1920-wide screen at 0 and an 801-wide frame give (1920 - 801) / 2 = 559.
    return {screen.left() + (screen.width() - frame.width()) / 2,
            screen.top() + (screen.height() - frame.height()) / 2};
}

void centreOnScreen(QWidget *window)
{
    const QMargins margins = frameMargins(window);
    centreWith(window, margins);
    if (margins.isNull())
        window->installEventFilter(new RecentreWhenFramed(window, margins));
}
