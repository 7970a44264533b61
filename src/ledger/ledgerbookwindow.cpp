/*
 * A tool window that lists every saved issue in a LedgerBookModel table, with a summary line and a
 * CSV export button beneath it. The IssueHistoryReader owned by the window does the reading.
 * reload asks it to read, readingStarted puts a reading notice in the summary line, and
 * historyRead lands in showHistory, which refills the model, keeps the current row on its issue
 * and updates the summary and its tooltip. A double click or Enter on a row emits issueChosen with
 * that row's issue. The export writes the rows in their current sorted order.
 */
#include "ledger/ledgerbookwindow.h"

#include "ledger/issuehistoryreader.h"
#include "ledger/ledgerbook.h"
#include "ledger/ledgerbookmodel.h"
#include "ledger/ledgertexts.h"
#include "ui/centring.h"
#include "ui/dialogs.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>

namespace {

namespace T = LedgerText;

} // namespace

LedgerBookWindow::LedgerBookWindow(Dialogs &dialogs, DataFolder folder, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint),
      m_dialogs(dialogs), m_reader(new IssueHistoryReader(std::move(folder), this))
{
    setObjectName(QStringLiteral("ledgerBook"));
    setWindowTitle(T::bookTitle.toString());

    // Runs first because the layout below adds m_table.
    createTable();

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("summary"));
    // Plain text, so a file name or issue text is never read as markup.
    m_summary->setTextFormat(Qt::PlainText);
    m_summary->setWordWrap(true);

    auto *exportButton = new QPushButton(T::exportButton.toString(), this);
    exportButton->setObjectName(QStringLiteral("exportCsv"));
    connect(exportButton, &QPushButton::clicked, this, &LedgerBookWindow::exportCsv);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_summary, 1);
    // Keeps the button at the top when the summary wraps onto several lines.
    bottom->addWidget(exportButton, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(bottom);

    // The reader is connected before reload because a reading of few files reports at once, and
    // its signals would otherwise be missed.
    connect(m_reader, &IssueHistoryReader::readingStarted, this,
            [this] { m_summary->setText(T::chartReading.toString()); });
    connect(m_reader, &IssueHistoryReader::historyRead, this, &LedgerBookWindow::showHistory);

    resize(640, 560);
    reload();
    centreOnScreen(this);
}

void LedgerBookWindow::createTable()
{
    m_model = new LedgerBookModel(this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("issuesTable"));
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    // Measuring the cells would go through every row of a long ledger.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // The header's own first order is descending.
    m_table->horizontalHeader()->setSortIndicator(int(LedgerBook::Column::Issue),
                                                  Qt::AscendingOrder);
    // Enabling sorting sorts at once by the indicator set above (the issue column, ascending),
    // which is also the model's starting order.
    m_table->setSortingEnabled(true);
    // The filter catches Return and Enter on the table; see eventFilter.
    m_table->installEventFilter(this);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &LedgerBookWindow::choose);
}

void LedgerBookWindow::reload()
{
    m_reader->read();
}

void LedgerBookWindow::showHistory(const ProfitHistory &history)
{
    // The issue is taken before setIssues resets the model, since the reset makes the current
    // index stale.
    const QModelIndex current = m_table->currentIndex();
    const QString issue = current.isValid() ? m_model->issueAt(current.row()).issue : QString();
    m_model->setIssues(history.issues);
    // When the issue is no longer in the history, rowOf gives -1 and no row is made current.
    if (const int row = m_model->rowOf(issue); row >= 0) {
        const QModelIndex again = m_model->index(row, current.column());
        m_table->setCurrentIndex(again);
        m_table->scrollTo(again);
    }

    m_summary->setText(ProfitHistoryFiles::bookSummaryLine(history));
    // The tooltip is cleared when every file could be read.
    m_summary->setToolTip(
        history.unreadable.isEmpty() ? QString() : LedgerBook::unreadableNames(history.unreadable));
    Q_EMIT historyShown();
}

void LedgerBookWindow::choose(const QModelIndex &index)
{
    if (index.isValid())
        Q_EMIT issueChosen(m_model->issueAt(index.row()).issue);
}

bool LedgerBookWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Return and Enter are consumed, so the view does not also act on them; every other key
        // passes on.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(m_table->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LedgerBookWindow::exportCsv()
{
    const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
    // The suggested name is placed in the user's home folder.
    const std::optional<QString> path = m_dialogs.saveFileName(
        this, T::exportCaption.toString(), QDir(home).filePath(T::exportFileName.toString()),
        T::exportFilter.toString());
    // Without a path, nothing is written.
    if (!path)
        return;
    // A returned reason means the write failed. It is shown with the path in the platform's
    // separators.
    if (const std::optional<QString> reason = LedgerBook::writeFile(*path, m_model->csv()))
        m_dialogs.information(
            this, T::exportFailedTitle.toString(),
            T::exportFailed.toString().arg(QDir::toNativeSeparators(*path), *reason));
}
