#pragma once

// What the ledger tests share: sheets built from (object name, text) pairs,
// the differences between two sheets by field name, boxes as plain text so
// that tables can list them, the files of the fixtures folder, and issue
// files made up field by field.

#include "ledger/ledgerfield.h"
#include "ledger/ledgeroutcome.h"
#include "ledger/ledgersheet.h"
#include "support/filebytes.h"
#include "support/fixture.h"

#include <QMap>
#include <QStringList>
#include <QTest>

// Field object name -> text.
using Texts = QMap<QString, QString>;

inline LedgerField field(const QString &objectName)
{
    const std::optional<LedgerField> f = fieldNamed(objectName);
    if (!f)
        qFatal("no ledger field %s", qPrintable(objectName));
    return *f;
}

inline LedgerSheet withTexts(LedgerSheet sheet, const Texts &texts)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        sheet.setText(field(it.key()), it.value());
    return sheet;
}

// "zs: \"10\" instead of \"0\"" per field that differs; empty when none does.
inline QString differences(const LedgerSheet &expected, const LedgerSheet &actual)
{
    QStringList out;
    for (const LedgerFieldInfo &info : ledgerFields()) {
        if (expected.text(info.field) != actual.text(info.field))
            out.append(
                QStringLiteral("%1: \"%2\" instead of \"%3\"")
                    .arg(info.objectName, actual.text(info.field), expected.text(info.field)));
    }
    return out.join(QStringLiteral("; "));
}

// "title: text", in the order the boxes are shown.
inline QStringList boxTexts(const QList<LedgerBox> &boxes)
{
    QStringList out;
    for (const LedgerBox &box : boxes)
        out.append(box.title + QStringLiteral(": ") + box.text);
    return out;
}

// Every box of an outcome in the order the player sees them: those that come
// part-way, then those over the final sheet.
inline QStringList boxTexts(const LedgerOutcome &outcome)
{
    QList<LedgerBox> boxes;
    for (const LedgerPause &pause : outcome.pauses)
        boxes.append(pause.box);
    return boxTexts(boxes + outcome.boxes);
}

// File name -> bytes.
using FolderFiles = QMap<QString, QByteArray>;

// An issue record of `count` quoted fields, "0" in each but those given by
// their number in the file (62 the stake, 63 the net result, ...).
inline QByteArray issueRecord(const QMap<int, QString> &fields, int count = 71)
{
    QByteArray line;
    for (int i = 1; i <= count; ++i)
        line += (i == 1 ? "\"" : ",\"") + fields.value(i, QStringLiteral("0")).toUtf8() + '"';
    return line + "\r\n";
}

// False, naming the file, when one cannot be written.
inline bool writeFolderFiles(const QString &folder, const FolderFiles &files)
{
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        if (!writeBytes(folder + u'/' + it.key(), it.value())) {
            qWarning("cannot write %s", qPrintable(it.key()));
            return false;
        }
    }
    return true;
}
