/*
 * Builds, writes, reads back and deletes the tally files, one for each count from kFirstCount to
 * kLastCount, from the board's counter texts. record() asks group() which numbers belong and lays
 * out one fixed-size record. writeFiles(), readFiles() and removeFiles() walk the counts in order
 * through pathOf() and RecordFile. TallyResult::box() turns the outcome of the read into the box
 * that the result window shows.
 */
#include "tally/tallyoutput.h"

#include "model/recordfile.h"
#include "tally/tallytexts.h"

#include <array>

namespace {

// The heading, a number and separator pair for each of 1 .. 48, 49, the line break.
constexpr int kRecordFields = 1 + 2 * (kNumberCount - 1) + 1 + 1;
// One heading, 48 number and separator pairs (96 fields), the field for 49 and the line break make
// 99, which fields.reserve uses.
static_assert(kRecordFields == 99);

// Plain decimal with no padding, so 7 gives "7". The same text names the file and is matched
// against the counters.
QString countText(int count)
{
    return QString::number(count);
}

// Pads to two digits, so count 7 gives headingLead + "07" + headingTail, while count 12 stays
// "12".
QString heading(int count)
{
    return TallyText::headingLead.toString()
        .append(countText(count).rightJustified(2, u'0'))
        .append(TallyText::headingTail);
}

// When the folder gives no path, every caller treats it as a failure for that file.
std::optional<QString> pathOf(const DataFolder &folder, int count)
{
    return folder.pathOf(TallyOutput::fileName(count));
}

} // namespace

std::optional<TallyBox> TallyResult::box() const
{
    switch (outcome) {
    case Outcome::Complete:
        break;
    case Outcome::ReadFailed:
        return TallyBox{TallyText::readFailedTitle, TallyText::readFailed};
    case Outcome::Empty:
        return TallyBox{TallyText::emptyResultTitle, TallyText::emptyResult};
    }
    // Only Complete reaches here, and a complete, non-empty read shows no box.
    return std::nullopt;
}

namespace TallyOutput {

QString fileName(int count)
{
    return TallyText::fileNameLead.toString()
        .append(countText(count))
        .append(TallyText::fileNameTail);
}

QList<LottoNumber> group(const TallyCounters &counters, int count)
{
    // Members are matched by text, so a counter joins only when its text is spelled exactly as
    // QString::number spells the count.
    const QString wanted = countText(count);
    QList<LottoNumber> members;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        if (counters[n - kFirstNumber] == wanted)
            members.append(n);
    }
    return members;
}

QList<RecordField> record(const TallyCounters &counters, int count)
{
    // group() returns the numbers in ascending order. These flags turn that list into a lookup by
    // position, so the loop below can give every number its slot.
    std::array<bool, kNumberCount> inGroup{};
    for (LottoNumber n : group(counters, count))
        inGroup[n - kFirstNumber] = true;

    QList<RecordField> fields;
    fields.reserve(kRecordFields);
    fields.append(RecordField::text(heading(count)));
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n) {
        const bool member = inGroup[n - kFirstNumber];
        // A non-member still takes two fields, an unset field and an empty text, so every record
        // has 99 fields whichever numbers belong.
        fields.append(member ? RecordField::number(n) : RecordField::empty());
        // 49 ends the list and gets no separator.
        if (n < kLastNumber)
            fields.append(
                RecordField::text(member ? TallyText::numberSeparator.toString() : QString()));
    }
    fields.append(RecordField::text(TallyText::lineBreak.toString()));
    return fields;
}

std::optional<TallyBox> writeFiles(const TallyCounters &counters, const DataFolder &folder)
{
    for (int count = kFirstCount; count <= kLastCount; ++count) {
        const std::optional<QString> path = pathOf(folder, count);
        // A missing path counts as a failed write. Files written before the failure stay on disk.
        if (!path || !RecordFile::writeRecords(*path, {record(counters, count)}))
            return TallyBox{TallyText::writeFailedTitle, TallyText::writeFailed};
    }
    return std::nullopt;
}

TallyResult readFiles(const DataFolder &folder)
{
    TallyResult result;
    for (int count = kFirstCount; count <= kLastCount; ++count) {
        const std::optional<QString> path = pathOf(folder, count);
        // A missing path is handled as an unreadable file.
        const std::optional<QStringList> texts = path ? RecordFile::readTexts(*path) : std::nullopt;
        if (!texts) {
            result.outcome = TallyResult::Outcome::ReadFailed;
            return result;
        }
        // The fields join with no separator. The line break stored in each record ends that file's
        // line.
        result.text += texts->join(QString());
    }
    // The read is Empty only when all files were read and none added text. A failed read has
    // already returned with the text gathered so far.
    if (result.text.isEmpty())
        result.outcome = TallyResult::Outcome::Empty;
    return result;
}

QString fileText(const QByteArray &content)
{
    // Parsing stops at the first field that fails to read, and the text gathered before it is
    // kept.
    RecordParser parser(RecordFile::decode(content));
    QString text;
    while (!parser.atEnd()) {
        const std::optional<RecordField> field = parser.readField();
        if (!field)
            break;
        text += field->toText();
    }
    return text;
}

int removeFiles(const DataFolder &folder)
{
    int removed = 0;
    for (int count = kFirstCount; count <= kLastCount; ++count) {
        const std::optional<QString> path = pathOf(folder, count);
        // The loop stops at the first failure, so files after a missing one are left in place. The
        // count covers only the run deleted before the stop.
        if (!path || !RecordFile::remove(*path))
            break;
        ++removed;
    }
    return removed;
}

} // namespace TallyOutput
