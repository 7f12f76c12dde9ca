#include "Format.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

namespace {

const QString unknownDuration = QStringLiteral("—");

// Beyond ±2^62 minutes the cast to a 64-bit integer would be undefined; no real duration gets close.
bool fitsInt64(double value) {
    constexpr double limit = 4.6e18;
    return std::isfinite(value) && std::fabs(value) < limit;
}

class FormatTr {
    Q_DECLARE_TR_FUNCTIONS(Format)
};

// Hours and minutes, each pattern passed through `word` and each number through `number` first.
template <typename Word, typename Number> QString spelled(double seconds, Word word, Number number) {
    const double minutesExact = seconds / 60.0;
    if (!fitsInt64(minutesExact))
        return unknownDuration;
    const auto minutes = static_cast<std::int64_t>(minutesExact);
    if (minutes > 59) {
        const std::int64_t hours = minutes / 60;
        const std::int64_t rest = minutes % 60;
        //: Hours and minutes, short: "7h 59m"
        return rest != 0 ? word(QT_TRANSLATE_NOOP("Format", "%1h %2m")).arg(number(hours), number(rest))
                         //: Whole hours, short: "8h"
                         : word(QT_TRANSLATE_NOOP("Format", "%1h")).arg(number(hours));
    }
    //: Minutes, short: "45m"
    return word(QT_TRANSLATE_NOOP("Format", "%1m")).arg(number(minutes));
}

} // namespace

QString Format::plainDuration(double seconds) {
    return spelled(
        seconds, [](const char* text) { return QString::fromLatin1(text); },
        [](std::int64_t value) { return QString::number(value); });
}

QString Format::duration(double seconds) {
    return spelled(
        seconds, [](const char* text) { return FormatTr::tr(text); },
        [](std::int64_t value) {
            // The locale's digits, but no grouping inside a duration: "1234h 54m".
            QLocale locale;
            locale.setNumberOptions(QLocale::OmitGroupSeparator);
            return locale.toString(static_cast<qlonglong>(value));
        });
}

QString Format::total(double seconds) {
    const double hours = seconds / 3600.0;
    if (!fitsInt64(hours))
        return unknownDuration;
    if (hours >= 100)
        //: A total of whole hours: "1,234 h"
        return FormatTr::tr("%1 h").arg(QLocale().toString(static_cast<qlonglong>(hours)));
    if (hours >= 10)
        return FormatTr::tr("%1 h").arg(number(hours, 0, QLocale()));
    return duration(seconds);
}

QString Format::fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return QString::fromLatin1(buffer);
}

QString Format::number(double value, int decimals, const QLocale& locale) {
    QString text = fixed(value, decimals);
    QString shown;
    for (QChar c : text) {
        if (c.isDigit())
            shown += locale.toString(c.digitValue());
        else if (c == u'.')
            shown += locale.decimalPoint();
        else if (c == u'-')
            shown += locale.negativeSign();
        else
            shown += c;
    }
    return shown;
}
