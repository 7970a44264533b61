/*
 * A tool window that reads the board's export from the data folder once, in its constructor, and
 * shows the caption and text it finds. A failed read leaves the text empty and is reported by a
 * box on the first show only. Closing the window removes the export files from that same folder.
 */
#include "board/viewerwindow.h"

#include "board/boardexport.h"
#include "board/boardtexts.h"
#include "ui/appearance.h"
#include "ui/dialogs.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

ViewerWindow::ViewerWindow(Dialogs &dialogs, DataFolder folder, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      m_dialogs(dialogs), m_folder(std::move(folder))
{
    setObjectName(QStringLiteral("txt"));
    setWindowTitle(BoardText::viewerCaptionNumbers.toString());
    setFixedSize(420, 150);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtout"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    setColour(m_text, QPalette::Base, QColor(192, 192, 255));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);

    const BoardExport::ViewerContent content = BoardExport::read(m_folder);
    setWindowTitle(content.caption);
    // Only a missing text counts as a failed read. A text that is present but empty does not.
    m_loadFailed = !content.text;
    m_text->setPlainText(content.text.value_or(QString()));

    // A fixed place to the lower right of the screen's centre.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() + QPoint(40, 40));
}

void ViewerWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // m_failureShown keeps a window that is hidden and shown again from repeating the box.
    if (m_loadFailed && !m_failureShown) {
        m_failureShown = true;
        m_dialogs.information(this, Dialogs::applicationTitle(),
                              BoardText::viewerFailed.toString());
    }
}

void ViewerWindow::closeEvent(QCloseEvent *event)
{
    // This runs on every close, before the base handler, whether or not the read succeeded.
    BoardExport::removeFiles(m_folder);
    QWidget::closeEvent(event);
}
