#include "predictor/drawhistory.h"

#include "model/recordfile.h"
#include "predictor/predictortexts.h"

#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <variant>

using namespace Qt::StringLiterals;

namespace {

constexpr int kColumns = 8;           // issue, six regular numbers, special number
constexpr int kColumnsWithDate = 9;   // the date after the issue
constexpr int kFirstNumberColumn = 1; // without a date

QString decoded(const QByteArray &bytes, DrawHistory::Encoding &encoding)
{
    // The decoder drops a leading byte-order mark.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        encoding = DrawHistory::Encoding::Utf8;
        return text;
    }
    encoding = DrawHistory::Encoding::Gbk;
    return RecordFile::decode(bytes);
}

// Splits at commas outside double quotes; a doubled quote inside quotes is
// one quote, as spreadsheets write it. Fields come back trimmed.
QStringList fieldsOf(QStringView line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field.append(c);
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field.append(c);
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields.append(field.trimmed());
            field.clear();
        } else {
            field.append(c);
        }
    }
    fields.append(field.trimmed());
    // A spreadsheet pads short rows with empty cells up to its widest row.
    while (!fields.isEmpty() && fields.last().isEmpty())
        fields.removeLast();
    return fields;
}

bool isDigits(QStringView text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool hasDigit(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// In the date column of a nine-column line, anything that cannot pass for a
// lottery number is taken for a date: "2004-01-03", "20040103", "Jan 3, 2004".
bool fitsDateColumn(QStringView text)
{
    return hasDigit(text) && !(isDigits(text) && text.size() <= 2);
}

// Elsewhere only what plainly is a date ("2004-01-03", "2004/1/3",
// "2004年1月3日", "20040103"), to tell a player who has a date but a number
// too few or too many.
bool isPlainlyDate(QStringView text)
{
    if (isDigits(text))
        return text.size() == 8;
    return hasDigit(text) && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || QStringView(u"-/年月日").contains(c);
           });
}

// The day a date column names, in the forms players' spreadsheets write.
std::optional<QDate> dateOf(const QString &text)
{
    static const QStringList formats = {u"yyyy-M-d"_s,     u"yyyy/M/d"_s, u"yyyyMMdd"_s,
                                        u"yyyy年M月d日"_s, u"yyyy.M.d"_s, u"d/M/yyyy"_s,
                                        u"MMM d, yyyy"_s};
    for (const QString &format : formats) {
        const QDate date = QDate::fromString(text.trimmed(), format);
        if (date.isValid())
            return date;
    }
    return std::nullopt;
}

QString reason(QStringView pattern, int line)
{
    return pattern.toString().arg(line);
}

// A draw, or why the line is not one.
std::variant<DrawHistory::Draw, QString> drawOf(const QStringList &fields, int line)
{
    int first = kFirstNumberColumn;
    if (fields.size() == kColumnsWithDate && fitsDateColumn(fields[1]))
        first = kFirstNumberColumn + 1;
    else if (fields.size() >= 2 && isPlainlyDate(fields[1]))
        return reason(PredictorText::badNumbersAfterDate, line).arg(fields.size() - 2);
    else if (fields.size() != kColumns)
        return reason(PredictorText::badColumnCount, line).arg(fields.size());

    DrawHistory::Draw draw;
    draw.line = line;
    draw.issue = fields[0];
    if (draw.issue.isEmpty())
        return reason(PredictorText::badNoIssue, line);

    std::array<LottoNumber, 7> numbers{};
    for (int i = 0; i < 7; ++i) {
        const QString &text = fields[first + i];
        if (text.isEmpty())
            return reason(PredictorText::badNoNumber, line).arg(first + i + 1);
        if (!isDigits(text))
            return reason(PredictorText::badNotANumber, line).arg(text);
        // Digits only, so a failed conversion can only mean too many of them.
        bool ok = false;
        const int n = text.toInt(&ok);
        if (!ok || n < kFirstNumber || n > kLastNumber)
            return reason(PredictorText::badOutOfRange, line).arg(text);
        if (std::find(numbers.begin(), numbers.begin() + i, n) != numbers.begin() + i)
            return reason(PredictorText::badRepeated, line).arg(numberText(n));
        numbers[std::size_t(i)] = n;
    }
    std::copy(numbers.begin(), numbers.begin() + 6, draw.regular.begin());
    draw.special = numbers[6];
    if (first > kFirstNumberColumn)
        draw.date = dateOf(fields[1]);
    return draw;
}

QStringView withoutLeadingZeros(QStringView digits)
{
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits[i] == u'0')
        ++i;
    return digits.sliced(i);
}

// Compares two issues as numbers when both are digits, of any length, else
// as texts ("2004-150" before "2005-001").
int compareIssues(const QString &a, const QString &b)
{
    if (isDigits(a) && isDigits(b)) {
        const QStringView x = withoutLeadingZeros(a);
        const QStringView y = withoutLeadingZeros(b);
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        return x.compare(y);
    }
    return a.compare(b);
}

// More falls than rises from one draw to the next: the file runs newest
// first.
bool runsNewestFirst(const QList<DrawHistory::Draw> &draws)
{
    qsizetype rises = 0;
    qsizetype falls = 0;
    for (qsizetype i = 1; i < draws.size(); ++i) {
        const int order = compareIssues(draws[i - 1].issue, draws[i].issue);
        if (order < 0)
            ++rises;
        else if (order > 0)
            ++falls;
    }
    return falls > rises;
}

} // namespace

DrawHistory DrawHistory::fromCsv(const QByteArray &bytes)
{
    DrawHistory history;
    const QString text = decoded(bytes, history.encoding);

    // Line ends of any platform: "\r\n", "\n" and a lone "\r".
    qsizetype start = 0;
    int line = 0;
    int stretch = 0;
    bool seenContent = false;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        ++line;
        const QStringList fields = fieldsOf(QStringView(text).sliced(start, end - start));
        start =
            end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        if (fields.isEmpty())
            continue;

        if (!seenContent) {
            seenContent = true;
            if (std::none_of(fields.begin(), fields.end(),
                             [](const QString &f) { return isDigits(f); })) {
                history.header = true;
                continue;
            }
        }
        std::variant<Draw, QString> parsed = drawOf(fields, line);
        if (auto *why = std::get_if<QString>(&parsed)) {
            history.badLines.append({line, *why});
            ++stretch;
            continue;
        }
        Draw &draw = std::get<Draw>(parsed);
        draw.stretch = stretch;
        history.draws.append(std::move(draw));
    }

    if (runsNewestFirst(history.draws)) {
        history.newestFirst = true;
        std::reverse(history.draws.begin(), history.draws.end());
    }
    return history;
}
