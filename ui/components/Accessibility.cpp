/*
 * Marks a widget with a dynamic property and answers Qt's requests for marked widgets with an
 * interface that reports them invisible, unfocusable and without text. hide() sets the mark before
 * it looks for an existing interface, because the factory reads the mark through isHidden()
 * whenever Qt asks it for one.
 */
#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace Accessibility {

namespace {

constexpr char hiddenProperty[] = "glowmereAccessibilityHidden";

class HiddenWidget : public QAccessibleWidget {
public:
    explicit HiddenWidget(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::NoRole) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        state.focusable = false;
        return state;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface* hiddenFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    // Null passes the request on to Qt's other factories, so unmarked widgets keep their usual
    // interface.
    return widget && isHidden(widget) ? new HiddenWidget(widget) : nullptr;
}

} // namespace

void hide(QWidget* widget) {
    // The static's initialiser runs on the first call alone, so the factory is installed once
    // however many widgets are hidden.
    static const bool installed = [] {
        QAccessible::installFactory(hiddenFactory);
        return true;
    }();
    Q_UNUSED(installed);
    widget->setProperty(hiddenProperty, true);
    // An interface made before the widget was marked (while a screen reader listens) is dropped, so
    // that the next query makes the hidden one.
    if (QAccessible::isActive()) {
        QAccessibleInterface* existing = QAccessible::queryAccessibleInterface(widget);
        if (existing && !dynamic_cast<HiddenWidget*>(existing))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(existing));
    }
}

bool isHidden(const QWidget* widget) {
    return widget->property(hiddenProperty).toBool();
}

} // namespace Accessibility
