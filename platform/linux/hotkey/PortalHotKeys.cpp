/*
 * Holds the hot key through asynchronous D-Bus calls to the desktop portal. registerKey() notes
 * the wanted combination and asks for a session; the portal's Response signal leads to
 * onSessionCreated(), which binds the shortcut, and later Activated signals run the handler. Three
 * fields carry the state between these steps: m_wanted is what the caller wants now,
 * m_pendingRequest is non-empty while a session is being asked for, and m_session is set once
 * there is one. Each step looks at m_wanted again, as it may have changed during the wait.
 */
#include "PortalHotKeys.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString requestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");
// Sent when binding and compared again in onActivated(), so both must use the same text.
const QString toggleId = QStringLiteral("toggle");

struct PortalShortcut {
    QString id;
    QVariantMap properties;
};

// Written as a D-Bus structure of a string and a property map. The reading operator below must
// keep the same order of fields.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalShortcut& shortcut) {
    argument.beginStructure();
    argument << shortcut.id << shortcut.properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalShortcut& shortcut) {
    argument.beginStructure();
    argument >> shortcut.id >> shortcut.properties;
    argument.endStructure();
    return argument;
}

QDBusMessage portalCall(const QString& method) {
    return QDBusMessage::createMethodCall(portalService, portalPath, shortcutsInterface, method);
}

} // namespace

Q_DECLARE_METATYPE(PortalShortcut)

PortalHotKeys::PortalHotKeys(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus)) {
    // bind() sends the list inside a QVariant, which Qt can only marshal once both the element and
    // the list type are registered.
    qDBusRegisterMetaType<PortalShortcut>();
    qDBusRegisterMetaType<QList<PortalShortcut>>();
    // Subscribed once for the object's whole life and not per session; onActivated() sorts out
    // which signals count.
    m_bus.connect(portalService, portalPath, shortcutsInterface, QStringLiteral("Activated"), this,
                  SLOT(onActivated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

PortalHotKeys::~PortalHotKeys() {
    closeSession();
}

// Reads the interface's version property: any reply without an error counts as offered, and the
// number itself is not looked at. The watcher belongs to the context and so dies with it, after
// which no answer is delivered.
void PortalHotKeys::askOffered(QDBusConnection bus, QObject* context, std::function<void(bool)> answer) {
    QDBusMessage get = QDBusMessage::createMethodCall(
        portalService, portalPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    get << shortcutsInterface << QStringLiteral("version");
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(get), context);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context,
                     [answer = std::move(answer)](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         answer(!call->isError());
                     });
}

QString PortalHotKeys::trigger(const KeyCombination& combination) {
    QString text;
    if (combination.modifiers & KeyCombination::Control)
        text += QStringLiteral("CTRL+");
    if (combination.modifiers & KeyCombination::Alt)
        text += QStringLiteral("ALT+");
    if (combination.modifiers & KeyCombination::Super)
        text += QStringLiteral("LOGO+");
    // Modifiers come in a fixed order and the letter is added unchanged: Control and Super with t
    // give "CTRL+LOGO+t".
    return text + QChar::fromLatin1(combination.letter);
}

void PortalHotKeys::setHandler(std::function<void()> onPressed) {
    m_onPressed = std::move(onPressed);
}

// While a session is still being asked for, only the combination is noted: onSessionCreated()
// binds whichever was wanted last, so two quick calls make one session. True means that the wish
// was taken, not that the desktop granted it.
bool PortalHotKeys::registerKey(const KeyCombination& combination) {
    m_wanted = combination;
    if (m_session)
        bind();
    else if (m_pendingRequest.isEmpty())
        createSession();
    return true;
}

void PortalHotKeys::unregisterKey() {
    // Cleared first of all for a session still on its way: onSessionCreated() finds nothing wanted
    // and closes it at once.
    m_wanted.reset();
    closeSession();
}

QString PortalHotKeys::nextToken() {
    return QStringLiteral("glowmere%1").arg(++m_tokens);
}

// The portal names each request's object after the caller's unique name and the token; listening
// there before calling cannot miss a quick answer.
QString PortalHotKeys::requestPath(const QString& token) const {
    // A unique name of ":1.42" becomes "1_42": the colon is dropped, and dots are not allowed in
    // an object path.
    QString sender = m_bus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

void PortalHotKeys::createSession() {
    const QString token = nextToken();
    // Also marks the request as under way, which keeps registerKey() from starting a second one.
    m_pendingRequest = requestPath(token);
    m_bus.connect(portalService, m_pendingRequest, requestInterface, QStringLiteral("Response"), this,
                  SLOT(onSessionCreated(uint, QVariantMap)));
    QDBusMessage call = portalCall(QStringLiteral("CreateSession"));
    call << QVariantMap{{QStringLiteral("handle_token"), token},
                        {QStringLiteral("session_handle_token"), token}};
    m_bus.send(call);
}

void PortalHotKeys::onSessionCreated(uint response, const QVariantMap& results) {
    // The path is needed to unsubscribe, so it is cleared only afterwards. Clearing it before the
    // response is judged lets a later registerKey() ask again after a refusal.
    m_bus.disconnect(portalService, m_pendingRequest, requestInterface, QStringLiteral("Response"), this,
                     SLOT(onSessionCreated(uint, QVariantMap)));
    m_pendingRequest.clear();
    // Zero means success; other values mean that the user cancelled or the request ended
    // otherwise.
    if (response != 0)
        return;
    // Older portals answer with a text, newer ones with an object path.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    const QString path =
        handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path() : handle.toString();
    if (path.isEmpty())
        return;
    m_session = QDBusObjectPath(path);
    if (m_wanted)
        bind();
    else
        closeSession();
}

// Needs both m_session and m_wanted, which the two callers check or set beforehand.
void PortalHotKeys::bind() {
    const QList<PortalShortcut> shortcuts{{toggleId,
                                           {{QStringLiteral("description"), tr("Turn Glowmere on or off")},
                                            {QStringLiteral("preferred_trigger"), trigger(*m_wanted)}}}};
    QDBusMessage call = portalCall(QStringLiteral("BindShortcuts"));
    call << QVariant::fromValue(*m_session) << QVariant::fromValue(shortcuts) << QString()
         << QVariantMap{{QStringLiteral("handle_token"), nextToken()}};
    m_bus.send(call);
}

void PortalHotKeys::closeSession() {
    if (!m_session)
        return;
    m_bus.send(QDBusMessage::createMethodCall(portalService, m_session->path(), sessionInterface,
                                              QStringLiteral("Close")));
    // From here on onActivated() ignores presses of the closed session that are still on their
    // way.
    m_session.reset();
}

// The signal is matched against the current session and shortcut, and a press counts only while a
// key is wanted and a handler is set.
void PortalHotKeys::onActivated(const QDBusObjectPath& session, const QString& shortcutId, qulonglong,
                                const QVariantMap&) {
    if (m_session && session == *m_session && shortcutId == toggleId && m_wanted && m_onPressed)
        m_onPressed();
}
