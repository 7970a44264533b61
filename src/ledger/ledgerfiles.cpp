/*
 * Reads and writes the ledger's issue and odds files and carries out the 保存 and 打开 operations on a
 * LedgerSheet. Both file kinds hold one record of texts in a fixed field order: kIssueFields for
 * an issue file and kOddsFields for the odds file. writeTexts turns the sheet's texts, in that
 * order, into the record. save settles the sheet, asks, then writes. open asks, then reads the
 * file into a copy of the sheet and adds its net result to the running total, keeping the sheet it
 * was given whenever a step fails.
 */
#include "ledger/ledgerfiles.h"

#include "ledger/ledgersheet.h"
#include "ledger/ledgertexts.h"
#include "ledger/settlement.h"
#include "model/recordfile.h"

#include <QList>

#include <algorithm>
#include <array>
#include <utility>

namespace LedgerFiles {

namespace {

using F = LedgerField;

// 49 amounts plus the 22 fields listed give kIssueFieldCount, 71. NetResult comes before
// SettledSpecial, unlike in the enum, and the odds, the issue and the running fields are not
// stored.
constexpr std::array<F, kIssueFieldCount> kIssueFields = [] {
    std::array<F, kIssueFieldCount> fields{};
    std::size_t i = 0;
    for (LottoNumber n = kFirstNumber; n <= kLastNumber; ++n)
        fields[i++] = amountField(n);
    for (F f : {F::StakeOnOdd,    F::StakeOnEven,   F::StakeOnBig,     F::StakeOnSmall,
                F::DrawnRegular1, F::DrawnRegular2, F::DrawnRegular3,  F::DrawnRegular4,
                F::DrawnRegular5, F::DrawnRegular6, F::DrawnSpecial,   F::NumbersStake,
                F::TotalStake,    F::NetResult,     F::SettledSpecial, F::StakeOnDrawnNumber,
                F::NumberPayout,  F::ParityPayout,  F::SizePayout,     F::TotalPayout,
                F::Loss,          F::Gain})
        fields[i++] = f;
    return fields;
}();

constexpr std::array<F, kOddsFieldCount> kOddsFields = {F::NumberOdds, F::ParityOdds, F::SizeOdds};

bool writeTexts(const std::optional<QString> &path, const LedgerSheet &sheet,
                std::span<const F> fields)
{
    // No path, as for an issue text that is not a number, means false without touching the disk.
    if (!path)
        return false;
    QList<RecordField> record;
    record.reserve(qsizetype(fields.size()));
    for (F f : fields)
        record.append(RecordField::text(sheet.text(f)));
    return RecordFile::writeRecords(*path, {record});
}

} // namespace

std::span<const LedgerField> issueFields()
{
    return kIssueFields;
}

qsizetype issueFieldIndex(LedgerField field)
{
    // A linear search: amountField(1) is at 0 and StakeOnOdd at 49.
    const auto at = std::find(kIssueFields.begin(), kIssueFields.end(), field);
    Q_ASSERT(at != kIssueFields.end());
    return at - kIssueFields.begin();
}

bool isIssueNumber(QStringView text)
{
    // ASCII digits only, so a full-width digit or a sign makes the text no issue number.
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::optional<QString> issuePath(const QString &issue, const DataFolder &folder)
{
    if (!isIssueNumber(issue))
        return std::nullopt;
    return folder.pathOf(issue);
}

QString nextIssue(QStringView issue)
{
    Q_ASSERT(isIssueNumber(issue));
    // Counted on the digits themselves: an issue number may be longer than
    // any number type holds exactly.
    QString next = issue.toString();
    // For example, "099": the last 9 becomes 0, the next 9 becomes 0, and the 0 becomes 1, giving
    // "100". For "99", every digit turns to 0 and the loop ends.
    for (qsizetype i = next.size() - 1; i >= 0; --i) {
        if (next[i] != u'9') {
            next[i] = QChar(next[i].unicode() + 1);
            return next;
        }
        next[i] = u'0';
    }
    // A prefixed 1 carries out of an all-nines number, so "99" becomes "100".
    return u'1' + next;
}

bool writeIssue(const LedgerSheet &sheet, const DataFolder &folder)
{
    return writeTexts(issuePath(sheet.text(F::Issue), folder), sheet, kIssueFields);
}

LedgerSheet readOdds(const LedgerSheet &sheet, const DataFolder &folder)
{
    const std::optional<QString> path = folder.pathOf(oddsFileName.toString());
    const std::optional<QStringList> texts =
        path ? RecordFile::readTexts(*path, kOddsFieldCount) : std::nullopt;
    if (!texts)
        return sheet;
    LedgerSheet next = sheet;
    for (std::size_t i = 0; i < kOddsFields.size(); ++i)
        next.setText(kOddsFields[i], texts->at(qsizetype(i)));
    return next;
}

bool writeOdds(const LedgerSheet &sheet, const DataFolder &folder)
{
    return writeTexts(folder.pathOf(oddsFileName.toString()), sheet, kOddsFields);
}

LedgerOutcome save(const LedgerSheet &sheet, const DataFolder &folder, const LedgerAsk &ask)
{
    LedgerOutcome outcome{sheet, {}};
    const std::optional<double> drawn = sheet.number(F::DrawnSpecial);
    // The drawn special number must be a number. Zero skips settlement, so the sheet is saved as
    // entered; a positive number must balance first.
    if (!drawn || (*drawn > 0 && !Settlement::balance(outcome.sheet)))
        return withBox(std::move(outcome), LedgerText::saveFailedTitle, LedgerText::saveFailed);

    // The question shows over the balanced sheet. Any answer but Yes returns that sheet without
    // writing.
    if (!ask(outcome.sheet,
             {LedgerText::questionTitle.toString(), LedgerText::saveQuestion.toString()}))
        return outcome;
    if (!writeIssue(outcome.sheet, folder))
        return withBox(std::move(outcome), LedgerText::saveFailedTitle, LedgerText::saveFailed);
    return outcome;
}

LedgerOutcome open(const LedgerSheet &sheet, const DataFolder &folder, const LedgerAsk &ask)
{
    LedgerOutcome outcome{sheet, {}};
    if (!ask(sheet, {LedgerText::questionTitle.toString(), LedgerText::openQuestion.toString()}))
        return outcome;

    const std::optional<QString> path = issuePath(sheet.text(F::Issue), folder);
    const std::optional<QStringList> texts =
        path ? RecordFile::readTexts(*path, kIssueFieldCount) : std::nullopt;
    if (!texts)
        return withBox(std::move(outcome), LedgerText::openFailedTitle, LedgerText::openFailed);

    LedgerSheet next = sheet;
    for (std::size_t i = 0; i < kIssueFields.size(); ++i)
        next.setText(kIssueFields[i], texts->at(qsizetype(i)));
    // A net result that is no number cannot be added; the file is then as
    // unreadable as a short one and nothing changes.
    const std::optional<double> net = next.number(F::NetResult);
    const std::optional<double> total = next.number(F::RunningTotal);
    // RunningTotal is not among the file's fields, so total is still the sheet's own running
    // total, while net comes from the file. For example, net -200 and total 500 give 300. A failed
    // setNumber counts as an unreadable file.
    if (!net || !total || !next.setNumber(F::RunningTotal, *net + *total))
        return withBox(std::move(outcome), LedgerText::openFailedTitle, LedgerText::openFailed);
    outcome.sheet = std::move(next);
    return outcome;
}

} // namespace LedgerFiles
