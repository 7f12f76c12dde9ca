/*
 * Copies the controller into a plain snapshot and supplies the wording and tints that presentation
 * functions share. SessionState::of() is the only function here that touches AwakeController; the
 * others work on the values passed to them. Times of day and percentages follow the user's locale,
 * while the countdown has a fixed format.
 */
#include "SessionState.h"

#include "AwakeController.h"

#include <QLocale>

#include <cmath>

namespace {
class SessionStateTr {
    Q_DECLARE_TR_FUNCTIONS(SessionState)
};
} // namespace

// The values are matched to the members by position, so this list must follow their declaration
// order. Swapping neighbours of one type, such as startDate and endDate, would still compile.
SessionState SessionState::of(const AwakeController& controller) {
    return {controller.isActive(),     controller.level(),     controller.heatBackoff(),
            controller.reading(),      controller.remaining(), controller.progress(),
            controller.startDate(),    controller.endDate(),   controller.sensitivity(),
            controller.defaultHours(), controller.watch()};
}

QString waitingText(const SessionWatch& watch) {
    if (watch.kind == SessionWatch::Kind::FullScreen)
        //: %1 names the app of the full-screen window: "While Firefox is full screen"
        return SessionStateTr::tr("While %1 is full screen").arg(windowName(watch.name, watch.title));
    //: %1 is a process name: "While make runs"
    return SessionStateTr::tr("While %1 runs").arg(watch.name);
}

QString windowName(const QString& className, const QString& title) {
    constexpr qsizetype longestTitle = 40;
    QString spoken = className.trimmed();
    spoken.replace(u'-', u' ').replace(u'_', u' ');
    if (!spoken.isEmpty()) {
        // Classes are often written in lower case, or with a dash for the space: "Google-chrome".
        const qsizetype at = title.indexOf(spoken, 0, Qt::CaseInsensitive);
        // Dashes and underscores were replaced one for one, so the match has the length of the
        // class. "Google-chrome" is searched as "Google chrome" and taken from the title as
        // "Google Chrome".
        if (at >= 0)
            return title.mid(at, spoken.size());
        // Not found in the title: the class keeps its own dashes, so "my-tool" becomes "My-tool".
        // front() has a character to read because spoken is not empty here.
        return className.trimmed().front().toUpper() + className.trimmed().mid(1);
    }
    const QString shown = title.simplified();
    if (shown.isEmpty())
        return SessionStateTr::tr("a window");
    // A title of 40 characters stays whole; one of 41 is cut to 39 plus the ellipsis, less any
    // space left at the cut.
    return shown.size() > longestTitle ? shown.left(longestTitle - 1).trimmed() + u'…' : shown;
}

QString countdownText(double seconds) {
    // NaN and infinity are caught before the cast, which is undefined for them; they and negative
    // values read 0:00:00. 3725.9 becomes 3725, shown as 1:02:05.
    const long long s = std::isfinite(seconds) ? static_cast<long long>(std::max(0.0, seconds)) : 0;
    return QString::asprintf("%lld:%02lld:%02lld", s / 3600, (s / 60) % 60, s % 60);
}

QString shortTimeOfDay(const QDateTime& date) {
    return QLocale().toString(date.toLocalTime().time(), QLocale::ShortFormat);
}

// heatLevel() pairs this tint with thermalName(), so a new state needs a case in both.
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
    // Only a missing percentage gives the dash; a known 0 reads as zero percent.
    return reading.batteryPercent ? percentText(*reading.batteryPercent) : QStringLiteral("—");
}

QString percentText(int percent) {
    //: A percentage: "75%"
    return SessionStateTr::tr("%1%").arg(QLocale().toString(percent));
}

QString thermalName(ThermalState state) {
    switch (state) {
    case ThermalState::Nominal:
        return SessionStateTr::tr("Normal");
    //: The heat level
    case ThermalState::Fair:
        return SessionStateTr::tr("Warm");
    //: The heat level
    case ThermalState::Serious:
        return SessionStateTr::tr("Hot");
    //: The heat level
    case ThermalState::Critical:
        return SessionStateTr::tr("Critical");
    }
    return SessionStateTr::tr("Unknown");
}
