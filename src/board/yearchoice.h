#pragma once

// Which year's number tables the program uses: the 2004 edition's unless
// the player chose another year, or chose to follow the lunar year of the
// day the program starts. The choice is kept as a setting text; the input
// box of 02.生肖年份... offers its items and reads back what was entered.

#include "model/numbertables.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

class YearChoice
{
public:
    // The edition's year.
    YearChoice() = default;
    // Precondition: NumberTables::kFirstYear <= year <= kLastYear.
    static YearChoice fixed(int year);
    static YearChoice followingLunarYear();

    bool followsLunarYear() const { return m_follow; }
    // The year whose tables apply on `today`.
    int yearOn(QDate today) const;

    // "2026" or "follow"; a setting that is neither, or out of range, reads
    // as the edition.
    QString toSetting() const;
    static YearChoice fromSetting(const QString &setting);

    // The input box's items: following the lunar year (naming today's), the
    // edition, then the years around today's lunar year.
    static QStringList offered(QDate today);
    // The first item follows the lunar year; another text whose leading
    // digits are a year in range fixes that year; nothing for any other.
    static std::optional<YearChoice> fromEntered(const QString &text, QDate today);

    friend bool operator==(const YearChoice &, const YearChoice &) = default;

private:
    bool m_follow = false;
    int m_year = NumberTables::kEditionYear;
};

// "2026 马年"
QString yearName(int year);
