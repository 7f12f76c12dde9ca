#pragma once

#include "ValueTypes.h"

#include <QWidget>

class FlameView;
class QLabel;

// The confirmation panel's window: the flame, the title and the detail line in a column, on a
// rounded HUD background. A top-level window that takes neither focus nor clicks.
class ToggleHudPanel : public QWidget {
    Q_OBJECT

public:
    explicit ToggleHudPanel(bool translucent);

    void setContent(bool on, const QString& detail, AwakeLevel level);

    QString title() const;
    QString detail() const;
    FlameView* flame() const { return m_flame; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyColours();
    void fitTitle();

    bool m_translucent;
    FlameView* m_flame;
    QLabel* m_title;
    QLabel* m_detail;
};
