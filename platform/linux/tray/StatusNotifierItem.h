#pragma once

#include "StatusNotifierTypes.h"

#include <QDBusConnection>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QPoint>
#include <QStringList>

#include <optional>

// A tray item of our own: org.kde.StatusNotifierItem at /StatusNotifierItem, under a bus name of
// its own, registered with org.kde.StatusNotifierWatcher whenever a watcher runs (one that starts
// later, or restarts, is registered with again). Besides the icon and tooltip it carries a text
// label (XAyatanaLabel) that hosts showing labels put beside the icon.
//
// Id "glowmere", Title "Glowmere", Category ApplicationStatus, Status Active, ItemIsMenu false:
// a click asks for Activate, which the owner answers by opening its panel. Main thread only.
class StatusNotifierItem : public QObject {
    Q_OBJECT

public:
    static inline const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
    static inline const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
    static inline const QString objectPath = QStringLiteral("/StatusNotifierItem");

    explicit StatusNotifierItem(QDBusConnection bus, QObject* parent = nullptr);
    ~StatusNotifierItem() override;

    // Whether a watcher runs on `bus` now.
    static bool watcherRuns(const QDBusConnection& bus);

    // The icon at each size given.
    void setIcon(const QList<QImage>& sizes);
    void setToolTip(const QString& title, const QString& text);
    // `guide` is the widest text the label takes, so that hosts can keep its room steady.
    void setLabel(const QString& label, const QString& guide);

    // Puts the item on the bus (and registers it with a running watcher), or takes it off.
    void setShown(bool shown);
    bool isShown() const { return m_shown; }
    // Whether a watcher has accepted the item.
    bool isRegistered() const { return m_registered; }
    // The bus name the item is under while shown.
    QString serviceName() const { return m_serviceName; }

    // Read by the bus adaptor.
    const SniPixmaps& iconPixmaps() const { return m_icon; }
    // Hosts may read the tool tip's text as markup; it may carry a program's name, so it is escaped.
    SniToolTip toolTip() const { return {QString(), {}, m_toolTipTitle, m_toolTipText.toHtmlEscaped()}; }
    QString label() const { return m_label; }
    QString labelGuide() const { return m_labelGuide; }

    // Called by the adaptor. A host may hand over an activation token before each Activate; on
    // X11 that is a startup id that names the time of the click. GNOME Shell's AppIndicator
    // extension sends a double click as two Activates on an item's first activation, and under
    // load the second may arrive long after the first: two Activates whose clicks lie within a
    // double click of each other are one gesture, and only the first is passed on.
    void takeActivationToken(const QString& token);
    void activate(QPoint point);

    // The click's X server time in a startup id ("..._TIME<ms>"), if it names one.
    static std::optional<quint32> clickTime(QStringView activationToken);

signals:
    // Activate(x, y) and ContextMenu(x, y): the point the host gave, in screen coordinates.
    void activated(QPoint point);
    void contextMenuRequested(QPoint point);
    // A watcher has appeared on the bus or gone away.
    void watcherRunsChanged(bool runs);
    void registeredChanged(bool registered);

    // Relayed to the bus by the adaptor.
    void iconChanged();
    void toolTipChanged();
    void labelChanged(const QString& label, const QString& guide);

private:
    void registerWithWatcher();
    void setRegistered(bool registered);
    void withdraw();

    QDBusConnection m_bus;
    QDBusServiceWatcher m_watcher;
    bool m_shown = false;
    bool m_registered = false;
    int m_serial = 0;
    QString m_serviceName;
    SniPixmaps m_icon;
    QString m_toolTipTitle;
    QString m_toolTipText;
    QString m_label;
    QString m_labelGuide;
    // Tokens not yet used by an Activate, oldest first: a host sends each just before its Activate.
    QStringList m_activationTokens;
    std::optional<quint32> m_lastClickTime;
};
