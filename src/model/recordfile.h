#pragma once

// The comma-separated record files every window uses to hand data on and the
// ledger uses to keep its sheets. Texts are written between double quotes
// with nothing escaped, numbers bare, unset fields as nothing; each record
// ends with CR LF; the bytes are GBK. Failures are returned, never shown.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSaveFile;

class RecordField
{
public:
    enum class Kind { Text, Number, Empty };

    static RecordField text(const QString &value);
    static RecordField number(double value);
    // Written as nothing at all; read back as the empty text.
    static RecordField empty();

    Kind kind() const { return m_kind; }
    bool isNumber() const { return m_kind == Kind::Number; }
    double toNumber() const { return m_number; }
    // A number in the general decimal form, a text as it stands.
    QString toText() const;

    friend bool operator==(const RecordField &, const RecordField &) = default;

private:
    Kind m_kind = Kind::Empty;
    QString m_text;
    double m_number = 0;
};

// Splits decoded file content into fields; line ends separate fields exactly
// like commas, so records can be read one after the other.
class RecordParser
{
public:
    explicit RecordParser(QString content);

    bool atEnd() const;
    // Nothing once every field has been read.
    std::optional<RecordField> readField();

private:
    void skipSpaces();
    qsizetype nextSeparator() const;
    void skipSeparator();

    QString m_content;
    qsizetype m_pos = 0;
    // A comma always has a field after it, even at the very end; a line end
    // at the very end has none.
    bool m_fieldAfterComma = false;
};

class RecordFile
{
public:
    explicit RecordFile(QString path);
    ~RecordFile();

    RecordFile(const RecordFile &) = delete;
    RecordFile &operator=(const RecordFile &) = delete;

    // The file's content is replaced only when close() succeeds, so a failed
    // write never leaves a half-written ledger behind.
    bool openForWriting();
    // False for a text holding a double quote, which could not be read back;
    // the whole write then fails and close() keeps the previous file.
    bool writeRecord(const QList<RecordField> &fields);

    bool openForReading();
    bool atEnd() const;
    std::optional<RecordField> readField();

    // Commits what was written; false when it could not be stored.
    bool close();

    // Every file of the program is written and read through these two, so
    // each write is committed whole and each read follows one rule.

    // Replaces the file with these records, whole or not at all.
    static bool writeRecords(const QString &path, const QList<QList<RecordField>> &records);
    // The texts of the file's first `count` fields, or of all its fields.
    // Nothing when the file is missing, holds fewer fields, or a field holds
    // bytes that are no GBK character: the program writes no such file, so
    // it is not taken for one of its own.
    static std::optional<QStringList> readTexts(const QString &path,
                                                std::optional<int> count = std::nullopt);

    static bool exists(const QString &path);
    // False when the file is missing or cannot be deleted.
    static bool remove(const QString &path);

    static QByteArray encode(const QString &text);
    static QString decode(const QByteArray &bytes);
    static QByteArray recordLine(const QList<RecordField> &fields);

private:
    QString m_path;
    std::unique_ptr<QSaveFile> m_writer;
    bool m_writeFailed = false;
    qint64 m_bytesWritten = 0;
    std::optional<RecordParser> m_reader;
};
