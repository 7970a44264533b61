#pragma once

// How the windows over the saved issues (the profit-and-loss chart, the
// ledger book) read the data folder: a few files at once, many on a pooled
// thread so that the ledger keeps painting. Only the reading asked for last
// is delivered; one still running when the reader goes, with its window, is
// dropped.

#include "ledger/profithistory.h"
#include "model/datafolder.h"

#include <QObject>
#include <QPointer>

template <typename T> class QFutureWatcher;

class IssueHistoryReader : public QObject
{
    Q_OBJECT
public:
    IssueHistoryReader(DataFolder folder, QObject *parent);

    // Lists the folder and reads it: historyRead() comes before this returns
    // for a few files; otherwise readingStarted() does, and historyRead()
    // when the thread is done.
    void read();

Q_SIGNALS:
    void readingStarted();
    void historyRead(const ProfitHistory &history);

private:
    DataFolder m_folder;
    QPointer<QFutureWatcher<ProfitHistory>> m_reading;
};
