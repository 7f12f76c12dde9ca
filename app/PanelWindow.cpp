#include "PanelWindow.h"

#include "AppPresenceController.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A click on the tray item first takes the focus from the panel (closing it), then reaches the
// item as Activate; within this time that Activate only confirms the close.
constexpr qint64 reopenGuardMs = 300;
constexpr int gap = 4;

} // namespace

PanelWindow::PanelWindow(ContentFactory content, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_factory(std::move(content)) {
    setObjectName(QStringLiteral("panel"));
    setWindowTitle(QStringLiteral("Glowmere"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

void PanelWindow::toggle(QPoint point) {
    if (isVisible()) {
        closeOnRequest();
        return;
    }
    if (m_sinceClosedByFocus.isValid() && m_sinceClosedByFocus.elapsed() < reopenGuardMs) {
        m_sinceClosedByFocus.invalidate();
        return;
    }
    openAt(point);
}

void PanelWindow::openAt(QPoint point) {
    if (!m_content && m_factory) {
        m_content = m_factory(this);
        layout()->addWidget(m_content);
    }
    if (point.isNull())
        point = QCursor::pos();
    QScreen* screen = QGuiApplication::screenAt(point);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    adjustSize();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), size());
    setGeometry(placement(point, sizeHint().expandedTo(minimumSizeHint()), available));
    winId(); // the native window, so that its state can be set before it is mapped
    AppPresenceController::setSkipsTaskbar(*this, true);
    show();
    raise();
    activateWindow();
    // The panel's keys answer while the focus is in it.
    if (m_content)
        m_content->setFocus(Qt::PopupFocusReason);
    emit opened();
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
        m_sinceClosedByFocus.start();
        close();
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
