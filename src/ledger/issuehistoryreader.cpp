#include "ledger/issuehistoryreader.h"

#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>

#include <memory>

namespace {

// Fewer files are listed and read on the GUI thread: the wait is shorter
// than a frame and the window never flickers through an empty state.
constexpr qsizetype kReadInBackgroundFrom = 200;

} // namespace

IssueHistoryReader::IssueHistoryReader(DataFolder folder, QObject *parent)
    : QObject(parent), m_folder(std::move(folder))
{}

void IssueHistoryReader::read()
{
    delete m_reading;
    if (!ProfitHistoryFiles::holdsAtLeast(m_folder, kReadInBackgroundFrom)) {
        Q_EMIT historyRead(
            ProfitHistoryFiles::read(m_folder, ProfitHistoryFiles::issueNames(m_folder)));
        return;
    }

    // Listing many files takes longer than a frame too. The thread owns
    // copies of what it needs; the reader may be gone when it ends, and its
    // result is then dropped with the watcher.
    auto promise = std::make_shared<QPromise<ProfitHistory>>();
    m_reading = new QFutureWatcher<ProfitHistory>(this);
    connect(m_reading, &QFutureWatcher<ProfitHistory>::finished, this, [this] {
        const ProfitHistory history = m_reading->result();
        m_reading->deleteLater();
        m_reading = nullptr;
        Q_EMIT historyRead(history);
    });
    m_reading->setFuture(promise->future());
    Q_EMIT readingStarted();
    QThreadPool::globalInstance()->start([promise, folder = m_folder] {
        promise->start();
        promise->addResult(
            ProfitHistoryFiles::read(folder, ProfitHistoryFiles::issueNames(folder)));
        promise->finish();
    });
}
