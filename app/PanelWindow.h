#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class SurfacePresenter;

// The window the tray item drops its panel in: frameless, above other windows, outside the
// taskbar and pager, placed next to the point the tray host gave and kept on that screen. Where
// the Wayland compositor offers a layer shell it is a layer surface (SurfacePresenter), at the
// output's top right corner when the host gives no usable point, and closes on a click elsewhere.
// As an X11 window inside a Wayland session (XWayland) it bypasses the window manager, since a
// compositor places and tiles managed windows as it likes; there it is never in a task list at
// all. It closes on Escape and, as an ordinary X11 window, as soon as it loses focus. The content
// is built on first open and kept, so later opens only show it again. Main thread only.
class PanelWindow : public QWidget {
    Q_OBJECT

public:
    using ContentFactory = std::function<QWidget*(QWidget* parent)>;

    explicit PanelWindow(ContentFactory content, QWidget* parent = nullptr);
    ~PanelWindow() override;

    // Replaces what the next first open builds; content already built stays.
    void setContentFactory(ContentFactory content) { m_factory = std::move(content); }

    // Opens the panel at `point` (screen coordinates; one that is no place on the screen, see
    // usableHostPoint: as pointWithoutHost says), or closes it
    // when it is open, as answerToActivate says.
    void toggle(QPoint point);
    void openAt(QPoint point);

    enum class ActivateAnswer { Open, Close, Ignore };

    // What an Activate from the tray host does, given whether the panel is open and how long ago
    // (in ms, if ever) it was opened or closed by losing the focus. Both guards keep one click one
    // gesture: a click on the item that has just taken the focus away and closed the panel does not
    // open it again, and a host that activates on a double click may send the Activate twice for
    // it (the AppIndicator extension of GNOME Shell does, on the first activation of an item), which
    // must not close the panel it has just opened.
    static ActivateAnswer answerToActivate(bool open, std::optional<qint64> sinceOpenedMs,
                                           std::optional<qint64> sinceClosedByFocusMs);

    // The point the tray host gave, where it can be a place on the screen: on one of `screens`, and
    // not a point within an icon's size of the origin, which is what a host that gives the click's
    // place inside the icon sends (waybar does). Null points are none.
    static std::optional<QPoint> usableHostPoint(QPoint point, const QList<QRect>& screens);

    // Where the panel opens when the tray host gives no usable point: at the pointer, where the program
    // can know it (X11); in a Wayland session, which tells no program where the pointer is, at the
    // top right of the screen's usable area, where trays usually are.
    static QPoint pointWithoutHost(bool waylandSession, QPoint pointer, QRect available);

    // Where the panel of `size` goes for `point` on a screen whose usable area is `available`:
    // below and centred on the point when the point is in the upper half, above it otherwise,
    // then moved inside the area.
    static QRect placement(QPoint point, QSize size, QRect available);

    QWidget* content() const { return m_content; }

signals:
    void opened();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void closeOnRequest();

    ContentFactory m_factory;
    QPointer<QWidget> m_content;
    QElapsedTimer m_sinceOpened;
    QElapsedTimer m_sinceClosedByFocus;
    std::unique_ptr<SurfacePresenter> m_presenter;
    bool m_closesOnFocusLoss;
    bool m_refocused = false;
};
