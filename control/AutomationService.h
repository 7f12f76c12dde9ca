#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

class AwakeController;
class WindowCommands;

// The automation interface on the session bus, both interfaces at `objectPath`:
// - org.glowmere.Glowmere: KeepAwake(d hours) → s, LetSleep() → s, GetStatus() → s, the three
//   intents, and Toggle() → s, the global shortcut's action, each answering with the status line;
//   KeepAwakeWhile(u pid) → s, refused with `processRefusedError` and the reason when the process
//   cannot be followed;
// - org.freedesktop.Application: Activate, Open (glowmere:// URLs, handled in order) and
//   ActivateAction ("keep-awake" [hours, default 12], "let-sleep", "status"), for launchers and the
//   desktop file's actions.
// Calls whose arguments do not match the signatures are refused by the bus layer before they get
// here. Claiming `busName` is the program's job.
//
// Calls arrive through the Qt event loop on the main thread; the controller and the windows must
// outlive the service.
class AutomationService : public QObject, protected QDBusContext {
    Q_OBJECT

public:
    static inline const QString busName = QStringLiteral("org.glowmere.Glowmere");
    static inline const QString objectPath = QStringLiteral("/org/glowmere/Glowmere");
    static inline const QString processRefusedError =
        QStringLiteral("org.glowmere.Glowmere.Error.ProcessRefused");

    AutomationService(AwakeController& controller, WindowCommands& windows, QObject* parent = nullptr);

    // Exports both interfaces at `objectPath`; false when the connection refuses (path taken,
    // not connected).
    bool registerObject(QDBusConnection& connection);

private:
    // The generated adaptors forward each method call to the member of the same name.
    friend class GlowmereAdaptor;
    friend class ApplicationAdaptor;

    QString KeepAwake(double hours);
    QString KeepAwakeWhile(uint pid);
    QString LetSleep();
    QString Toggle();
    QString GetStatus();

    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

    AwakeController& m_controller;
    WindowCommands& m_windows;
};
