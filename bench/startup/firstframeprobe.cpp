#include "startup/firstframeprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

#include <sys/resource.h>

namespace {

qint64 wallClockUs()
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return qint64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
}

// A "Name:   1234 kB" line of /proc/<pid>/status; 0 when missing.
qint64 statusKb(const QString &pid, QByteArrayView field)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// The browser engine works in helper processes; their memory is not in the
// program's own peak, so it is added up separately.
qint64 childrenRssKb(const QString &pid)
{
    qint64 sum = 0;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(tid + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            const QString childPid = QString::fromLatin1(child.trimmed());
            if (!childPid.isEmpty())
                sum += statusKb(childPid, "VmRSS:") + childrenRssKb(childPid);
        }
    }
    return sum;
}

// User and system time of this process so far: unlike the wall clock, it
// hardly changes when other work shares the machine.
qint64 cpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto us = [](const timeval &t) { return qint64(t.tv_sec) * 1000000 + t.tv_usec; };
    return us(usage.ru_utime) + us(usage.ru_stime);
}

} // namespace

FirstFrameProbe::FirstFrameProbe(QWidget *window, std::function<bool()> laterReady)
    : QObject(window), m_window(window), m_laterReady(std::move(laterReady))
{
    // Application-wide: a later frame may repaint only some child widget.
    QCoreApplication::instance()->installEventFilter(this);
    // A run that never reaches its frame must not hang the whole series.
    QTimer::singleShot(60000, this, [] {
        std::fprintf(stderr, "no frame within 60 s\n");
        QCoreApplication::exit(1);
    });
}

bool FirstFrameProbe::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint && !m_pending && watched->isWidgetType() &&
        static_cast<QWidget *>(watched)->window() == m_window) {
        const bool first = m_frameUs == 0;
        if (first || (m_laterReady && m_laterReady())) {
            // Painting and flushing the frame finish within the current
            // event; a zero timer runs only after that.
            m_pending = true;
            QTimer::singleShot(0, this, &FirstFrameProbe::frameFlushed);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrameProbe::frameFlushed()
{
    m_pending = false;
    if (m_frameUs == 0) {
        m_frameUs = wallClockUs();
        m_frameCpuUs = cpuUs();
        if (m_laterReady)
            return;
    } else {
        m_laterUs = wallClockUs();
    }
    report();
}

void FirstFrameProbe::report()
{
    QCoreApplication::instance()->removeEventFilter(this);
    const QString self = QStringLiteral("self");
    std::printf("frame_us=%lld cpu_us=%lld", static_cast<long long>(m_frameUs),
                static_cast<long long>(m_frameCpuUs));
    if (m_laterUs != 0)
        std::printf(" later_us=%lld", static_cast<long long>(m_laterUs));
    std::printf(" vmhwm_kb=%lld", static_cast<long long>(statusKb(self, "VmHWM:")));
    if (m_laterReady) {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        std::printf(" children_rss_kb=%lld", static_cast<long long>(childrenRssKb(pid)));
    }
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::quit();
}
