/*
 * Shows one tray item through either of two hosts and keeps both supplied with the same icon and
 * tooltip. After construction, each change of m_shown or m_watcherRuns ends in update(), which
 * sets whether the StatusNotifierItem is on the bus and makes or drops the QSystemTrayIcon. Clicks
 * from either side leave through the same two signals.
 */
#include "TrayItem.h"

#include <QCursor>
#include <QPixmap>

TrayItem::TrayItem(QDBusConnection bus, QObject* parent)
    : QObject(parent)
    , m_item(bus) {
    // The signal below reports only changes, so the starting state is asked for here; m_shown is
    // still false, so there is nothing to update yet.
    m_watcherRuns = StatusNotifierItem::watcherRuns(bus);
    connect(&m_item, &StatusNotifierItem::watcherRunsChanged, this, [this](bool runs) {
        m_watcherRuns = runs;
        update();
    });
    // An accepted registration proves a watcher runs, even before its owner-change notice arrives.
    connect(&m_item, &StatusNotifierItem::registeredChanged, this, [this](bool registered) {
        if (registered && !m_watcherRuns) {
            m_watcherRuns = true;
            update();
        }
    });
    connect(&m_item, &StatusNotifierItem::activated, this, &TrayItem::activated);
    connect(&m_item, &StatusNotifierItem::contextMenuRequested, this, &TrayItem::contextMenuRequested);
}

TrayItem::~TrayItem() = default;

void TrayItem::setShown(bool shown) {
    m_shown = shown;
    update();
}

void TrayItem::setIcon(const QList<QImage>& sizes) {
    m_item.setIcon(sizes);
    // Kept even while there is no fallback, so that update() can hand it to one made later.
    m_icon = QIcon();
    for (const QImage& image : sizes)
        m_icon.addPixmap(QPixmap::fromImage(image));
    if (m_fallback)
        m_fallback->setIcon(m_icon);
}

void TrayItem::setToolTip(const QString& title, const QString& text) {
    m_item.setToolTip(title, text);
    m_toolTip = text.isEmpty() ? title : title + QLatin1Char('\n') + text;
    if (m_fallback)
        m_fallback->setToolTip(m_toolTip);
}

void TrayItem::setLabel(const QString& label, const QString& guide) {
    m_item.setLabel(label, guide);
}

TrayItem::Host TrayItem::host() const {
    if (m_fallback && m_fallback->isVisible())
        return Host::SystemTray;
    return m_item.isShown() && m_watcherRuns ? Host::StatusNotifier : Host::None;
}

bool TrayItem::hostAvailable() const {
    return m_watcherRuns || QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayItem::update() {
    // The item stays on the bus while shown, so that a watcher starting later finds it.
    m_item.setShown(m_shown);
    const bool useFallback = m_shown && !m_watcherRuns && QSystemTrayIcon::isSystemTrayAvailable();
    // A fallback that already exists is left alone, so repeated calls neither recreate it nor
    // connect its signal twice.
    if (useFallback && !m_fallback) {
        m_fallback = std::make_unique<QSystemTrayIcon>(m_icon);
        m_fallback->setToolTip(m_toolTip);
        connect(m_fallback.get(), &QSystemTrayIcon::activated, this, &TrayItem::fallbackActivated);
        m_fallback->show();
    } else if (!useFallback) {
        m_fallback.reset();
    }
}

void TrayItem::fallbackActivated(QSystemTrayIcon::ActivationReason reason) {
    // Double and middle clicks are dropped here.
    if (reason != QSystemTrayIcon::Trigger && reason != QSystemTrayIcon::Context)
        return;
    // Without a valid icon rectangle, the cursor's position serves as the point of the click.
    const QRect geometry = m_fallback ? m_fallback->geometry() : QRect();
    const QPoint point = geometry.isValid() ? geometry.center() : QCursor::pos();
    if (reason == QSystemTrayIcon::Context)
        emit contextMenuRequested(point);
    else
        emit activated(point);
}
