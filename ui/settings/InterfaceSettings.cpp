/*
 * Converts the presence choice between its enum, its stored text and its shown label, and reads
 * interface settings from the store with a fallback. storedPresence goes through
 * appPresenceFromRaw, which relies on rawValue, so the stored spelling is defined once. The
 * functions hold no state.
 */
#include "InterfaceSettings.h"

#include "SettingsStore.h"

#include <QCoreApplication>

namespace {
class InterfaceTr {
    Q_DECLARE_TR_FUNCTIONS(InterfaceSettings)
};
} // namespace

QString rawValue(AppPresence presence) {
    switch (presence) {
    case AppPresence::Both:
        return QStringLiteral("both");
    case AppPresence::MenuBarOnly:
        return QStringLiteral("menuBarOnly");
    case AppPresence::DockOnly:
        return QStringLiteral("dockOnly");
    }
    return {};
}

// A case left out of allAppPresences could be written to the store but not read back.
std::optional<AppPresence> appPresenceFromRaw(const QString& raw) {
    for (AppPresence presence : allAppPresences) {
        if (rawValue(presence) == raw)
            return presence;
    }
    return std::nullopt;
}

QString label(AppPresence presence) {
    switch (presence) {
    case AppPresence::Both:
        return InterfaceTr::tr("Taskbar and tray");
    case AppPresence::MenuBarOnly:
        return InterfaceTr::tr("Tray only");
    case AppPresence::DockOnly:
        return InterfaceTr::tr("Taskbar only");
    }
    return {};
}

AppPresence storedPresence(const SettingsStore& settings) {
    const std::optional<QString> text = settings.textValue(InterfaceKeys::presence);
    return text ? appPresenceFromRaw(*text).value_or(AppPresence::Both) : AppPresence::Both;
}

bool storedBool(const SettingsStore& settings, const QString& key, bool fallback) {
    const QVariant value = settings.value(key);
    // Checks the kind before converting, so a stored text "true" or number 1 gives the fallback.
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}
