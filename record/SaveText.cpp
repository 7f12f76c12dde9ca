#include "SaveText.h"

#include "Format.h"
#include "Temperature.h"

#include <QCoreApplication>

namespace {

class SaveTextTr {
    Q_DECLARE_TR_FUNCTIONS(SaveText)
};

// Only hot and hotter thermal states are worth a word.
std::optional<QString> heatWord(const std::optional<int>& thermal) {
    if (!thermal || *thermal < 2)
        return std::nullopt;
    switch (*thermal) {
    case 2:
        //: The heat level, in "(battery 43°C, hot heat level)"
        return SaveTextTr::tr("hot");
    case 3:
        //: The heat level, in "(battery 43°C, critical heat level)"
        return SaveTextTr::tr("critical");
    default:
        //: The heat level, in "(battery 43°C, unknown heat level)"
        return SaveTextTr::tr("unknown");
    }
}

QString whatHappened(const History::Save& save) {
    const std::optional<QString> heat = heatWord(save.thermal);
    const std::optional<QString> temperature =
        save.tempC ? std::optional(Temperature::text(*save.tempC, 0)) : std::nullopt;
    const bool charging = save.charging.value_or(false);

    if (heat) {
        const bool critical = save.thermal == 3;
        const QString what =
            critical ? (charging ? SaveTextTr::tr("Your computer hit critical heat while charging")
                                 : SaveTextTr::tr("Your computer hit critical heat"))
                     : (charging ? SaveTextTr::tr("Your computer hit high heat while charging")
                                 : SaveTextTr::tr("Your computer hit high heat"));
        //: %1 is what happened, %2 the battery's temperature, %3 the heat level: "…high heat (battery 43°C,
        //: hot heat level)"
        return temperature ? SaveTextTr::tr("%1 (battery %2, %3 heat level)").arg(what, *temperature, *heat)
                           : what;
    }
    if (temperature)
        //: %1 is the battery's temperature
        return charging ? SaveTextTr::tr("Your computer reached %1 while charging").arg(*temperature)
                        : SaveTextTr::tr("Your computer reached %1").arg(*temperature);
    return charging ? SaveTextTr::tr("Your computer got hot while charging")
                    : SaveTextTr::tr("Your computer got hot");
}

QString whatGlowmereDid(const History::Save& save) {
    const bool cooledDown = save.severity == History::Save::Severity::CooledDown;
    if (save.isOpen())
        return cooledDown ? SaveTextTr::tr("Glowmere is letting it sleep to cool off.")
                          : SaveTextTr::tr("Glowmere is letting the screen rest.");
    const double seconds = std::max(60.0, static_cast<double>(save.start.msecsTo(*save.end)) / 1000.0);
    const QString duration = Format::duration(seconds);
    //: %1 is a duration: "12m"
    return cooledDown
               ? SaveTextTr::tr("Glowmere let it sleep for %1, then picked up again.").arg(duration)
               //: %1 is a duration: "12m"
               : SaveTextTr::tr("Glowmere let the screen rest for %1 while keeping your computer awake.")
                     .arg(duration);
}

} // namespace

QString SaveText::body(const History::Save& save) {
    //: %1 is what happened, %2 what Glowmere did, a sentence of its own
    return SaveTextTr::tr("%1. %2").arg(whatHappened(save), whatGlowmereDid(save));
}
