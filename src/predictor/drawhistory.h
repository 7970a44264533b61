#pragma once

// A draw history the player supplies as CSV bytes, as a spreadsheet saves
// it: one draw per line, the issue, an optional date, the six regular
// numbers in draw order and the special number. The bytes are UTF-8 when
// they read as UTF-8 (a byte-order mark or none), GBK otherwise. A first line
// with no number in it is a header. Lines that are not a draw are listed with
// why, in the player's words, and skipped; blank lines are passed over.
//
// The draws come out oldest first. A history copied from a list of past
// draws usually runs newest first, so a file whose issues mostly fall from
// one line to the next is turned round; otherwise the file's own order
// stands. Sorting by issue would scramble a history whose issues start again
// at 001 every year.

#include "model/numbertables.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

struct DrawHistory
{
    enum class Encoding { Utf8, Gbk };

    struct Draw
    {
        int line = 0; // in the file, from 1
        QString issue;
        std::array<LottoNumber, 6> regular{}; // in draw order
        LottoNumber special = 0;
        // From the date column, where it reads as a day; a draw's signs and
        // elements are those of its own lunar year.
        std::optional<QDate> date;
        // Draws with the same stretch stand on lines with no bad line between
        // them; only those are known to follow one another.
        int stretch = 0;
    };

    struct BadLine
    {
        int line = 0;
        QString reason; // "第12行：号码50超出1到49"
    };

    Encoding encoding = Encoding::Utf8;
    bool header = false;
    bool newestFirst = false; // the file ran newest first and was turned round
    QList<Draw> draws;        // oldest first
    QList<BadLine> badLines;  // in file order

    static DrawHistory fromCsv(const QByteArray &bytes);
};
