// Feeds arbitrary bytes to the ledger's readers as an issue file and as the
// odds file: 打开, 确定, the reading of the chart and the book, and the odds
// read at opening must end, and either read the file or change no field at
// all. What 打开 reads must be what the sheet
// shows afterwards, and a sheet read from a file must save and read back as
// itself. Records with a field of 1 MB are read once at start-up rather
// than among the inputs, where each would take as long as hundreds of others.

#include "check.h"
#include "ledger/ledgerbook.h"
#include "ledger/ledgerfiles.h"
#include "ledger/ledgersheet.h"
#include "ledger/profithistory.h"
#include "ledger/runningtotal.h"
#include "model/datafolder.h"
#include "model/numbertext.h"
#include "model/recordfile.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

QTemporaryDir *folders[2];

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(),
          "the input could not be written");
}

// An issue record whose first field is `repeated` over and over, 1 MB in all.
QByteArray bigFieldRecord(QByteArrayView open, QByteArrayView repeated, QByteArrayView close)
{
    constexpr qsizetype kFieldSize = 1 << 20;
    QByteArray bytes = open.toByteArray();
    bytes.reserve(kFieldSize + 512);
    while (bytes.size() <= kFieldSize)
        bytes += repeated;
    bytes += close;
    for (int i = 1; i < LedgerFiles::kIssueFieldCount; ++i)
        bytes += ",\"0\"";
    return bytes + "\r\n";
}

// Every field shows "x" except those a reader needs to find its file and add up.
LedgerSheet markedSheet()
{
    LedgerSheet sheet;
    for (int i = 0; i < kLedgerFieldCount; ++i)
        sheet.setText(LedgerField(i), QStringLiteral("x"));
    sheet.setText(LedgerField::Issue, QStringLiteral("1"));
    sheet.setText(LedgerField::RunningIssue, QStringLiteral("1"));
    sheet.setText(LedgerField::RunningTotal, QStringLiteral("2"));
    return sheet;
}

bool isIssueField(LedgerField field)
{
    for (LedgerField f : LedgerFiles::issueFields()) {
        if (f == field)
            return true;
    }
    return false;
}

bool roundTripsThroughGbk(const QString &text)
{
    return RecordFile::decode(RecordFile::encode(text)) == text;
}

void checkOpen(const LedgerSheet &before, const DataFolder &folder, const DataFolder &other)
{
    const LedgerAsk no = [](const LedgerSheet &, const LedgerBox &) { return false; };
    const LedgerAsk yes = [](const LedgerSheet &, const LedgerBox &) { return true; };
    check(LedgerFiles::open(before, folder, no).sheet == before,
          "打开 answered No changed a field");

    const LedgerOutcome opened = LedgerFiles::open(before, folder, yes);
    if (!opened.boxes.isEmpty()) {
        check(opened.sheet == before, "a file 打开 could not read changed a field");
        return;
    }
    const std::optional<QStringList> texts = RecordFile::readTexts(
        folder.pathOf(QStringLiteral("1")).value(), LedgerFiles::kIssueFieldCount);
    check(texts.has_value(), "打开 read a file the reader refuses");
    bool quoteFree = true;
    bool encodable = true;
    for (int i = 0; i < kLedgerFieldCount; ++i) {
        const auto f = LedgerField(i);
        if (f == LedgerField::RunningTotal || isIssueField(f))
            continue;
        check(opened.sheet.text(f) == before.text(f),
              "打开 changed a field the file does not hold");
    }
    const auto fields = LedgerFiles::issueFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        check(opened.sheet.text(fields[i]) == texts->at(qsizetype(i)),
              "打开 put a field where it does not belong");
        quoteFree = quoteFree && !texts->at(qsizetype(i)).contains(u'"');
        encodable = encodable && roundTripsThroughGbk(texts->at(qsizetype(i)));
    }
    const std::optional<double> net = parseNumberText(opened.sheet.text(LedgerField::NetResult));
    check(net.has_value(), "打开 added a net result that is no number");
    check(opened.sheet.text(LedgerField::RunningTotal) == formatNumber(*net + 2),
          "打开 added something else than the net result");

    // Saved elsewhere and read back, the sheet is the same; a text with a
    // quote, which the file format cannot hold, is refused instead.
    check(LedgerFiles::writeIssue(opened.sheet, other) == quoteFree,
          "a sheet read from a file could not be saved, or a text with a quote was");
    if (quoteFree && encodable) {
        const LedgerOutcome again = LedgerFiles::open(before, other, yes);
        check(again.boxes.isEmpty() && again.sheet == opened.sheet,
              "a saved sheet read back differently");
    }
}

void checkRunningTotal(const LedgerSheet &before, const DataFolder &folder)
{
    const LedgerOutcome pressed = RunningTotal::addNextIssue(before, folder);
    if (!pressed.boxes.isEmpty()) {
        check(pressed.sheet == before, "a file 确定 could not read changed a field");
        return;
    }
    for (int i = 0; i < kLedgerFieldCount; ++i) {
        const auto f = LedgerField(i);
        if (f == LedgerField::RunningTotal || f == LedgerField::RunningVerdict ||
            f == LedgerField::RunningAmount || f == LedgerField::RunningIssue)
            continue;
        check(pressed.sheet.text(f) == before.text(f), "确定 changed a field it does not own");
    }
    check(pressed.sheet.text(LedgerField::RunningIssue) == QStringLiteral("2"),
          "确定 did not move on");
}

// The chart and the book list the file or count it unreadable, never both;
// a listed one carries the file's own figures.
void checkHistory(const DataFolder &folder)
{
    const QString issue = QStringLiteral("1");
    const ProfitHistory history = ProfitHistoryFiles::read(folder, {issue});
    check(history.issues.size() + history.unreadable.size() == 1,
          "the reading lost an issue or counted it twice");
    if (history.issues.isEmpty())
        return;
    const std::optional<QStringList> texts =
        RecordFile::readTexts(folder.pathOf(issue).value(), LedgerFiles::kIssueFieldCount);
    check(texts.has_value(), "the reading listed a file the reader refuses");
    const IssueResult &read = history.issues.first();
    const auto at = [&texts](LedgerField f) { return texts->at(LedgerFiles::issueFieldIndex(f)); };
    check(parseNumberText(at(LedgerField::TotalStake)) == read.stake &&
              parseNumberText(at(LedgerField::NetResult)) == read.net &&
              parseNumberText(at(LedgerField::TotalPayout)) == read.payout &&
              at(LedgerField::DrawnSpecial) == read.special,
          "the reading shows figures the file does not hold");
    check(LedgerBook::csv(history.issues, {0}).count("\r\n") >= 2, "the CSV lost a line");
}

void checkOdds(const LedgerSheet &before, const DataFolder &folder)
{
    const LedgerSheet read = LedgerFiles::readOdds(before, folder);
    const std::optional<QStringList> texts =
        RecordFile::readTexts(folder.pathOf(QStringLiteral("data")).value(), 3);
    for (int i = 0; i < kLedgerFieldCount; ++i) {
        const auto f = LedgerField(i);
        if (texts && (f == LedgerField::NumberOdds || f == LedgerField::ParityOdds ||
                      f == LedgerField::SizeOdds))
            continue;
        check(read.text(f) == before.text(f), "the odds read changed another field");
    }
    if (texts) {
        check(read.text(LedgerField::NumberOdds) == texts->at(0) &&
                  read.text(LedgerField::ParityOdds) == texts->at(1) &&
                  read.text(LedgerField::SizeOdds) == texts->at(2),
              "the odds read are not the file's");
    }
}

void checkAll(const QByteArray &bytes)
{
    const DataFolder folder(folders[0]->path());
    const DataFolder other(folders[1]->path());
    writeFile(folder.pathOf(QStringLiteral("1")).value(), bytes);
    writeFile(folder.pathOf(QStringLiteral("data")).value(), bytes);

    const LedgerSheet before = markedSheet();
    checkOpen(before, folder, other);
    checkRunningTotal(before, folder);
    checkHistory(folder);
    checkOdds(before, folder);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    for (QTemporaryDir *&dir : folders) {
        dir = new QTemporaryDir;
        check(dir->isValid(), "no temporary folder");
    }
    // Quoted, unquoted, Chinese, and quoted with commas and line ends inside.
    checkAll(bigFieldRecord("\"", "9", "\""));
    checkAll(bigFieldRecord("", "9", ""));
    checkAll(bigFieldRecord("\"", "\xc5\xa3", "\""));
    checkAll(bigFieldRecord("\"", "a,\r\n", "\""));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    checkAll(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    return 0;
}
