#include "Format.h"

#include <QLocale>

#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>

namespace {

const QString unknownDuration = QStringLiteral("—");

// Beyond ±2^62 minutes the cast to a 64-bit integer would be undefined; no real duration gets close.
bool fitsInt64(double value) {
    constexpr double limit = 4.6e18;
    return std::isfinite(value) && std::fabs(value) < limit;
}

} // namespace

QString Format::duration(double seconds) {
    const double minutesExact = seconds / 60.0;
    if (!fitsInt64(minutesExact))
        return unknownDuration;
    const auto minutes = static_cast<std::int64_t>(minutesExact);
    if (minutes > 59) {
        const std::int64_t hours = minutes / 60;
        const std::int64_t rest = minutes % 60;
        return rest != 0 ? QStringLiteral("%1h %2m").arg(hours).arg(rest) : QStringLiteral("%1h").arg(hours);
    }
    return QStringLiteral("%1m").arg(minutes);
}

QString Format::total(double seconds) {
    const double hours = seconds / 3600.0;
    if (!fitsInt64(hours))
        return unknownDuration;
    if (hours >= 100)
        return QLocale().toString(static_cast<qlonglong>(hours)) + QStringLiteral(" h");
    if (hours >= 10)
        return fixed(hours, 0) + QStringLiteral(" h");
    return duration(seconds);
}

QString Format::fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return QString::fromLatin1(buffer);
}
