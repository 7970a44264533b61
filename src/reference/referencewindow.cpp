/*
 * Builds the reference window: a lookup row (T1, 确定, T2) above the fixed boxes from
 * ReferenceBoxes, all in one vertical layout. The constructor installs that layout before
 * createLookup and createFixedBoxes run, because both fetch it by casting layout(). A click on 确定
 * runs lookUp. lookUp passes T1's text to NumberLookup, then writes the description into T2 and
 * shows any message through Dialogs.
 */
#include "reference/referencewindow.h"

#include "reference/numberlookup.h"
#include "reference/referenceboxes.h"
#include "reference/referencetexts.h"
#include "ui/appearance.h"
#include "ui/centring.h"
#include "ui/dialogs.h"
#include "ui/enterkey.h"

#include <QAbstractTextDocumentLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>
#include <QtMath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kNumberBoxWidth = 60;
// The clash lines come in two rows, so six per row gives a two-by-six grid.
constexpr int kClashesPerRow = 6;
// A line box's frame and inner margin on one side, left or right.
constexpr int kLineBoxEdgeWidth = 6;

// The listings line up their columns with spaces half as wide as a Chinese
// character, so they want a font with that proportion.
QFont listingFont(const QFont &font)
{
    return songFont(font, QFont::Monospace, {u"WenQuanYi Micro Hei Mono"_s});
}

// A read-only box as high as its text, so that nothing scrolls, and at least
// as wide.
QPlainTextEdit *listingBox(const QString &text, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    box->setFont(listingFont(box->font()));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setPlainText(text);

    // The document's own measure of its lines, which is what it scrolls by.
    const QAbstractTextDocumentLayout *layout = box->document()->documentLayout();
    QSizeF used;
    // Keeps the widest block and the sum of the block heights: blocks 300 and 280 wide and 20 high
    // each give 300 by 40.
    for (QTextBlock block = box->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF bounds = layout->blockBoundingRect(block);
        used = {std::max(used.width(), bounds.width()), used.height() + bounds.height()};
    }
    // The frame and the document margin lie on both sides, hence the factor two. qCeil rounds up,
    // so a fractional height never clips the last line.
    const qreal margins = 2 * (box->frameWidth() + box->document()->documentMargin());
    box->setMinimumWidth(qCeil(used.width() + margins));
    // The height is fixed so the box neither scrolls nor stretches. The width only gets a floor.
    box->setFixedHeight(qCeil(used.height() + margins));
    return box;
}

} // namespace

ReferenceWindow::ReferenceWindow(Dialogs &dialogs, const NumberTables &tables, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      m_dialogs(dialogs), m_tables(tables)
{
    setObjectName(QStringLiteral("txt2"));
    setWindowTitle(ReferenceBoxes::title(m_tables));

    auto *layout = new QVBoxLayout(this);
    // SetFixedSize holds the window at its layout's size hint, so it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The lookup rows go in first so that they sit above the fixed boxes.
    createLookup();
    createFixedBoxes();

    // The size is settled before the window is centred.
    adjustSize();
    centreOnScreen(this);
}

void ReferenceWindow::createLookup()
{
    m_number = new QLineEdit(ReferenceText::lookupPreset.toString(), this);
    m_number->setObjectName(QStringLiteral("T1"));
    m_number->setFixedWidth(kNumberBoxWidth);
    m_confirm = new QPushButton(ReferenceText::confirm.toString(), this);
    m_confirm->setObjectName(QStringLiteral("Command1"));
    // As the default button, 确定 is the one the dialog-style Enter handling targets.
    m_confirm->setDefault(true);
    clickOnEnter(this, m_confirm);
    connect(m_confirm, &QPushButton::clicked, this, &ReferenceWindow::lookUp);
    m_result = new QLineEdit(this);
    m_result->setObjectName(QStringLiteral("T2"));
    m_result->setReadOnly(true);

    auto *query = new QHBoxLayout;
    query->addWidget(new QLabel(ReferenceText::lookupLabel.toString(), this));
    query->addWidget(m_number);
    query->addWidget(m_confirm);
    query->addStretch();
    auto *result = new QHBoxLayout;
    result->addWidget(new QLabel(ReferenceText::resultLabel.toString(), this));
    result->addWidget(m_result, 1);

    // The cast holds because the constructor installed a QVBoxLayout before calling here.
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    layout->addLayout(query);
    layout->addLayout(result);
}

void ReferenceWindow::createFixedBoxes()
{
    auto *layout = static_cast<QVBoxLayout *>(this->layout());
    // The clash grid is made at the first clash box, so it lands in the vertical layout after
    // Text9 and before Text22, following the order of fixedBoxes.
    QGridLayout *clashes = nullptr;
    int clashCount = 0;
    for (const ReferenceBoxes::FixedBox &fixed : ReferenceBoxes::fixedBoxes(m_tables)) {
        QWidget *box = nullptr;
        if (fixed.row == 1 || fixed.row == 2) {
            if (!clashes) {
                clashes = new QGridLayout;
                layout->addLayout(clashes);
            }
            auto *line = new QLineEdit(fixed.text, this);
            line->setReadOnly(true);
            line->setFont(listingFont(line->font()));
            // Shows the start of the text rather than wherever setting the text left the cursor.
            line->setCursorPosition(0);
            // The pair with as much room after it as its indent before it.
            const QFontMetrics metrics(line->font());
            // The pair's text plus one more clashIndent, plus the frame and inner margin on both
            // sides: "  X" gets room for "  X  ".
            line->setFixedWidth(
                metrics.horizontalAdvance(fixed.text + ReferenceText::clashIndent.toString()) +
                2 * kLineBoxEdgeWidth);
            // Rows 1 and 2 map to grid rows 0 and 1. The running count modulo six gives the
            // column, so the first six pairs fill one row and the next six the other.
            clashes->addWidget(line, fixed.row - 1, clashCount++ % kClashesPerRow);
            box = line;
        } else {
            box = listingBox(fixed.text, this);
            layout->addWidget(box);
        }
        // The object name is set here, for both kinds of box, after the box is made.
        box->setObjectName(fixed.objectName.toString());
    }
}

void ReferenceWindow::lookUp()
{
    const NumberLookup::Result result = NumberLookup::lookUp(m_number->text(), m_tables);
    // Description and message are handled independently; when both are empty, nothing changes.
    if (result.description)
        m_result->setText(*result.description);
    if (result.message)
        m_dialogs.information(this, result.message->title.toString(),
                              result.message->text.toString());
}
