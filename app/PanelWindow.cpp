#include "PanelWindow.h"

#include "SurfacePresenter.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Within these times after the panel opened or lost the focus, an Activate is part of the click
// that did it. A double click may be sent as two Activates. A click on the tray item first takes
// the focus from the panel, then reaches the item as Activate; a busy host or a busy program can
// put well over a double click's time between the two.
constexpr qint64 sameClickAsOpenMs = 300;
constexpr qint64 sameClickAsFocusLossMs = 1000;
// Within this time after the panel opened, a window manager's late answer to the panel's last close
// may still move the focus to a window of its own.
constexpr qint64 lateFocusMoveMs = 2000;
constexpr int gap = 4;
// The largest tray icon: a point nearer the origin is a point inside the icon.
constexpr int iconReach = 64;

bool inWaylandSession() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// X11 windows inside a Wayland session: the compositor would place (and on a tiling one, tile) a
// managed window; one that bypasses it stays where the program puts it. It is typed a plain
// window there, since compositors give no keyboard focus to a bypassing utility window, and the
// panel wants it for Escape.
Qt::WindowFlags panelFlags() {
    const Qt::WindowFlags shape = Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
    if (inWaylandSession() && QGuiApplication::platformName() == QLatin1String("xcb"))
        return Qt::Window | Qt::X11BypassWindowManagerHint | shape;
    return Qt::Tool | shape;
}

std::optional<qint64> elapsedMs(const QElapsedTimer& timer) {
    return timer.isValid() ? std::optional(timer.elapsed()) : std::nullopt;
}

} // namespace

PanelWindow::PanelWindow(ContentFactory content, QWidget* parent)
    : QWidget(parent, panelFlags())
    , m_factory(std::move(content))
    , m_presenter(SurfacePresenter::forDisplay())
    // A Wayland compositor may take the keyboard straight back from an X window it does not manage,
    // so there losing the focus says nothing about the user's intent; nor does it for a layer
    // surface, which closes on a click elsewhere itself.
    , m_closesOnFocusLoss(!windowFlags().testFlag(Qt::X11BypassWindowManagerHint) &&
                          !m_presenter->closesOnClickElsewhere()) {
    setObjectName(QStringLiteral("panel"));
    setWindowTitle(QStringLiteral("Glowmere"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_presenter->adopt(*this, SurfacePresenter::Role::Panel);
}

PanelWindow::~PanelWindow() = default;

void PanelWindow::toggle(QPoint point) {
    switch (answerToActivate(isVisible(), elapsedMs(m_sinceOpened), elapsedMs(m_sinceClosedByFocus))) {
    case ActivateAnswer::Open:
        openAt(point);
        break;
    case ActivateAnswer::Close:
        closeOnRequest();
        break;
    case ActivateAnswer::Ignore:
        // Only one Activate belongs to a click.
        m_sinceOpened.invalidate();
        m_sinceClosedByFocus.invalidate();
        break;
    }
}

PanelWindow::ActivateAnswer PanelWindow::answerToActivate(bool open, std::optional<qint64> sinceOpenedMs,
                                                          std::optional<qint64> sinceClosedByFocusMs) {
    const auto within = [](std::optional<qint64> ms, qint64 limit) { return ms && *ms < limit; };
    if (open)
        return within(sinceOpenedMs, sameClickAsOpenMs) ? ActivateAnswer::Ignore : ActivateAnswer::Close;
    return within(sinceClosedByFocusMs, sameClickAsFocusLossMs) ? ActivateAnswer::Ignore
                                                                : ActivateAnswer::Open;
}

void PanelWindow::openAt(QPoint point) {
    if (!m_content && m_factory) {
        m_content = m_factory(this);
        layout()->addWidget(m_content);
    }
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens << screen->geometry();
    const std::optional<QPoint> hostPoint = usableHostPoint(point, screens);
    adjustSize();
    if (!hostPoint && m_presenter->placesInCorner()) {
        m_presenter->showPanel(*this, std::nullopt);
    } else {
        QScreen* screen = hostPoint ? QGuiApplication::screenAt(*hostPoint) : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
        const QPoint at =
            hostPoint ? *hostPoint : pointWithoutHost(inWaylandSession(), QCursor::pos(), available);
        m_presenter->showPanel(*this, placement(at, sizeHint().expandedTo(minimumSizeHint()), available));
    }
    m_sinceOpened.start();
    m_refocused = false;
    // The panel's keys answer while the focus is in it.
    if (m_content)
        m_content->setFocus(Qt::PopupFocusReason);
    emit opened();
}

std::optional<QPoint> PanelWindow::usableHostPoint(QPoint point, const QList<QRect>& screens) {
    if (point.x() < iconReach && point.y() < iconReach)
        return std::nullopt;
    const bool onAScreen = std::any_of(screens.begin(), screens.end(),
                                       [point](const QRect& screen) { return screen.contains(point); });
    return onAScreen ? std::optional(point) : std::nullopt;
}

QPoint PanelWindow::pointWithoutHost(bool waylandSession, QPoint pointer, QRect available) {
    return waylandSession ? available.topRight() : pointer;
}

QRect PanelWindow::placement(QPoint point, QSize size, QRect available) {
    const bool below = point.y() < available.center().y();
    QRect rect(
        QPoint(point.x() - size.width() / 2, below ? point.y() + gap : point.y() - gap - size.height()),
        size);
    rect.moveLeft(
        qBound(available.left(), rect.left(), qMax(available.left(), available.right() - size.width() + 1)));
    rect.moveTop(
        qBound(available.top(), rect.top(), qMax(available.top(), available.bottom() - size.height() + 1)));
    return rect;
}

bool PanelWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && isVisible()) {
        if (m_closesOnFocusLoss) {
            m_sinceClosedByFocus.start();
            close();
        } else if (!m_refocused && m_sinceOpened.isValid() && m_sinceOpened.elapsed() < lateFocusMoveMs) {
            // XWayland's window manager, busy, may hand the focus to a window of its own just after
            // the panel took it, as its answer to the panel's last close. Escape needs it back.
            m_refocused = true;
            m_presenter->refocusPanel(*this);
        }
    }
    return QWidget::event(event);
}

void PanelWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        closeOnRequest();
        return;
    }
    QWidget::keyPressEvent(event);
}

void PanelWindow::closeOnRequest() {
    close();
    // Closing takes the focus away too; that is no reason to refuse the next open.
    m_sinceClosedByFocus.invalidate();
}
