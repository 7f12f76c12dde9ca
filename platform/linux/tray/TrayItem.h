#pragma once

#include "StatusNotifierItem.h"

#include <QObject>
#include <QPoint>
#include <QSystemTrayIcon>

#include <memory>

// The program's item in the desktop's tray: our StatusNotifierItem wherever a watcher runs, and
// Qt's XEmbed tray icon (symbol and tooltip, no label) where none does. It moves to the
// StatusNotifierItem as soon as a watcher appears, and back when the watcher goes away.
// Main thread only.
class TrayItem : public QObject {
    Q_OBJECT

public:
    enum class Host { None, StatusNotifier, SystemTray };

    explicit TrayItem(QDBusConnection bus, QObject* parent = nullptr);
    ~TrayItem() override;

    void setShown(bool shown);
    bool isShown() const { return m_shown; }

    // The symbol at each size given (the largest first or last, any order).
    void setIcon(const QList<QImage>& sizes);
    void setToolTip(const QString& title, const QString& text);
    void setLabel(const QString& label, const QString& guide);

    // Where the item is shown now.
    Host host() const;
    // Whether the desktop has a tray for the item at all: a StatusNotifierWatcher or an XEmbed tray.
    bool hostAvailable() const;
    StatusNotifierItem& statusNotifierItem() { return m_item; }
    const StatusNotifierItem& statusNotifierItem() const { return m_item; }

signals:
    // A click on the item, at that point on the screen.
    void activated(QPoint point);
    // A request for the item's menu (a right click), at that point.
    void contextMenuRequested(QPoint point);

private:
    void update();
    void fallbackActivated(QSystemTrayIcon::ActivationReason reason);

    StatusNotifierItem m_item;
    std::unique_ptr<QSystemTrayIcon> m_fallback;
    bool m_shown = false;
    bool m_watcherRuns = false;
    QIcon m_icon;
    QString m_toolTip;
};
