/*
 * Builds the text that tells the user how to bind a key to the toggle command. The desktop's name
 * selects a compositor, whose spelling of modifiers and key is filled into a line for its
 * configuration file. The hint shows that line, or falls back to naming the command when no
 * compositor matches.
 */
#include "ToggleKeyBinding.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

class ToggleKeyBindingTr {
    Q_DECLARE_TR_FUNCTIONS(ToggleKeyBinding)
};

using KC = KeyCombination;

// The modifiers in each compositor's own spelling, joined by `separator`.
QString modifiers(const KeyCombination& keys, const char* control, const char* alt, const char* super,
                  const char* separator) {
    // Names come out in the order control, alt, super, and the separator appears only between
    // names that are present.
    QStringList names;
    if (keys.modifiers & KC::Control)
        names << QLatin1String(control);
    if (keys.modifiers & KC::Alt)
        names << QLatin1String(alt);
    if (keys.modifiers & KC::Super)
        names << QLatin1String(super);
    return names.join(QLatin1String(separator));
}

QString letter(const KeyCombination& keys) {
    // Keeps the stored lower case; callers whose compositor line uses a capital convert it
    // themselves.
    return QString(QChar::fromLatin1(keys.letter));
}

// A path or command inside a sentence keeps its own left-to-right order in a right-to-left language.
QString isolated(const QString& text) {
    return QChar(0x2066) + text + QChar(0x2069); // LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE
}

// Compares whole entries, ignoring case: "sway" is found in "wlroots:Sway" but not in "swayfx".
bool names(const QString& currentDesktop, const char* desktop) {
    const QStringList desktops = currentDesktop.split(u':', Qt::SkipEmptyParts);
    return desktops.contains(QLatin1String(desktop), Qt::CaseInsensitive);
}

} // namespace

std::optional<ToggleKeyBinding::ConfigLine> ToggleKeyBinding::configLine(const QString& currentDesktop,
                                                                         const KeyCombination& keys) {
    // The first match wins when several names are listed. Ctrl+Alt+Super+T becomes "bindsym
    // Ctrl+Mod1+Mod4+t exec glowmere toggle".
    if (names(currentDesktop, "sway"))
        return ConfigLine{QStringLiteral("~/.config/sway/config"),
                          QStringLiteral("bindsym %1+%2 exec %3")
                              .arg(modifiers(keys, "Ctrl", "Mod1", "Mod4", "+"), letter(keys), command)};
    // Here spaces join the modifiers and a comma sets off the key: "bind = CTRL ALT SUPER, T,
    // exec, glowmere toggle".
    if (names(currentDesktop, "Hyprland"))
        return ConfigLine{
            QStringLiteral("~/.config/hypr/hyprland.conf"),
            QStringLiteral("bind = %1, %2, exec, %3")
                .arg(modifiers(keys, "CTRL", "ALT", "SUPER", " "), letter(keys).toUpper(), command)};
    // The single quotes keep the two words of the command together as one argument to spawn.
    if (names(currentDesktop, "river"))
        return ConfigLine{
            QStringLiteral("~/.config/river/init"),
            QStringLiteral("riverctl map normal %1 %2 spawn '%3'")
                .arg(modifiers(keys, "Control", "Alt", "Super", "+"), letter(keys).toUpper(), command)};
    // Modifiers are single letters joined to the key by hyphens, as in "C-A-W-t".
    if (names(currentDesktop, "labwc"))
        return ConfigLine{
            QStringLiteral("~/.config/labwc/rc.xml"),
            QStringLiteral(R"(<keybind key="%1-%2"><action name="Execute" command="%3"/></keybind>)")
                .arg(modifiers(keys, "C", "A", "W", "-"), letter(keys), command)};
    return std::nullopt;
}

QString ToggleKeyBinding::hint(const QString& currentDesktop, const KeyCombination& keys) {
    // The configuration line is appended outside the translated sentence and without isolate
    // characters, so text copied into the file holds nothing invisible.
    if (const std::optional<ConfigLine> config = configLine(currentDesktop, keys)) {
        //: %1 is a configuration file; the line to add follows on the next line
        return ToggleKeyBindingTr::tr("To start or stop with a key, add this line to %1:")
                   .arg(isolated(config->file)) +
               u'\n' + config->line;
    }
    //: %1 is the command to bind, "glowmere toggle"
    return ToggleKeyBindingTr::tr("To start or stop with a key, bind one to the command %1 in the "
                                  "desktop's keyboard settings.")
        .arg(isolated(command));
}
