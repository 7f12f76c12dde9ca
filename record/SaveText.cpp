#include "SaveText.h"

#include "Format.h"

namespace {

// Only hot and hotter thermal states are worth a word.
std::optional<QString> heatWord(const std::optional<int>& thermal) {
    if (!thermal || *thermal < 2)
        return std::nullopt;
    switch (*thermal) {
    case 2:
        return QStringLiteral("hot");
    case 3:
        return QStringLiteral("critical");
    default:
        return QStringLiteral("unknown");
    }
}

QString whatHappened(const History::Save& save) {
    const std::optional<QString> heat = heatWord(save.thermal);
    const std::optional<QString> temperature =
        save.tempC ? std::optional(QString::asprintf("%.0f°C", *save.tempC)) : std::nullopt;
    const QString whileCharging =
        save.charging.value_or(false) ? QStringLiteral(" while charging") : QString();

    QString text = QStringLiteral("Your computer");
    if (heat) {
        text +=
            *heat == u"critical" ? QStringLiteral(" hit critical heat") : QStringLiteral(" hit high heat");
        text += whileCharging;
        if (temperature)
            text += QStringLiteral(" (battery %1, %2 heat level)").arg(*temperature, *heat);
    } else if (temperature) {
        text += QStringLiteral(" reached ") + *temperature + whileCharging;
    } else {
        text += QStringLiteral(" got hot") + whileCharging;
    }
    return text;
}

QString whatGlowmereDid(const History::Save& save) {
    const bool cooledDown = save.severity == History::Save::Severity::CooledDown;
    if (save.isOpen())
        return cooledDown ? QStringLiteral("Glowmere is letting it sleep to cool off.")
                          : QStringLiteral("Glowmere is letting the screen rest.");
    const double seconds = std::max(60.0, static_cast<double>(save.start.msecsTo(*save.end)) / 1000.0);
    const QString duration = Format::duration(seconds);
    return cooledDown ? QStringLiteral("Glowmere let it sleep for %1, then picked up again.").arg(duration)
                      : QStringLiteral("Glowmere let the screen rest for %1 while keeping your computer awake.")
                            .arg(duration);
}

} // namespace

QString SaveText::body(const History::Save& save) {
    return whatHappened(save) + QStringLiteral(". ") + whatGlowmereDid(save);
}
