/*
 * Converts the shared enumerations to their stored raw values and back, and to the labels people
 * read. The rawValue() switches are the one place where the raw values are spelled: the reverse
 * lookups try each listed case and compare its rawValue() with the input, so both directions
 * agree. The heat limits are worked out from the position of the sensitivity in its enumeration.
 */
#include "ValueTypes.h"

#include <QCoreApplication>

namespace {

// Gives the free functions below a tr() with the context "ValueTypes". Catalogues look texts up by
// that context, so renaming it loses their translations.
class ValueTypesTr {
    Q_DECLARE_TR_FUNCTIONS(ValueTypes)
};

// Finds only what `cases` lists: an enumerator that has a raw value but is missing from the array
// still gives std::nullopt.
template <typename Enum, std::size_t N>
std::optional<Enum> fromRaw(const QString& raw, const std::array<Enum, N>& cases) {
    for (Enum value : cases) {
        if (rawValue(value) == raw)
            return value;
    }
    return std::nullopt;
}

} // namespace

QString rawValue(AwakeLevel level) {
    switch (level) {
    case AwakeLevel::Off:
        return QStringLiteral("off");
    case AwakeLevel::ScreenAndSystem:
        return QStringLiteral("screenAndSystem");
    case AwakeLevel::SystemOnly:
        return QStringLiteral("systemOnly");
    case AwakeLevel::Cooling:
        return QStringLiteral("cooling");
    }
    return {};
}

std::optional<AwakeLevel> awakeLevelFromRaw(const QString& raw) {
    // This list is written out by hand, so a new AwakeLevel has to be added here as well as to the
    // switch above.
    return fromRaw(raw, std::array{AwakeLevel::Off, AwakeLevel::ScreenAndSystem, AwakeLevel::SystemOnly,
                                   AwakeLevel::Cooling});
}

QString rawValue(HeatBackoff backoff) {
    switch (backoff) {
    case HeatBackoff::None:
        return QStringLiteral("none");
    case HeatBackoff::Screen:
        return QStringLiteral("screen");
    case HeatBackoff::All:
        return QStringLiteral("all");
    }
    return {};
}

std::optional<HeatBackoff> heatBackoffFromRaw(const QString& raw) {
    return fromRaw(raw, std::array{HeatBackoff::None, HeatBackoff::Screen, HeatBackoff::All});
}

QString rawValue(HeatSensitivity sensitivity) {
    switch (sensitivity) {
    case HeatSensitivity::Relaxed:
        return QStringLiteral("relaxed");
    case HeatSensitivity::Balanced:
        return QStringLiteral("balanced");
    case HeatSensitivity::Cautious:
        return QStringLiteral("cautious");
    }
    return {};
}

std::optional<HeatSensitivity> heatSensitivityFromRaw(const QString& raw) {
    return fromRaw(raw, allHeatSensitivities);
}

QString label(HeatSensitivity sensitivity) {
    switch (sensitivity) {
    case HeatSensitivity::Relaxed:
        return ValueTypesTr::tr("Relaxed");
    case HeatSensitivity::Balanced:
        return ValueTypesTr::tr("Balanced");
    case HeatSensitivity::Cautious:
        return ValueTypesTr::tr("Cautious");
    }
    return {};
}

HeatThresholds thresholds(HeatSensitivity sensitivity) {
    // Relies on the order of the enumerators: Relaxed is 0, Balanced 1 and Cautious 2. Balanced
    // gives a step of 2 and so {40, 45, 36}; Cautious gives a step of 4 and so {38, 43, 34}.
    const int step = 2 * static_cast<int>(sensitivity);
    return {42 - step, 47 - step, 38 - step};
}

double rawValue(DurationOption option) {
    switch (option) {
    case DurationOption::One:
        return 1;
    case DurationOption::Two:
        return 2;
    case DurationOption::Four:
        return 4;
    case DurationOption::Eight:
        return 8;
    case DurationOption::Twelve:
        return 12;
    case DurationOption::Forever:
        return 0;
    }
    return 0;
}

std::optional<DurationOption> durationOptionFromRaw(double hours) {
    for (DurationOption option : allDurationOptions) {
        // Comparing doubles exactly works because the raw values are small whole numbers. 1.5 or
        // NaN matches no option.
        if (rawValue(option) == hours)
            return option;
    }
    return std::nullopt;
}

QString shortLabel(DurationOption option) {
    // Handled first, because the raw value of Forever is 0 and would read "0h".
    if (option == DurationOption::Forever)
        return QStringLiteral("∞");
    //: A duration chip, short: "8h"
    return ValueTypesTr::tr("%1h").arg(static_cast<int>(rawValue(option)));
}

QString longLabel(DurationOption option) {
    if (option == DurationOption::Forever)
        return ValueTypesTr::tr("Until I stop it");
    // The number fills %n and also chooses the plural form from the loaded catalogue.
    return ValueTypesTr::tr("%n hour(s)", nullptr, static_cast<int>(rawValue(option)));
}
