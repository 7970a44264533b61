#pragma once

#include <QDate>

// The lunar year a day falls in, named by the Gregorian year in which it
// began: 2026-02-16 is still in 2025 (蛇年), 2026-02-17 opens 2026 (马年).
// The new year's day comes from ICU's Chinese calendar, never from a table
// of our own. Precondition: the date is valid.
int lunarYearOf(QDate date);
