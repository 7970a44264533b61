#pragma once

// Made-up issue files for the benchmarks and the screenshots: a few numbers
// and one side at odds 40, 2 and 2, settled against a special number and
// saved as 保存 saves them; and folders of thousands of issues made by
// copying a few saved files, which takes a fraction of the time that saving
// each through the ledger would.

#include "ledger/ledgerfiles.h"
#include "ledger/ledgersheet.h"
#include "ledger/settlement.h"
#include "model/datafolder.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

struct MadeUpIssue
{
    QList<LottoNumber> numbers;
    int amount; // on each of the numbers
    LedgerField side;
    int sideAmount;
    QString special;
};

inline bool saveMadeUpIssue(const DataFolder &folder, const QString &issueNumber,
                            const MadeUpIssue &issue)
{
    LedgerSheet sheet;
    sheet.setText(LedgerField::Issue, issueNumber);
    for (LottoNumber n : issue.numbers)
        sheet.setText(amountField(n), QString::number(issue.amount));
    sheet.setText(issue.side, QString::number(issue.sideAmount));
    sheet.setText(LedgerField::NumberOdds, QStringLiteral("40"));
    sheet.setText(LedgerField::ParityOdds, QStringLiteral("2"));
    sheet.setText(LedgerField::SizeOdds, QStringLiteral("2"));
    sheet.setText(LedgerField::DrawnSpecial, issue.special);
    return LedgerFiles::writeIssue(Settlement::settle(sheet).sheet, folder);
}

// Empty when the file cannot be read.
inline QByteArray issueFileBytes(const DataFolder &folder, const QString &issueNumber)
{
    const std::optional<QString> path = LedgerFiles::issuePath(issueNumber, folder);
    QFile file(path.value_or(QString()));
    return path && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Issue files "1" .. "count", file i holding files[i % files.size()]. An
// empty file among them stands for one that could not be read, and fails.
inline bool writeIssueCopies(const DataFolder &folder, const QList<QByteArray> &files, int count)
{
    if (files.isEmpty() || files.contains(QByteArray()))
        return false;
    for (int i = 1; i <= count; ++i) {
        const std::optional<QString> path = LedgerFiles::issuePath(QString::number(i), folder);
        QFile file(path.value_or(QString()));
        const QByteArray &bytes = files.at(i % files.size());
        if (!path || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    return true;
}

// Issue files "1" .. "count": 10 on each of five numbers and 20 on 单 at
// odds 40, 2 and 2, settled against special number i % 49 + 1, so that wins
// and losses alternate as in a real ledger.
inline bool writeSettledIssues(const DataFolder &folder, int count)
{
    const QString issue = QStringLiteral("1");
    QList<QByteArray> files;
    for (LottoNumber special = kFirstNumber; special <= kLastNumber; ++special) {
        const MadeUpIssue made{
            {7, 12, 25, 33, 48}, 10, LedgerField::StakeOnOdd, 20, QString::number(special)};
        if (!saveMadeUpIssue(folder, issue, made))
            return false;
        files.append(issueFileBytes(folder, issue));
    }
    return writeIssueCopies(folder, files, count);
}
