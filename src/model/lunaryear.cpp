#include "model/lunaryear.h"

#include <unicode/ucal.h>

#include <memory>

namespace {

// The Chinese calendar counts its extended years from 2637 BC.
constexpr int kExtendedYearOffset = 2637;

struct CalendarCloser
{
    void operator()(UCalendar *calendar) const { ucal_close(calendar); }
};
using Calendar = std::unique_ptr<UCalendar, CalendarCloser>;

Calendar openCalendar(const char *locale, UCalendarType type, UErrorCode &status)
{
    // UTC throughout, so that the day given is the day the calendar sees.
    return Calendar(ucal_open(u"UTC", -1, locale, type, &status));
}

} // namespace

int lunarYearOf(QDate date)
{
    Q_ASSERT(date.isValid());
    UErrorCode status = U_ZERO_ERROR;
    const Calendar gregorian = openCalendar("en@calendar=gregorian", UCAL_GREGORIAN, status);
    const Calendar chinese = openCalendar("zh@calendar=chinese", UCAL_DEFAULT, status);
    if (U_FAILURE(status))
        return date.year();
    // Noon keeps the day whatever the calendar does with the hours.
    ucal_clear(gregorian.get());
    ucal_setDateTime(gregorian.get(), date.year(), date.month() - 1, date.day(), 12, 0, 0, &status);
    ucal_setMillis(chinese.get(), ucal_getMillis(gregorian.get(), &status), &status);
    const int extendedYear = ucal_get(chinese.get(), UCAL_EXTENDED_YEAR, &status);
    return U_FAILURE(status) ? date.year() : extendedYear - kExtendedYearOffset;
}
