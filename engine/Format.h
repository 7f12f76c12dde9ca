#pragma once

#include <QString>

// Duration texts for the status line, menus and totals.
namespace Format {

// "7h 59m", "45m", "-5m". Non-finite or out-of-range seconds give "—".
QString duration(double seconds);

// "1,234 h" (grouped in the user's locale), "12 h", or duration() below ten hours.
QString total(double seconds);

// `value` with `decimals` fraction digits, rounded as C's printf rounds ("%.1f": 31.25 gives 31.2).
QString fixed(double value, int decimals);

} // namespace Format
