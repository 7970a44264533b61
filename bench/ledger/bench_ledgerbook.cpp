// The ledger book over a folder of 10,000 issue files (and 1,000 for scale),
// opened as the player opens it: 账本一览... chosen in the ledger window, until
// the table, filled, has been painted and flushed; and the longest the
// ledger's event loop was held up meanwhile, the longest frame the player
// could see frozen (the choosing itself, the listing of the folder, filling
// and sorting the table; the files are read on a pooled thread). A timer of
// 1 ms ticks throughout; the longest gap between two ticks is that frame.
// The median of five openings each. Then a click on a header over the
// 10,000 rows: the rows sorted on that column and the table repainted. Row
// names stay ASCII because benchmark results print them as Latin-1.
//
//   bench/run-ledgerbook.sh [Qt Test options]

#include "ledger/ledgerwindow.h"
#include "ledger/madeupissues.h"
#include "model/datafolder.h"
#include "support/scripteddialogs.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

struct Opening
{
    qint64 paintedMs = 0;
    qint64 longestFrameMs = 0;
};

// Ends the loop once a table of `rows` rows has painted, after the flush.
class PaintWatch : public QObject
{
public:
    PaintWatch(int rows, QEventLoop &loop) : m_rows(rows), m_loop(loop) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || m_done)
            return false;
        auto *table = qobject_cast<QTableView *>(watched->parent());
        if (table && table->viewport() == watched && table->model()->rowCount() == m_rows) {
            m_done = true;
            QTimer::singleShot(0, &m_loop, &QEventLoop::quit);
        }
        return false;
    }

private:
    int m_rows;
    QEventLoop &m_loop;
    bool m_done = false;
};

// The ledger window shown over a folder of `files` made-up issue files.
class LedgerOverIssues
{
public:
    bool setUp(int files)
    {
        if (!m_dir.isValid() || !writeSettledIssues(DataFolder(m_dir.path()), files))
            return false;
        m_ledger = std::make_unique<LedgerWindow>(m_dialogs, DataFolder(m_dir.path()),
                                                  NumberTables::edition());
        m_ledger->show();
        return QTest::qWaitForWindowExposed(m_ledger.get());
    }
    QWidget &window() { return *m_ledger; }
    const ScriptedDialogs &dialogs() const { return m_dialogs; }

private:
    QTemporaryDir m_dir;
    ScriptedDialogs m_dialogs;
    std::unique_ptr<LedgerWindow> m_ledger;
};

Opening openBook(QWidget &ledger, int rows)
{
    QEventLoop loop;
    PaintWatch painted(rows, loop);
    qApp->installEventFilter(&painted);

    QElapsedTimer clock;
    qint64 lastTick = 0;
    Opening opening;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(1);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        opening.longestFrameMs = std::max(opening.longestFrameMs, now - lastTick);
        lastTick = now;
    });
    QTimer::singleShot(0, [&] {
        clock.start();
        ticks.start();
        ledger.findChild<QAction *>(QStringLiteral("ledgerBook"))->trigger();
    });
    loop.exec();
    opening.paintedMs = clock.elapsed();
    // The frame that ended with the paint counts too.
    opening.longestFrameMs = std::max(opening.longestFrameMs, opening.paintedMs - lastTick);
    qApp->removeEventFilter(&painted);

    if (QWidget *book = ledger.findChild<QWidget *>(QStringLiteral("ledgerBook")))
        book->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QThreadPool::globalInstance()->waitForDone();
    return opening;
}

} // namespace

class BenchLedgerBook : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openBook_data();
    void openBook();
    void sortOnAHeader_data();
    void sortOnAHeader();
};

void BenchLedgerBook::openBook_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<bool>("longestFrame"); // otherwise the time to the table painted
    QTest::newRow("1000 issue files, table painted") << 1000 << false;
    QTest::newRow("10000 issue files, table painted") << 10000 << false;
    QTest::newRow("10000 issue files, longest frame of the ledger") << 10000 << true;
}

void BenchLedgerBook::openBook()
{
    QFETCH(int, files);
    QFETCH(bool, longestFrame);
    LedgerOverIssues ledger;
    QVERIFY(ledger.setUp(files));

    constexpr int kRuns = 5;
    QList<qint64> figures;
    for (int run = 0; run < kRuns; ++run) {
        const Opening opening = ::openBook(ledger.window(), files);
        figures.append(longestFrame ? opening.longestFrameMs : opening.paintedMs);
    }
    std::sort(figures.begin(), figures.end());
    QTest::setBenchmarkResult(qreal(figures.at(kRuns / 2)), QTest::WalltimeMilliseconds);
    qInfo("runs: %s ms", qPrintable([&figures] {
              QStringList all;
              for (qint64 f : figures)
                  all.append(QString::number(f));
              return all.join(u' ');
          }()));
    QVERIFY(ledger.dialogs().shown().isEmpty());
}

void BenchLedgerBook::sortOnAHeader_data()
{
    QTest::addColumn<int>("column");
    QTest::newRow("10000 rows by stake") << 2;
    QTest::newRow("10000 rows by special number") << 1;
    QTest::newRow("10000 rows by issue") << 0;
}

void BenchLedgerBook::sortOnAHeader()
{
    QFETCH(int, column);
    constexpr int kFiles = 10000;
    LedgerOverIssues ledger;
    QVERIFY(ledger.setUp(kFiles));
    ledger.window().findChild<QAction *>(QStringLiteral("ledgerBook"))->trigger();
    auto *table = ledger.window().findChild<QTableView *>(QStringLiteral("issuesTable"));
    QVERIFY(table);
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), kFiles, 10000);

    // Each iteration sorts both ways, so that every one does the same work.
    QBENCHMARK
    {
        table->sortByColumn(column, Qt::DescendingOrder);
        table->viewport()->repaint();
        table->sortByColumn(column, Qt::AscendingOrder);
        table->viewport()->repaint();
    }
}

QTEST_MAIN(BenchLedgerBook)
#include "bench_ledgerbook.moc"
