#include "SessionState.h"

#include "AwakeController.h"

#include <QLocale>

#include <cmath>

SessionState SessionState::of(const AwakeController& controller) {
    return {controller.isActive(),     controller.level(),     controller.heatBackoff(),
            controller.reading(),      controller.remaining(), controller.progress(),
            controller.startDate(),    controller.endDate(),   controller.sensitivity(),
            controller.defaultHours(), controller.watch()};
}

QString waitingText(const SessionWatch& watch) {
    if (watch.kind == SessionWatch::Kind::FullScreen)
        return QStringLiteral("While %1 is full screen").arg(windowName(watch.name, watch.title));
    return QStringLiteral("While %1 runs").arg(watch.name);
}

QString windowName(const QString& className, const QString& title) {
    constexpr qsizetype longestTitle = 40;
    QString spoken = className.trimmed();
    spoken.replace(u'-', u' ').replace(u'_', u' ');
    if (!spoken.isEmpty()) {
        // Classes are often written in lower case, or with a dash for the space: "Google-chrome".
        const qsizetype at = title.indexOf(spoken, 0, Qt::CaseInsensitive);
        if (at >= 0)
            return title.mid(at, spoken.size());
        return className.trimmed().front().toUpper() + className.trimmed().mid(1);
    }
    const QString shown = title.simplified();
    if (shown.isEmpty())
        return QStringLiteral("a window");
    return shown.size() > longestTitle ? shown.left(longestTitle - 1).trimmed() + u'…' : shown;
}

QString countdownText(double seconds) {
    const long long s = std::isfinite(seconds) ? static_cast<long long>(std::max(0.0, seconds)) : 0;
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

QString shortTimeOfDay(const QDateTime& date) {
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

ViewTint thermalTint(ThermalState state) {
    switch (state) {
    case ThermalState::Nominal:
        return ViewTint::Green;
    case ThermalState::Fair:
        return ViewTint::Yellow;
    case ThermalState::Serious:
        return ViewTint::Orange;
    case ThermalState::Critical:
        return ViewTint::Red;
    }
    return ViewTint::Secondary;
}

QString batteryPercentText(const PowerReading& reading) {
    return reading.batteryPercent ? QStringLiteral("%1%").arg(*reading.batteryPercent) : QStringLiteral("—");
}
