/*
 * Raises a window's minimum height to what its layout needs at the current width, through an event
 * filter that runs on show, resize and layout requests. The filter object is a child of the window
 * and is deleted with it.
 */
#include "WrappedHeight.h"

#include <QEvent>
#include <QWidget>

namespace {

class WrappedHeight : public QObject {
public:
    explicit WrappedHeight(QWidget* window)
        : QObject(window)
        , m_window(window) {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest ||
            event->type() == QEvent::Resize) {
            const int needed = m_window->heightForWidth(m_window->width());
            // heightForWidth gives -1 when the height doesn't depend on the width; such a result
            // leaves the minimum alone.
            if (needed > 0 && needed != m_window->minimumHeight())
                m_window->setMinimumHeight(needed);
        }
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

void keepWrappedHeight(QWidget* window) {
    new WrappedHeight(window);
}
