/*
 * Publishes a tray item on D-Bus and tells the StatusNotifier watcher about it. setShown exports
 * the object, claims a bus name and calls registerWithWatcher; withdraw undoes this. Hosts reach
 * the item through StatusNotifierItemAdaptor, which reads properties from it, forwards clicks to
 * it and relays its change signals. m_shown says whether the item is on the bus, m_registered
 * whether the watcher accepted it, and the latter is reset whenever the watcher's owner changes.
 * Activation tokens queue up until activate uses them to merge the clicks of a double click.
 */
#include "StatusNotifierItem.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
// More tokens than Activates only come from a host that gave up on its calls; keep the newest.
constexpr qsizetype maxPendingTokens = 4;

} // namespace

// The item's interface on the bus; properties and calls go to the StatusNotifierItem.
class StatusNotifierItemAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierItem")
    Q_PROPERTY(QString Category READ category)
    Q_PROPERTY(QString Id READ id)
    Q_PROPERTY(QString Title READ title)
    Q_PROPERTY(QString Status READ status)
    Q_PROPERTY(int WindowId READ windowId)
    Q_PROPERTY(QString IconThemePath READ empty)
    Q_PROPERTY(QString IconName READ empty)
    Q_PROPERTY(SniPixmaps IconPixmap READ iconPixmap)
    Q_PROPERTY(QString OverlayIconName READ empty)
    Q_PROPERTY(SniPixmaps OverlayIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionIconName READ empty)
    Q_PROPERTY(SniPixmaps AttentionIconPixmap READ noPixmaps)
    Q_PROPERTY(QString AttentionMovieName READ empty)
    Q_PROPERTY(SniToolTip ToolTip READ toolTip)
    Q_PROPERTY(bool ItemIsMenu READ itemIsMenu)
    Q_PROPERTY(QDBusObjectPath Menu READ menu)
    Q_PROPERTY(QString XAyatanaLabel READ label)
    Q_PROPERTY(QString XAyatanaLabelGuide READ labelGuide)
    Q_PROPERTY(uint XAyatanaOrderingIndex READ orderingIndex)

public:
    // The adaptor has to be a child of the item, because QtDBus exports the adaptors it finds
    // among the registered object's children. Its signals go out on the bus, so connecting signal
    // to signal is enough to tell the hosts of a change.
    explicit StatusNotifierItemAdaptor(StatusNotifierItem* item)
        : QDBusAbstractAdaptor(item)
        , m_item(item) {
        connect(item, &StatusNotifierItem::iconChanged, this, &StatusNotifierItemAdaptor::NewIcon);
        connect(item, &StatusNotifierItem::toolTipChanged, this, &StatusNotifierItemAdaptor::NewToolTip);
        connect(item, &StatusNotifierItem::labelChanged, this, &StatusNotifierItemAdaptor::XAyatanaNewLabel);
    }

    QString category() const { return QStringLiteral("ApplicationStatus"); }
    QString id() const { return QStringLiteral("glowmere"); }
    QString title() const { return QStringLiteral("Glowmere"); }
    QString status() const { return QStringLiteral("Active"); }
    int windowId() const { return 0; }
    QString empty() const { return {}; }
    SniPixmaps iconPixmap() const { return m_item->iconPixmaps(); }
    SniPixmaps noPixmaps() const { return {}; }
    SniToolTip toolTip() const { return m_item->toolTip(); }
    bool itemIsMenu() const { return false; }
    // No exported menu: hosts ask for ContextMenu instead.
    QDBusObjectPath menu() const { return QDBusObjectPath(QStringLiteral("/NO_DBUSMENU")); }
    QString label() const { return m_item->label(); }
    QString labelGuide() const { return m_item->labelGuide(); }
    uint orderingIndex() const { return 0; }

public slots:
    void Activate(int x, int y) { m_item->activate(QPoint(x, y)); }
    // Empty, but present, so that a host calling it gets a normal reply and not an unknown-method
    // error.
    void SecondaryActivate(int, int) {}
    void ContextMenu(int x, int y) { emit m_item->contextMenuRequested(QPoint(x, y)); }
    void Scroll(int, const QString&) {}
    // Only queued here; the Activate that follows consumes it.
    void ProvideXdgActivationToken(const QString& token) { m_item->takeActivationToken(token); }

signals:
    void NewTitle();
    void NewIcon();
    void NewAttentionIcon();
    void NewOverlayIcon();
    void NewToolTip();
    void NewStatus(const QString& status);
    void XAyatanaNewLabel(const QString& label, const QString& guide);

private:
    StatusNotifierItem* m_item;
};

// m_watcher is built from m_bus, since the parameter has been moved from by then; m_bus therefore
// has to be declared first.
StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_bus(std::move(bus))
    , m_watcher(watcherService, m_bus, QDBusServiceWatcher::WatchForOwnerChange) {
    registerStatusNotifierTypes();
    new StatusNotifierItemAdaptor(this);
    connect(&m_watcher, &QDBusServiceWatcher::serviceOwnerChanged, this,
            [this](const QString&, const QString&, const QString& newOwner) {
                // The old watcher's acceptance is void. Clearing it first also lets
                // registeredChanged fire again when the new owner accepts, since setRegistered
                // ignores an unchanged value.
                setRegistered(false);
                emit watcherRunsChanged(!newOwner.isEmpty());
                // A watcher that starts (or restarts) knows no items yet.
                if (!newOwner.isEmpty())
                    registerWithWatcher();
            });
}

StatusNotifierItem::~StatusNotifierItem() {
    withdraw();
}

bool StatusNotifierItem::watcherRuns(const QDBusConnection& bus) {
    return bus.isConnected() && bus.interface() &&
           bus.interface()->isServiceRegistered(watcherService).value();
}

void StatusNotifierItem::setIcon(const QList<QImage>& sizes) {
    m_icon.clear();
    for (const QImage& image : sizes)
        m_icon << SniPixmap::fromImage(image);
    emit iconChanged();
}

void StatusNotifierItem::setToolTip(const QString& title, const QString& text) {
    if (title == m_toolTipTitle && text == m_toolTipText)
        return;
    m_toolTipTitle = title;
    m_toolTipText = text;
    emit toolTipChanged();
}

void StatusNotifierItem::setLabel(const QString& label, const QString& guide) {
    if (label == m_label && guide == m_labelGuide)
        return;
    m_label = label;
    m_labelGuide = guide;
    emit labelChanged(label, guide);
}

void StatusNotifierItem::setShown(bool shown) {
    if (shown == m_shown)
        return;
    if (!shown) {
        withdraw();
        return;
    }
    if (!m_bus.isConnected())
        return;
    // A fresh name each time, so that a host never mistakes the new item for the withdrawn one.
    const QString name = QStringLiteral("org.kde.StatusNotifierItem-%1-%2")
                             .arg(QCoreApplication::applicationPid())
                             .arg(++m_serial);
    // The object comes before the name, so whoever sees the name finds the object behind it. If
    // either fails, m_shown stays false and a later setShown(true) tries again.
    if (!m_bus.registerObject(objectPath, this, QDBusConnection::ExportAdaptors))
        return;
    if (!m_bus.registerService(name)) {
        m_bus.unregisterObject(objectPath);
        return;
    }
    m_serviceName = name;
    // Needs to be set before registerWithWatcher, which does nothing for a hidden item.
    m_shown = true;
    registerWithWatcher();
}

void StatusNotifierItem::takeActivationToken(const QString& token) {
    m_activationTokens.append(token);
    if (m_activationTokens.size() > maxPendingTokens)
        m_activationTokens.removeFirst();
}

// Takes the oldest token, pairing tokens with calls in the order they came. A click less than the
// double-click interval after the previous one is swallowed: with 400 ms, clicks at 1000 and 1200
// activate once. Without a readable time the click can't be compared and is passed on.
void StatusNotifierItem::activate(QPoint point) {
    const std::optional<quint32> time =
        m_activationTokens.isEmpty() ? std::nullopt : clickTime(m_activationTokens.takeFirst());
    // With the last click at 4294967200 and this one at 100, the difference below wraps to 196 ms.
    const auto doubleClickMs = quint32(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    // Unsigned, so that the X server's 32-bit clock may wrap between the two.
    const bool sameGesture = time && m_lastClickTime && quint32(*time - *m_lastClickTime) < doubleClickMs;
    // Swallowed clicks move the time on too, so in a rapid series each click is measured against
    // the one before it.
    if (time)
        m_lastClickTime = time;
    if (!sameGesture)
        emit activated(point);
}

// Reads the digits behind the last _TIME, so "host_TIME12345" gives 12345. If they are missing,
// not a number or too large for 32 bits, there is no time.
std::optional<quint32> StatusNotifierItem::clickTime(QStringView activationToken) {
    const qsizetype at = activationToken.lastIndexOf(u"_TIME");
    if (at < 0)
        return std::nullopt;
    bool ok = false;
    const quint32 time = activationToken.sliced(at + 5).toUInt(&ok);
    return ok ? std::optional(time) : std::nullopt;
}

void StatusNotifierItem::registerWithWatcher() {
    if (!m_shown)
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                                       QStringLiteral("RegisterStatusNotifierItem"));
    call << m_serviceName;
    auto* pending = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The reply may come after the item was withdrawn or shown again under a new name; comparing
    // the captured name keeps a late answer for serial 1 from marking serial 2 as registered.
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, name = m_serviceName](QDBusPendingCallWatcher* finished) {
                finished->deleteLater();
                if (m_shown && name == m_serviceName)
                    setRegistered(!finished->isError());
            });
}

void StatusNotifierItem::setRegistered(bool registered) {
    if (registered == m_registered)
        return;
    m_registered = registered;
    emit registeredChanged(registered);
}

void StatusNotifierItem::withdraw() {
    if (!m_shown)
        return;
    // The watcher drops the item as soon as its name leaves the bus.
    m_bus.unregisterService(m_serviceName);
    m_bus.unregisterObject(objectPath);
    m_serviceName.clear();
    m_shown = false;
    // Comes last, so that listeners to registeredChanged find the item already hidden.
    setRegistered(false);
}

#include "StatusNotifierItem.moc"
