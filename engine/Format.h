#pragma once

#include <QLocale>
#include <QString>

// Duration texts for the status line, menus and totals.
namespace Format {

// "7h 59m", "45m", "-5m" in the user's language. Non-finite or out-of-range seconds give "—".
QString duration(double seconds);
// duration() as the status line writes it for scripts: the same in every language.
QString plainDuration(double seconds);

// "1,234 h" (grouped in the user's locale), "12 h", or duration() below ten hours.
QString total(double seconds);

// `value` with `decimals` fraction digits, rounded as C's printf rounds ("%.1f": 31.25 gives 31.2).
QString fixed(double value, int decimals);

// fixed() in the locale's digits, decimal separator and minus sign: "31,2" in German.
QString number(double value, int decimals, const QLocale& locale);

} // namespace Format
