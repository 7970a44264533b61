/*
 * Writes the board's remaining signs or numbers to a record file in the data folder, and reads
 * whichever file is there back as the text the viewer shows. There are two files, one per mode.
 * write deletes the other mode's file before it writes its own, and read checks the sign file
 * first, so that deletion is what lets read pick the right caption. Both files follow the column
 * order of signOrder and numberOrder, and a killed cell is written as an empty field.
 */
#include "board/boardexport.h"

#include "board/boardstate.h"
#include "board/boardtexts.h"
#include "model/numbertext.h"
#include "model/recordfile.h"

#include <QList>

namespace BoardExport {

namespace {

// An empty path means the folder could not give one. Callers treat it as failure or skip that
// file.
QString pathIn(const DataFolder &folder, QStringView name)
{
    return folder.pathOf(name.toString()).value_or(QString());
}

// Each slot is followed by a comma except the last one; an empty slot adds
// nothing, not even its comma.
QString joinSlots(const QStringList &slotTexts)
{
    QString text;
    // A slot's comma depends only on its position. For example {"01","","03"} gives "01,03", while
    // {"01","02",""} gives "01,02,".
    for (qsizetype i = 0; i < slotTexts.size(); ++i) {
        if (slotTexts[i].isEmpty())
            continue;
        text += slotTexts[i];
        if (i + 1 < slotTexts.size())
            text += QLatin1Char(',');
    }
    return text;
}

std::optional<QString> readSignText(const QString &path)
{
    // The sign record is the lead text followed by one field per sign, the layout write uses. If
    // reading fails, read passes nullopt on as the missing text.
    auto texts = RecordFile::readTexts(path, 1 + kSignCount);
    if (!texts)
        return std::nullopt;
    const QString lead = texts->takeFirst();
    return lead + joinSlots(*texts);
}

std::optional<QString> readNumberText(const QString &path)
{
    auto texts = RecordFile::readTexts(path, kNumberCount + 1);
    if (!texts)
        return std::nullopt;
    // The number record is the 49 cells and then the count. The count is taken off the end and
    // placed in front, giving "本期特码预测范围共有" + count + "个：" + the joined numbers.
    const QString count = texts->takeLast();
    return BoardText::numberRangeLead.toString() + count + BoardText::numberRangeCount.toString() +
           joinSlots(*texts);
}

} // namespace

std::array<LottoNumber, kNumberCount> numberOrder(const NumberTables &tables)
{
    std::array<LottoNumber, kNumberCount> numbers{};
    // i is not checked against the array. The twelve signs' members must add up to exactly
    // kNumberCount.
    std::size_t i = 0;
    for (ZodiacSign sign : signOrder()) {
        for (LottoNumber n : tables.membersOf(NumberCategory::sign(sign)))
            numbers[i++] = n;
    }
    return numbers;
}

const std::array<ZodiacSign, kSignCount> &signOrder()
{
    static constexpr std::array<ZodiacSign, kSignCount> order = {
        ZodiacSign::Ox,      ZodiacSign::Tiger, ZodiacSign::Rabbit, ZodiacSign::Dragon,
        ZodiacSign::Snake,   ZodiacSign::Horse, ZodiacSign::Goat,   ZodiacSign::Monkey,
        ZodiacSign::Rooster, ZodiacSign::Dog,   ZodiacSign::Pig,    ZodiacSign::Rat};
    return order;
}

bool write(const BoardState &board, const DataFolder &folder)
{
    // Both paths are resolved before any file is touched, so a folder that cannot give either path
    // leaves the existing files alone.
    const QString signsPath = pathIn(folder, BoardText::killSignsFile);
    const QString numbersPath = pathIn(folder, BoardText::killNumbersFile);
    if (signsPath.isEmpty() || numbersPath.isEmpty())
        return false;

    // A file left behind by an earlier run would make the viewer show the
    // wrong kind of result.
    const QString &stale = board.signOnlyMode() ? numbersPath : signsPath;
    // If removing the stale file fails, nothing is written.
    if (RecordFile::exists(stale) && !RecordFile::remove(stale))
        return false;

    if (board.signOnlyMode()) {
        // One record: the lead text, then twelve fields in signOrder. A killed sign becomes an
        // empty field.
        QList<RecordField> record{RecordField::text(BoardText::signRangeLead.toString())};
        for (ZodiacSign sign : signOrder()) {
            const QString cell = board.signCellText(sign);
            record.append(RecordField::text(cell == BoardText::eliminated ? QString() : cell));
        }
        return RecordFile::writeRecords(signsPath, {record});
    }

    // The first record holds the 49 cells; the second holds the count of shown cells. For example,
    // 10 killed cells give 39.
    QList<RecordField> numbers;
    int remaining = 0;
    for (LottoNumber n : numberOrder(board.tables())) {
        const QString cell = board.numberCellText(n);
        const bool shown = cell != BoardText::eliminated;
        remaining += shown ? 1 : 0;
        numbers.append(RecordField::text(shown ? cell : QString()));
    }
    return RecordFile::writeRecords(numbersPath, {numbers, {RecordField::number(remaining)}});
}

ViewerContent read(const DataFolder &folder)
{
    const QString signsPath = pathIn(folder, BoardText::killSignsFile);
    // The sign file exists only after a sign-only export, because every other export deletes it.
    if (!signsPath.isEmpty() && RecordFile::exists(signsPath))
        return {BoardText::viewerCaptionSigns.toString(), readSignText(signsPath)};
    const QString numbersPath = pathIn(folder, BoardText::killNumbersFile);
    return {BoardText::viewerCaptionNumbers.toString(),
            numbersPath.isEmpty() ? std::nullopt : readNumberText(numbersPath)};
}

void removeFiles(const DataFolder &folder)
{
    for (QStringView name : {BoardText::killSignsFile, BoardText::killNumbersFile}) {
        const QString path = pathIn(folder, name);
        // A failed removal is ignored so that the other file is still tried.
        if (!path.isEmpty() && RecordFile::exists(path))
            RecordFile::remove(path);
    }
}

} // namespace BoardExport
