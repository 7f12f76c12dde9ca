/*
 * Carries out D-Bus calls on the controller and the windows. Calls come in through two adaptor
 * children and leave as calls to Intents, HotKeyCenter and URLCommand, so the bus shares its
 * actions with the shortcut and the URLs. Methods that return text act first and read the status
 * line last, so a reply describes the resulting state. A refused call is answered with a D-Bus
 * error in place of a normal reply.
 */
#include "AutomationService.h"

#include "ApplicationAdaptor.h"
#include "AwakeController.h"
#include "GlowmereAdaptor.h"
#include "HotKeyCenter.h"
#include "Intents.h"
#include "URLCommand.h"
#include "WindowCommands.h"

#include <optional>

namespace {

// Integers are taken too: a hand-written `gdbus call` sends 8 as an int32.
std::optional<double> numberIn(const QVariant& value) {
    // Works by exact type because QVariant would also convert text and booleans: the string "8" or
    // true gives nothing here, an int32 8 gives 8.0.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toDouble();
    default:
        return std::nullopt;
    }
}

} // namespace

AutomationService::AutomationService(AwakeController& controller, WindowCommands& windows, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
    , m_windows(windows) {
    // As children of the service they are deleted with it, and ExportAdaptors finds them by that
    // parentage.
    new GlowmereAdaptor(this);
    new ApplicationAdaptor(this);
}

bool AutomationService::registerObject(QDBusConnection& connection) {
    return connection.registerObject(objectPath, this, QDBusConnection::ExportAdaptors);
}

QString AutomationService::KeepAwake(double hours) {
    return Intents::keepAwake(m_controller, hours);
}

QString AutomationService::KeepAwakeWhile(uint pid) {
    if (const std::optional<QString> refused = m_controller.keepAwakeWhile(pid)) {
        // The error becomes the reply to the current call, so the empty string returned after it
        // is not sent.
        sendErrorReply(processRefusedError, *refused);
        return {};
    }
    return m_controller.statusLine();
}

QString AutomationService::LetSleep() {
    return Intents::letSleep(m_controller);
}

QString AutomationService::Toggle() {
    HotKeyCenter::toggle(m_controller, m_windows);
    return m_controller.statusLine();
}

QString AutomationService::GetStatus() {
    return Intents::status(m_controller);
}

void AutomationService::Activate(const QVariantMap&) {
    m_windows.reopen();
}

void AutomationService::Open(const QStringList& uris, const QVariantMap&) {
    // A URL that cannot be read turns into a tick and does not stop the ones after it.
    for (const QString& uri : uris)
        URLCommand::handle(uri, m_controller, m_windows);
}

void AutomationService::ActivateAction(const QString& actionName, const QVariantList& parameter,
                                       const QVariantMap&) {
    if (actionName == u"keep-awake") {
        // Without a parameter the fixed default applies, not the controller's own default that
        // Toggle uses. Only the first parameter is read.
        if (parameter.isEmpty()) {
            Intents::keepAwake(m_controller, Intents::defaultKeepAwakeHours);
        } else if (const std::optional<double> hours = numberIn(parameter.first())) {
            Intents::keepAwake(m_controller, *hours);
        } else {
            sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("keep-awake takes a number of hours"));
        }
    } else if (actionName == u"let-sleep") {
        Intents::letSleep(m_controller);
    } else if (actionName == u"status") {
        Intents::status(m_controller);

    } else {
        sendErrorReply(QDBusError::InvalidArgs, QStringLiteral("Unknown action"));
    }
}
