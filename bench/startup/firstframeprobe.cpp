#include "startup/firstframeprobe.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>
#include <unordered_set>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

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

void collectTree(const QString &pid, QStringList &pids)
{
    pids.append(pid);
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile children(tasks.filePath(tid + QStringLiteral("/children")));
        if (!children.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &child : children.readAll().split(' ')) {
            if (!child.trimmed().isEmpty())
                collectTree(QString::fromLatin1(child.trimmed()), pids);
        }
    }
}

// The physical pages resident in any of the processes, each counted once,
// however many of them map it (a shared library, the browser's shared
// memory). Reading page frame numbers needs root; 0 otherwise.
qint64 uniqueResidentKb(const QStringList &pids)
{
    const long pageSize = sysconf(_SC_PAGESIZE);
    std::unordered_set<quint64> frames;
    for (const QString &pid : pids) {
        QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
        const int pagemap =
            ::open(qPrintable(QStringLiteral("/proc/%1/pagemap").arg(pid)), O_RDONLY);
        if (pagemap < 0 || !maps.open(QIODevice::ReadOnly)) {
            if (pagemap >= 0)
                ::close(pagemap);
            continue;
        }
        for (const QByteArray &line : maps.readAll().split('\n')) {
            const QList<QByteArray> range = line.split(' ').value(0).split('-');
            if (range.size() != 2)
                continue;
            const quint64 start = range[0].toULongLong(nullptr, 16) / pageSize;
            const quint64 end = range[1].toULongLong(nullptr, 16) / pageSize;
            std::vector<quint64> entries(end - start);
            const ssize_t got = ::pread(pagemap, entries.data(), entries.size() * 8, start * 8);
            for (ssize_t i = 0; i < got / 8; ++i) {
                const quint64 entry = entries[size_t(i)];
                const quint64 frame = entry & ((quint64(1) << 55) - 1);
                if ((entry >> 63) & 1 && frame != 0)
                    frames.insert(frame);
            }
        }
        ::close(pagemap);
    }
    return qint64(frames.size()) * pageSize / 1024;
}

qint64 pssKb(const QStringList &pids)
{
    qint64 sum = 0;
    for (const QString &pid : pids) {
        QFile rollup(QStringLiteral("/proc/%1/smaps_rollup").arg(pid));
        if (!rollup.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : rollup.readAll().split('\n')) {
            if (line.startsWith("Pss:"))
                sum += line.mid(4).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return sum;
}

// The browser engine works in helper processes; their memory is not in the
// program's own peak, so it is added up separately.
qint64 childrenRssKb(const QString &pid)
{
    QStringList tree;
    collectTree(pid, tree);
    qint64 sum = 0;
    for (const QString &child : tree.mid(1))
        sum += statusKb(child, "VmRSS:");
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

FirstFrameProbe::FirstFrameProbe(QWidget *window, std::function<bool()> laterReady, int settleMs)
    : QObject(window), m_window(window), m_laterReady(std::move(laterReady)), m_settleMs(settleMs)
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
    QCoreApplication::instance()->removeEventFilter(this);
    if (m_laterUs != 0 && m_settleMs > 0)
        QTimer::singleShot(m_settleMs, this, &FirstFrameProbe::report);
    else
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
    std::printf(" vmhwm_kb=%lld vmrss_kb=%lld", static_cast<long long>(statusKb(self, "VmHWM:")),
                static_cast<long long>(statusKb(self, "VmRSS:")));
    if (m_laterReady) {
        const QString pid = QString::number(QCoreApplication::applicationPid());
        std::printf(" children_rss_kb=%lld", static_cast<long long>(childrenRssKb(pid)));
        QStringList tree;
        collectTree(pid, tree);
        std::printf(" tree_unique_kb=%lld tree_pss_kb=%lld",
                    static_cast<long long>(uniqueResidentKb(tree)),
                    static_cast<long long>(pssKb(tree)));
    }
    std::printf("\n");
    std::fflush(stdout);
    QCoreApplication::quit();
}
