#include "tally/tallyresultwindow.h"

#include "tally/tallycells.h"
#include "tally/tallytexts.h"
#include "ui/appearance.h"
#include "ui/centring.h"
#include "ui/dialogs.h"

#include <QPlainTextEdit>
#include <QScreen>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int kMinimumWidth = 240;

// How tall a text box lays out `text` at this width, as it does: line by
// line, leading included.
int heightAt(const QString &text, const QFont &font, QTextOption::WrapMode wrap, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    qreal height = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return int(std::ceil(height));
}

} // namespace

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
    // Only a line wider than the screen wraps (see fitTo).
    m_text->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setColour(m_text, QPalette::Base, QColor(TallyColour::background));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_text);

    const TallyResult result = TallyOutput::readFiles(folder);
    m_text->setPlainText(result.text);
    m_box = result.box();
    fitTo(result.text);
    centreOnScreen(this);
}

void TallyResultWindow::fitTo(const QString &text)
{
    // As wide as the longest line, so that no group is broken in the middle
    // of a number (a group has no space to break at), and tall enough for
    // every line: without scroll bars nothing may lie out of sight. Only a
    // line wider than the screen wraps, as the box will wrap it.
    const QFont font = m_text->font();
    const QFontMetrics metrics(font);
    const int margins = 2 * int(m_text->document()->documentMargin()) + 8;
    const QStringList lines = text.split(TallyText::lineBreak.toString());
    int widest = 0;
    for (const QString &line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const QRect screen = this->screen()->availableGeometry();
    const int width = std::clamp(widest + margins, kMinimumWidth, screen.width() * 9 / 10);
    // Thirteen lines at least, so that the window keeps its shape when the
    // reading stopped early.
    QStringList sized = lines;
    while (sized.size() < TallyOutput::kLastCount - TallyOutput::kFirstCount + 2)
        sized.append(QString());
    int height = 0;
    for (const QString &line : std::as_const(sized))
        height += heightAt(line, font, m_text->wordWrapMode(), width - margins);
    setFixedSize(width, height + margins);
}

void TallyResultWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Once only: a box is about the read, not about every showing.
    if (const std::optional<TallyBox> box = std::exchange(m_box, std::nullopt))
        m_dialogs.information(this, box->title.toString(), box->text.toString());
}
