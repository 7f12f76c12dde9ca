/*
 * Supplies the settings window's wording, the entries of its pickers and the list of automation
 * commands, and converts the tab and the app names to and from text. The functions keep no state:
 * each works from its arguments and returns a fresh value. Wording passes through tr() at the
 * call, so it comes in the language installed at that moment, and a text already handed out does
 * not change later. The duration and battery lists are built around the current value, which lets
 * the window find that value in them afterwards.
 */
#include "SettingsRules.h"

#include <QCoreApplication>

#include "AwakeController.h"
#include "SessionState.h"
#include "SettingsStore.h"
#include "ValueTypes.h"

#include <algorithm>

namespace {
// Gives the free functions below a tr() with the translation context "Settings"; under another
// context name the existing translations would no longer be found.
class SettingsTr {
    Q_DECLARE_TR_FUNCTIONS(Settings)
};
} // namespace

// Whatever is not Heat is written as "general", so a further tab needs its own text both here and
// in storedSettingsTab.
QString rawValue(SettingsTab tab) {
    return tab == SettingsTab::Heat ? QStringLiteral("heat") : QStringLiteral("general");
}

SettingsTab storedSettingsTab(const SettingsStore& settings) {
    const std::optional<QString> text = settings.textValue(InterfaceKeys::settingsTab);
    // An empty optional compares unequal to the text, so a missing entry takes the General branch
    // without a check of its own.
    return text == QLatin1String("heat") ? SettingsTab::Heat : SettingsTab::General;
}

// Appends `current` only when no usual option equals it exactly. The added label is rounded to
// three significant digits but the value is not: 1.234 is shown as "1.23 hours" and still stands
// for 1.234, so picking it changes nothing.
std::vector<Choice<double>> durationChoices(double current) {
    std::vector<Choice<double>> choices;
    for (DurationOption option : allDurationOptions)
        choices.push_back({longLabel(option), rawValue(option)});
    if (std::none_of(choices.begin(), choices.end(),
                     [&](const auto& choice) { return choice.value == current; })) {
        //: A stored default duration that is none of the usual ones: "1.5 hours"
        choices.push_back({SettingsTr::tr("%1 hours").arg(QLocale().toString(current, 'g', 3)), current});
    }
    return choices;
}

// "Never" stands for 0, so a floor of 0 matches the first entry and adds nothing. A floor of 25
// matches none and goes last, after 50%; the list is not sorted.
std::vector<Choice<int>> batteryFloorChoices(int current) {
    std::vector<Choice<int>> choices{{SettingsTr::tr("Never"), 0}};
    for (int percent : {10, 20, 30, 50})
        choices.push_back({percentText(percent), percent});
    if (std::none_of(choices.begin(), choices.end(),
                     [&](const auto& choice) { return choice.value == current; }))
        choices.push_back({percentText(current), current});
    return choices;
}

QString label(Temperature::Unit unit) {
    switch (unit) {
    case Temperature::Unit::System:
        //: The temperature unit the language and region use
        return SettingsTr::tr("As the system");
    case Temperature::Unit::Celsius:
        return SettingsTr::tr("Celsius (°C)");
    case Temperature::Unit::Fahrenheit:
        return SettingsTr::tr("Fahrenheit (°F)");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so a compiler
    // can warn about a case added later.
    return {};
}

// Splits at commas alone: "firefox, vlc" gives "firefox" and " vlc", and the pieces then go
// through the controller's own cleaning. A name that contains a comma cannot be entered.
QStringList appNamesFrom(const QString& text) {
    return AwakeController::cleanedAppNames(text.split(u','));
}

QString appNamesText(const QStringList& names) {
    return names.join(QStringLiteral(", "));
}

QString noGlobalKeyFooter() {
    return SettingsTr::tr(
        "This desktop offers Glowmere no way to listen for a keyboard shortcut while other apps "
        "are in front. On Wayland that needs the desktop portal's global shortcuts.");
}

QString noFullScreenFooter() {
    return SettingsTr::tr("This desktop does not report full-screen windows.");
}

QString screenFollowsSystemFooter() {
    return SettingsTr::tr(
        "This desktop keeps the screen on whenever the computer is kept awake, so the screen "
        "setting changes nothing here.");
}

// Starts with the plain explanation and adds one paragraph for each limit, separated by blank
// lines. With only holdsShortcut false and a hint set, the result has three paragraphs: the
// explanation, the shortcut note and the hint.
QString generalFooter(const DesktopLimits& desktop) {
    QStringList paragraphs{SettingsText::generalFooter()};
    if (!desktop.screenSleepsApart)
        paragraphs << screenFollowsSystemFooter();
    if (!desktop.holdsShortcut) {
        paragraphs << noGlobalKeyFooter();
        // The hint is considered only inside this branch, so it stays hidden where the program can
        // hold a shortcut itself.
        if (!desktop.toggleKeyHint.isEmpty())
            paragraphs << desktop.toggleKeyHint;
    }
    if (!desktop.reportsFullScreen)
        paragraphs << noFullScreenFooter();
    return paragraphs.join(QStringLiteral("\n\n"));
}

// The three brace groups fill verbs, urls and bus by position, so their order must follow the
// struct. Commands, links and the bus name are plain literals because they have to be typed or
// called exactly; only their meanings are translated.
AutomationCommands automationCommands() {
    return {
        {
            {QStringLiteral("glowmere keep-awake 2"),
             SettingsTr::tr("Keep awake for 2 hours (12 without a number, 0 until stopped)")},
            {QStringLiteral("glowmere run -- make -j8"),
             SettingsTr::tr("Run a command here and keep awake while it runs")},
            {QStringLiteral("glowmere keep-awake --while-pid 4242"),
             SettingsTr::tr("Keep awake while process 4242 runs")},
            {QStringLiteral("glowmere let-sleep"), SettingsTr::tr("End the session")},
            {QStringLiteral("glowmere toggle"), SettingsTr::tr("Start or stop, as the keyboard shortcut does")},
            {QStringLiteral("glowmere status"), SettingsTr::tr("Print the current status")},
        },
        {
            {QStringLiteral("glowmere://start?hours=2"), SettingsTr::tr("Keep awake for 2 hours")},
            {QStringLiteral("glowmere://start?pid=4242"),
             SettingsTr::tr("Keep awake while process 4242 runs")},
            {QStringLiteral("glowmere://stop"), SettingsTr::tr("End the session")},
            {QStringLiteral("glowmere://toggle"),
             SettingsTr::tr("Start or stop, as the keyboard shortcut does")},
            {QStringLiteral("glowmere://settings?screen=off&heatguard=on"),
             SettingsTr::tr("Change the screen setting and the heat guard")},
            {QStringLiteral("glowmere://open?pane=activity"),
             SettingsTr::tr(
                 "Bring the open window forward at a pane; shows nothing while no window is open")},
        },
        {
            {QStringLiteral("org.glowmere.Glowmere"),
             SettingsTr::tr(
                 "Session bus name; object /org/glowmere/Glowmere, interface org.glowmere.Glowmere: "
                 "KeepAwake(d), KeepAwakeWhile(u), LetSleep(), Toggle(), GetStatus()")},
        },
    };
}

namespace SettingsText {

QString windowTitle() {
    return SettingsTr::tr("Glowmere Settings");
}

QString generalTab() {
    return SettingsTr::tr("General");
}

QString heatTab() {
    return SettingsTr::tr("Heat Guard");
}

QString login() {
    return SettingsTr::tr("Open Glowmere at login");
}

// Worded to read on into the chosen entry, as in "Show Glowmere in: Tray only".
QString presence() {
    return SettingsTr::tr("Show Glowmere in");
}

QString openAtLaunch() {
    return SettingsTr::tr("Open the window when Glowmere starts");
}

QString trayTime() {
    return SettingsTr::tr("Show time left in the tray");
}

QString defaultDuration() {
    return SettingsTr::tr("Default duration");
}

QString shortcut() {
    return SettingsTr::tr("Keyboard shortcut");
}

QString temperatureUnit() {
    return SettingsTr::tr("Temperature unit");
}

QString keepScreenOn() {
    return SettingsTr::tr("Keep the screen on");
}

// Completed by the picker beside it: "On battery, stop at" and then "20%" or "Never".
QString batteryFloor() {
    return SettingsTr::tr("On battery, stop at");
}

QString keepAwakeApps() {
    return SettingsTr::tr("Keep awake while these apps run");
}

QString keepAwakeFullScreen() {
    return SettingsTr::tr("Keep awake while a window is full screen");
}

QString notify() {
    return SettingsTr::tr("Notify me when the heat guard steps in or a session ends");
}

// Serves both as the title of the row with the button and as the title of the dialog which that
// button opens.
QString automation() {
    return SettingsTr::tr("Scripts and automation");
}

QString showCommands() {
    return SettingsTr::tr("Show Commands");
}

// The part that applies on every desktop; the overload taking DesktopLimits puts its notes after
// it.
QString generalFooter() {
    return SettingsTr::tr(
        "With the screen setting off, your display can sleep while your computer stays awake. "
        "The battery limit stops a session before your computer runs flat.");
}

QString heatGuard() {
    return SettingsTr::tr("Protect my computer from overheating");
}

QString heatFooter() {
    return SettingsTr::tr("Recommended. Glowmere backs off in stages when your computer runs hot, then picks "
                          "up again once it cools.");
}

// Used twice, as the heading above the card and as the name handed to the segmented picker inside
// it.
QString sensitivity() {
    return SettingsTr::tr("Sensitivity");
}

QString commandsGroup() {
    return SettingsTr::tr("Commands");
}

QString linksGroup() {
    return SettingsTr::tr("Links");
}

QString busGroup() {
    return SettingsTr::tr("D-Bus");
}

QString copy() {
    return SettingsTr::tr("Copy");
}

QString done() {
    return SettingsTr::tr("Done");
}

} // namespace SettingsText
