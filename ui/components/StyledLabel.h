#pragma once

#include "Theme.h"
#include "Typography.h"

#include <QLabel>

// A label in a text style and a colour role that follows the light or dark appearance. With
// setOneLine(true) it keeps to one line and cuts a text too long for its width with an ellipsis; the
// accessible name stays the whole text. Main thread only.
class StyledLabel : public QLabel {
    Q_OBJECT

public:
    StyledLabel(const QString& text, const QFont& font, ColorRole role, QWidget* parent = nullptr);
    StyledLabel(const QString& text, TextStyle style, ColorRole role, QWidget* parent = nullptr);

    void setRole(ColorRole role);
    ColorRole role() const { return m_role; }
    // The colour at `opacity` (0 to 1); full by default.
    void setOpacity(qreal opacity);
    void setOneLine(bool oneLine);

    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyColour();

    ColorRole m_role;
    qreal m_opacity = 1.0;
    bool m_oneLine = false;
};
