#pragma once

#include <QWidget>

#include <optional>

class QVariantAnimation;

// The temperature on a 20 to 50 °C scale: a track shading from teal through orange to red at the
// given thresholds, notches at `hot` and `critical`, and a white knob at the temperature (none
// without one) that springs to a new temperature. Hidden from assistive technology: the reading
// card states the temperature in text. The knob may stand at either end of the track, so the track
// is inset by half the knob on each side. Main thread only.
class TemperatureBar : public QWidget {
    Q_OBJECT

public:
    TemperatureBar(std::optional<double> tempC, double cool, double hot, double critical,
                   QWidget* parent = nullptr);

    void setTemperature(std::optional<double> tempC);
    void setThresholds(double cool, double hot, double critical);

    std::optional<double> temperature() const { return m_tempC; }
    // The knob's centre along the track as drawn now (during a spring, between the two places).
    std::optional<double> knobX() const;
    QRectF trackRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::optional<double> drawnTemperature() const;

    std::optional<double> m_tempC;
    double m_cool;
    double m_hot;
    double m_critical;
    // The knob's temperature as drawn: springs from `m_from` towards m_tempC.
    double m_from = 0;
    double m_progress = 1;
    QVariantAnimation* m_spring;
};
