/*
 * Watches window events across the whole application and, after each relevant one, looks at the
 * top-level widgets again. The signal goes out only when the answer flips, so opening a second
 * window is silent. With no running count to maintain, repeated events do no harm.
 */
#include "OnScreenViews.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

OnScreenViews::OnScreenViews(QObject* parent)
    : QObject(parent) {
    qApp->installEventFilter(this);
}

OnScreenViews::~OnScreenViews() {
    // qApp is null once the application object is gone.
    if (qApp)
        qApp->removeEventFilter(this);
}

bool OnScreenViews::isOnScreenView(const QWidget& widget) {
    // windowType() leaves out the hint flags, so a frameless, stay-on-top panel still compares
    // equal to Qt::Tool.
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
           widget.isVisible() && !widget.isMinimized();
}

bool OnScreenViews::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::WindowStateChange) &&
        watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const bool shown = std::any_of(windows.begin(), windows.end(),
                                       [](const QWidget* widget) { return isOnScreenView(*widget); });
        if (shown != m_anyShown) {
            m_anyShown = shown;
            emit anyShownChanged(shown);
        }
    }
    // The base returns false, so the event still reaches its receiver.
    return QObject::eventFilter(watched, event);
}
