#include "SettingsRules.h"

#include "AwakeController.h"
#include "SettingsStore.h"
#include "ValueTypes.h"

#include <algorithm>

QString rawValue(SettingsTab tab) {
    return tab == SettingsTab::Heat ? QStringLiteral("heat") : QStringLiteral("general");
}

SettingsTab storedSettingsTab(const SettingsStore& settings) {
    const std::optional<QString> text = settings.textValue(InterfaceKeys::settingsTab);
    return text == QLatin1String("heat") ? SettingsTab::Heat : SettingsTab::General;
}

std::vector<Choice<double>> durationChoices(double current) {
    std::vector<Choice<double>> choices;
    for (DurationOption option : allDurationOptions)
        choices.push_back({longLabel(option), rawValue(option)});
    if (std::none_of(choices.begin(), choices.end(),
                     [&](const auto& choice) { return choice.value == current; })) {
        const QString hours = QLocale().toString(current, 'g', 3);
        choices.push_back(
            {current == 1 ? QStringLiteral("1 hour") : hours + QStringLiteral(" hours"), current});
    }
    return choices;
}

std::vector<Choice<int>> batteryFloorChoices(int current) {
    std::vector<Choice<int>> choices{{QStringLiteral("Never"), 0}};
    for (int percent : {10, 20, 30, 50})
        choices.push_back({QStringLiteral("%1%").arg(percent), percent});
    if (std::none_of(choices.begin(), choices.end(),
                     [&](const auto& choice) { return choice.value == current; }))
        choices.push_back({QStringLiteral("%1%").arg(current), current});
    return choices;
}

QStringList appNamesFrom(const QString& text) {
    return AwakeController::cleanedAppNames(text.split(u','));
}

QString appNamesText(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

QString noGlobalKeyFooter() {
    return QStringLiteral(
        "This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps "
        "are in front. On Wayland that needs the desktop portal's global shortcuts.");
}

QString noFullScreenFooter() {
    return QStringLiteral("This desktop does not report full-screen windows.");
}

QString generalFooter(bool canHoldShortcut, bool reportsFullScreen) {
    QStringList paragraphs{SettingsText::generalFooter};
    if (!canHoldShortcut)
        paragraphs << noGlobalKeyFooter();
    if (!reportsFullScreen)
        paragraphs << noFullScreenFooter();
    return paragraphs.join(QStringLiteral("\n\n"));
}

AutomationCommands automationCommands() {
    return {
        {
            {QStringLiteral("glowmere keep-awake 2"),
             QStringLiteral("Keep awake for 2 hours (12 without a number, 0 until stopped)")},
            {QStringLiteral("glowmere run -- make -j8"),
             QStringLiteral("Run a command here and keep awake while it runs")},
            {QStringLiteral("glowmere keep-awake --while-pid 4242"),
             QStringLiteral("Keep awake while process 4242 runs")},
            {QStringLiteral("glowmere let-sleep"), QStringLiteral("End the session")},
            {QStringLiteral("glowmere status"), QStringLiteral("Print the current status")},
        },
        {
            {QStringLiteral("glowmere://start?hours=2"), QStringLiteral("Keep awake for 2 hours")},
            {QStringLiteral("glowmere://start?pid=4242"),
             QStringLiteral("Keep awake while process 4242 runs")},
            {QStringLiteral("glowmere://stop"), QStringLiteral("End the session")},
            {QStringLiteral("glowmere://toggle"),
             QStringLiteral("Start or stop, as the keyboard shortcut does")},
            {QStringLiteral("glowmere://settings?screen=off&heatguard=on"),
             QStringLiteral("Change the screen setting and the heat guard")},
            {QStringLiteral("glowmere://open?pane=activity"),
             QStringLiteral("Bring the open window forward at a pane; shows nothing while no window is open")},
        },
        {
            {QStringLiteral("org.glowmere.Glowmere"),
             QStringLiteral(
                 "Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: "
                 "KeepAwake(d), KeepAwakeWhile(u), LetSleep(), GetStatus()")},
        },
    };
}
