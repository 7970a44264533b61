#pragma once

// The output of the number tally: thirteen files "c:\0.txt" .. "c:\12.txt",
// one per count, each one record listing the numbers whose counter shows
// exactly that count; then the result text read back from them, one line
// per file. Membership compares texts, so "-1" and "13" belong nowhere.
// Failures come back as the box the window shows.

#include "model/datafolder.h"
#include "model/numbertables.h"
#include "model/recordfile.h"
#include "tally/tallyboard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// A modal box with an OK button.
struct TallyBox
{
    QStringView title;
    QStringView text;
};

struct TallyResult
{
    enum class Outcome {
        Complete,
        ReadFailed, // a file missing or unreadable; the text holds what came before it
        Empty       // all thirteen files read, nothing in them
    };

    Outcome outcome = Outcome::Complete;
    QString text;

    // What the window shows over its text, if anything.
    std::optional<TallyBox> box() const;
};

namespace TallyOutput {

constexpr int kFirstCount = 0;
constexpr int kLastCount = 12;

// "c:\7.txt": the program's name for the file of a count.
QString fileName(int count);

// The numbers whose counter text is the count's text, ascending.
QList<LottoNumber> group(const TallyCounters &counters, int count);

// The file's one record of 99 fields: the heading "共07次：", for 1 .. 48 the
// number and "," or an unset field and "", then 49 or an unset field, then
// the line break as a text.
QList<RecordField> record(const TallyCounters &counters, int count);

// Writes the thirteen files in order and stops at the first that fails; the
// file that failed keeps its earlier content, if it had one.
std::optional<TallyBox> writeFiles(const TallyCounters &counters, const DataFolder &folder);

// Reads the thirteen files in order into one text.
TallyResult readFiles(const DataFolder &folder);

// What one file's content adds to the result text: every field's text, a
// number as its digits, an unset field as nothing. Damaged content is shown
// as far as it parses; readFiles() refuses a file that is not the program's.
QString fileText(const QByteArray &content);

// Deletes the files in order and stops silently at the first that cannot be
// deleted (missing included); returns how many went.
int removeFiles(const DataFolder &folder);

} // namespace TallyOutput
