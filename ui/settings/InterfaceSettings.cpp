#include "InterfaceSettings.h"

#include "SettingsStore.h"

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
        return QStringLiteral("Taskbar and tray");
    case AppPresence::MenuBarOnly:
        return QStringLiteral("Tray only");
    case AppPresence::DockOnly:
        return QStringLiteral("Taskbar only");
    }
    return {};
}

AppPresence storedPresence(const SettingsStore& settings) {
    const std::optional<QString> text = settings.textValue(InterfaceKeys::presence);
    return text ? appPresenceFromRaw(*text).value_or(AppPresence::Both) : AppPresence::Both;
}

bool storedBool(const SettingsStore& settings, const QString& key, bool fallback) {
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::Bool ? value.toBool() : fallback;
}
