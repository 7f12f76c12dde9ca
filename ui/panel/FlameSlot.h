#pragma once

#include "ValueTypes.h"

#include <QWidget>

// Stands in for the animated flame until the kit's FlameView is in: the flame symbol in the colour of
// the level, scaled to the frame. Hidden from accessibility tools, as the flame is.
class FlameSlot : public QWidget {
    Q_OBJECT
public:
    FlameSlot(QSize frame, QWidget* parent = nullptr);
    void setLevel(AwakeLevel level);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AwakeLevel m_level = AwakeLevel::Off;
};
