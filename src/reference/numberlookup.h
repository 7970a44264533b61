#pragma once

// The reference window's lookup: the text of T1 gives either the new text
// of T2 or a box, or nothing at all (a negative number or a fraction up to
// 49). Never both, and never more than one box.

#include "model/numbertables.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace NumberLookup {

struct Message
{
    QStringView title; // the application title
    QStringView text;
};

struct Result
{
    std::optional<QString> description; // T2's new text; nothing keeps T2 as it is
    std::optional<Message> message;
};

// 7, 07 and 7.0 all look up 7.
Result lookUp(const QString &text, const NumberTables &tables);

} // namespace NumberLookup
