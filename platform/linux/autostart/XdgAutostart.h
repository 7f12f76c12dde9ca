#pragma once

#include "LoginItem.h"

#include <QString>

// The login item as an XDG autostart entry, $XDG_CONFIG_HOME/autostart/glowmere.desktop, whose
// command `glowmere --login` marks the launch as one at login. An entry the user switched off in
// the desktop's own startup settings (Hidden=true, X-GNOME-Autostart-enabled=false) counts as off.
class XdgAutostart final : public LoginItem {
public:
    // `entryPath` empty: the user's own entry.
    explicit XdgAutostart(QString entryPath = {});

    static QString defaultEntryPath();
    QString entryPath() const { return m_entryPath; }

    bool isEnabled() const override;
    // Writes the entry atomically, or removes it.
    bool setEnabled(bool enabled) override;

private:
    QString m_entryPath;
};
