// Feeds arbitrary bytes to the record reader: decoding must stay sane, the
// field loop must end, the end test must agree with the reader, and every
// field the writer can represent must read back as itself.

#include "check.h"
#include "model/numbertext.h"
#include "model/recordfile.h"

#include <cstdint>

namespace {

bool isWritableText(const QString &text)
{
    for (QChar c : text) {
        if (c == u'"' || c == u',' || c == u'\r' || c == u'\n')
            return false;
    }
    return RecordFile::decode(RecordFile::encode(text)) == text;
}

QList<RecordField> readAll(const QString &content)
{
    RecordParser parser(content);
    QList<RecordField> fields;
    // A field consumes at least one character, except the one after a final comma.
    const qsizetype limit = content.size() + 1;
    for (;;) {
        const bool atEnd = parser.atEnd();
        const std::optional<RecordField> field = parser.readField();
        check(atEnd == !field.has_value(), "atEnd() disagrees with readField()");
        if (!field)
            break;
        check(field->kind() != RecordField::Kind::Empty, "a field read back as unset");
        fields.append(*field);
        check(fields.size() <= limit, "more fields than characters");
    }
    check(parser.atEnd() && !parser.readField(), "a field after the end");
    return fields;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString content = RecordFile::decode(bytes);
    check(content.size() <= bytes.size(), "decoding made more characters than bytes");
    check(content.count(QChar(0)) == bytes.count('\0'), "decoding invented or lost a NUL");

    const QList<RecordField> fields = readAll(content);

    // An empty text is written as an unset field, which reads back the same.
    QList<RecordField> writable;
    for (const RecordField &field : fields) {
        if (!field.isNumber() && field.toText().isEmpty())
            writable.append(RecordField::empty());
        else if (field.isNumber() || isWritableText(field.toText()))
            writable.append(field);
    }
    if (writable.isEmpty())
        return 0;

    const QList<RecordField> back = readAll(RecordFile::decode(RecordFile::recordLine(writable)));
    check(back.size() == writable.size(), "a written record read back with another field count");
    for (qsizetype i = 0; i < back.size(); ++i) {
        const RecordField &before = writable.at(i);
        const RecordField &after = back.at(i);
        if (before.isNumber()) {
            check(after.isNumber(), "a number read back as text");
            check(formatNumber(after.toNumber()) == before.toText(), "a number changed");
        } else {
            // A text that reads as a number is written quoted and stays text.
            check(after == RecordField::text(before.toText()), "a text changed");
        }
    }
    return 0;
}
