#include "model/recordfile.h"

#include "model/numbertext.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <utility>

namespace {

constexpr char16_t Quote = u'"';
constexpr char16_t Comma = u',';
constexpr char16_t Cr = u'\r';
constexpr char16_t Lf = u'\n';

bool isSeparator(char16_t c)
{
    return c == Comma || c == Cr || c == Lf;
}

bool isGbkLeadByte(uchar b)
{
    return b >= 0x81 && b <= 0xFE;
}

bool isGbkTrailByte(uchar b)
{
    return b >= 0x40 && b <= 0xFE && b != 0x7F;
}

// True when the bytes end in the first half of a two-byte character. The
// converter drops such a byte without a trace, even when told to keep no
// state, so the caller cuts it off and marks it itself.
bool endsInLoneLeadByte(const QByteArray &bytes)
{
    qsizetype i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        const auto b = uchar(bytes.at(i));
        if (!isGbkLeadByte(b)) {
            ++i;
        } else if (i + 1 == n) {
            return true;
        } else {
            i += isGbkTrailByte(uchar(bytes.at(i + 1))) ? 2 : 1;
        }
    }
    return false;
}

} // namespace

RecordField RecordField::text(const QString &value)
{
    RecordField field;
    field.m_kind = Kind::Text;
    field.m_text = value;
    return field;
}

RecordField RecordField::number(double value)
{
    RecordField field;
    field.m_kind = Kind::Number;
    field.m_number = value;
    return field;
}

RecordField RecordField::empty()
{
    return RecordField();
}

QString RecordField::toText() const
{
    switch (m_kind) {
    case Kind::Number:
        return formatNumber(m_number);
    case Kind::Text:
        return m_text;
    case Kind::Empty:
        break;
    }
    return QString();
}

RecordParser::RecordParser(QString content) : m_content(std::move(content)) {}

bool RecordParser::atEnd() const
{
    return m_pos >= m_content.size() && !m_fieldAfterComma;
}

void RecordParser::skipSpaces()
{
    while (m_pos < m_content.size() && m_content.at(m_pos) == u' ')
        ++m_pos;
}

void RecordParser::skipSeparator()
{
    m_fieldAfterComma = false;
    if (m_pos >= m_content.size())
        return;
    const char16_t c = m_content.at(m_pos).unicode();
    ++m_pos;
    if (c == Comma)
        m_fieldAfterComma = true;
    else if (c == Cr && m_pos < m_content.size() && m_content.at(m_pos) == Lf)
        ++m_pos;
}

qsizetype RecordParser::nextSeparator() const
{
    qsizetype i = m_pos;
    while (i < m_content.size() && !isSeparator(m_content.at(i).unicode()))
        ++i;
    return i;
}

std::optional<RecordField> RecordParser::readField()
{
    if (atEnd())
        return std::nullopt;
    skipSpaces();

    if (m_pos < m_content.size() && m_content.at(m_pos) == Quote) {
        const qsizetype start = m_pos + 1;
        qsizetype close = m_content.indexOf(Quote, start);
        if (close < 0)
            close = m_content.size();
        const QString value = m_content.sliced(start, close - start);
        // Whatever stands between the closing quote and the separator is dropped.
        m_pos = std::min(close + 1, m_content.size());
        m_pos = nextSeparator();
        skipSeparator();
        return RecordField::text(value);
    }

    const qsizetype end = nextSeparator();
    qsizetype valueEnd = end;
    while (valueEnd > m_pos && m_content.at(valueEnd - 1) == u' ')
        --valueEnd;
    const QString value = m_content.sliced(m_pos, valueEnd - m_pos);
    m_pos = end;
    skipSeparator();
    if (const std::optional<double> number = parseNumberText(value))
        return RecordField::number(*number);
    return RecordField::text(value);
}

RecordFile::RecordFile(QString path) : m_path(std::move(path)) {}

// Out of line so that an uncommitted QSaveFile is discarded here, where its
// type is complete.
RecordFile::~RecordFile() = default;

bool RecordFile::openForWriting()
{
    m_reader.reset();
    m_writer = std::make_unique<QSaveFile>(m_path);
    m_bytesWritten = 0;
    // Unbuffered, so that a short write (a full disk, a size limit) shows in
    // the count write() returns; buffered, this Qt drops it without an error.
    m_writeFailed = !m_writer->open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    return !m_writeFailed;
}

bool RecordFile::writeRecord(const QList<RecordField> &fields)
{
    if (!m_writer || m_writeFailed)
        return false;
    // Nothing is escaped, so a quote inside a text would end the field early
    // when read back and shift every later field: such a record is refused and
    // the file keeps its previous content.
    const bool quoted = std::any_of(fields.cbegin(), fields.cend(), [](const RecordField &f) {
        return f.kind() == RecordField::Kind::Text && f.toText().contains(Quote);
    });
    if (quoted) {
        m_writeFailed = true;
        return false;
    }
    const QByteArray line = recordLine(fields);
    if (m_writer->write(line) != line.size())
        m_writeFailed = true;
    else
        m_bytesWritten += line.size();
    return !m_writeFailed;
}

bool RecordFile::openForReading()
{
    m_writer.reset();
    m_writeFailed = false;
    m_reader.reset();
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    m_reader.emplace(decode(bytes));
    return true;
}

bool RecordFile::atEnd() const
{
    return !m_reader || m_reader->atEnd();
}

std::optional<RecordField> RecordFile::readField()
{
    if (!m_reader)
        return std::nullopt;
    return m_reader->readField();
}

bool RecordFile::close()
{
    bool ok = !m_writeFailed;
    if (m_writer) {
        // The size check catches a lost write that was not reported; without
        // a commit the save file throws its temporary copy away.
        ok = ok && m_writer->size() == m_bytesWritten && m_writer->commit();
        m_writer.reset();
    }
    m_writeFailed = false;
    m_reader.reset();
    return ok;
}

bool RecordFile::writeRecords(const QString &path, const QList<QList<RecordField>> &records)
{
    RecordFile file(path);
    if (!file.openForWriting())
        return false;
    for (const QList<RecordField> &record : records) {
        if (!file.writeRecord(record))
            return false;
    }
    // Without close() the file object discards what it wrote.
    return file.close();
}

std::optional<QStringList> RecordFile::readTexts(const QString &path, std::optional<int> count)
{
    RecordFile file(path);
    if (!file.openForReading())
        return std::nullopt;
    QStringList texts;
    if (count)
        texts.reserve(*count);
    while (count ? texts.size() < *count : !file.atEnd()) {
        const std::optional<RecordField> field = file.readField();
        if (!field)
            return std::nullopt;
        QString text = field->toText();
        if (text.contains(QChar::ReplacementCharacter))
            return std::nullopt;
        texts.append(std::move(text));
    }
    return texts;
}

bool RecordFile::exists(const QString &path)
{
    return QFileInfo(path).isFile();
}

bool RecordFile::remove(const QString &path)
{
    return QFileInfo(path).isFile() && QFile::remove(path);
}

QByteArray RecordFile::encode(const QString &text)
{
    // A trailing high surrogate would be dropped silently; it is replaced
    // like every other character GBK has no code for, by "?".
    const bool danglingSurrogate = !text.isEmpty() && text.back().isHighSurrogate();
    const QStringView view = danglingSurrogate ? QStringView(text).chopped(1) : QStringView(text);
    // Converters stay where they are made: this Qt mishandles a moved ICU
    // converter.
    QStringEncoder encoder("GBK", QStringConverter::Flag::Stateless);
    QByteArray bytes = encoder.encode(view);
    if (danglingSurrogate)
        bytes.append('?');
    return bytes;
}

QString RecordFile::decode(const QByteArray &bytes)
{
    const bool loneLead = endsInLoneLeadByte(bytes);
    QStringDecoder decoder("GBK", QStringConverter::Flag::Stateless);
    QString text =
        decoder.decode(loneLead ? QByteArrayView(bytes).chopped(1) : QByteArrayView(bytes));
    if (loneLead)
        text.append(QChar::ReplacementCharacter);
    return text;
}

QByteArray RecordFile::recordLine(const QList<RecordField> &fields)
{
    QString line;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line.append(Comma);
        const RecordField &field = fields.at(i);
        switch (field.kind()) {
        case RecordField::Kind::Text:
            line.append(Quote).append(field.toText()).append(Quote);
            break;
        case RecordField::Kind::Number:
            line.append(field.toText());
            break;
        case RecordField::Kind::Empty:
            break;
        }
    }
    line.append(Cr).append(Lf);
    return encode(line);
}
