#include "tally/tallyresultwindow.h"

#include "tally/tallycells.h"
#include "tally/tallytexts.h"
#include "ui/centring.h"
#include "ui/dialogs.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <utility>

TallyResultWindow::TallyResultWindow(Dialogs &dialogs, const DataFolder &folder, QWidget *parent)
    : QWidget(parent,
              Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("tjjg"));
    setWindowTitle(TallyText::resultTitle.toString());

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("resultText"));
    m_text->setReadOnly(true);
    m_text->setFrameShape(QFrame::NoFrame);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A long group has no spaces to break at: it wraps between any two
    // characters rather than running out of the window.
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QPalette palette = m_text->palette();
    palette.setColor(QPalette::Base, QColor(TallyColour::background));
    m_text->setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);
    // Thirteen lines with room for the longest groups to wrap.
    setFixedSize(460, 320);

    const TallyResult result = TallyOutput::readFiles(folder);
    m_text->setPlainText(result.text);
    m_box = result.box();
    centreOnScreen(this);
}

void TallyResultWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once only: a box is about the read, not about every showing.
    if (const std::optional<TallyBox> box = std::exchange(m_box, std::nullopt))
        m_dialogs.information(this, box->title.toString(), box->text.toString());
}
