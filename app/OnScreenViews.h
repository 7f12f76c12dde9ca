#pragma once

#include <QObject>

class QWidget;

// Tells whether any of the program's windows or its tray panel is on screen (shown and not
// minimised), for the engine to tick as often as what they show needs. Main thread only.
class OnScreenViews : public QObject {
    Q_OBJECT

public:
    explicit OnScreenViews(QObject* parent = nullptr);
    ~OnScreenViews() override;

    bool anyShown() const { return m_anyShown; }

    // Whether `widget` counts: a top-level window, dialog or panel on screen; not a menu or tooltip.
    static bool isOnScreenView(const QWidget& widget);

signals:
    void anyShownChanged(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_anyShown = false;
};
