/*
 * Converts a YearChoice to and from its setting text, and to and from the items of the year input
 * box. A choice is either fixed to one year in NumberTables' range or follows the lunar year of a
 * given date, clamped into that range, so yearOn always gives a year that has tables. fromEntered
 * rebuilds the box's first item text so that it can recognise it.
 */
#include "board/yearchoice.h"

#include "board/boardtexts.h"
#include "model/lunaryear.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kFollowSetting = u"follow";
// The years offered besides the edition: a few back from today's, one ahead.
constexpr int kYearsBack = 3;
constexpr int kYearsAhead = 1;

bool inRange(int year)
{
    return year >= NumberTables::kFirstYear && year <= NumberTables::kLastYear;
}

int todaysYear(QDate today)
{
    // The clamp lets a date whose lunar year lies past kLastYear read as kLastYear, and one before
    // kFirstYear read as kFirstYear.
    return std::clamp(lunarYearOf(today), NumberTables::kFirstYear, NumberTables::kLastYear);
}

QString followItem(QDate today)
{
    return BoardText::yearFollowLead.toString()
        .append(QString::number(todaysYear(today)))
        .append(u' ')
        .append(signCharacter(NumberTables(todaysYear(today)).yearSign()))
        .append(BoardText::yearFollowTail);
}

} // namespace

YearChoice YearChoice::fixed(int year)
{
    Q_ASSERT(inRange(year));
    YearChoice choice;
    choice.m_year = year;
    return choice;
}

YearChoice YearChoice::followingLunarYear()
{
    YearChoice choice;
    choice.m_follow = true;
    return choice;
}

int YearChoice::yearOn(QDate today) const
{
    return m_follow ? todaysYear(today) : m_year;
}

QString YearChoice::toSetting() const
{
    return m_follow ? kFollowSetting.toString() : QString::number(m_year);
}

YearChoice YearChoice::fromSetting(const QString &setting)
{
    if (setting == kFollowSetting)
        return followingLunarYear();
    bool ok = false;
    const int year = setting.toInt(&ok);
    // A text that is no number, or a number out of range, falls back to the default choice, the
    // edition's year.
    return ok && inRange(year) ? fixed(year) : YearChoice();
}

QStringList YearChoice::offered(QDate today)
{
    QStringList items{followItem(today), BoardText::yearEdition.toString()};
    const int year = todaysYear(today);
    // With today's lunar year at 2026 this offers 2023 to 2027. A year outside the range is
    // dropped, and so is the edition year, which already has its own item.
    for (int y = year - kYearsBack; y <= year + kYearsAhead; ++y) {
        if (inRange(y) && y != NumberTables::kEditionYear)
            items.append(yearName(y));
    }
    return items;
}

std::optional<YearChoice> YearChoice::fromEntered(const QString &text, QDate today)
{
    // This is compared before trimming, so only the exact first item follows the lunar year.
    if (text == followItem(today))
        return followingLunarYear();
    const QString trimmed = text.trimmed();
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits] >= u'0' && trimmed[digits] <= u'9')
        ++digits;
    // Five digits or more are no year, whatever they start with.
    bool ok = false;
    // Only the leading digits count, so a year item such as yearName(2024) reads as 2024. A text
    // that starts with no digit gives no year.
    const int year = digits > 0 && digits <= 4 ? trimmed.left(digits).toInt(&ok) : 0;
    if (!ok || !inRange(year))
        return std::nullopt;
    return fixed(year);
}

QString yearName(int year)
{
    return QString::number(year)
        .append(u' ')
        .append(signCharacter(NumberTables(year).yearSign()))
        .append(BoardText::yearSuffix);
}
