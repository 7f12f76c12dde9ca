#pragma once

#include <QWidget>

class QVBoxLayout;

// The rounded panel of the main window: `content` inset by `padding` on all sides, stretched to the
// full width (and to the full height when its size policy expands vertically, else kept at the top), on a
// continuous-cornered rectangle (radius 16) in the window's secondary background with a thin separator border
// inside it. Holds no state beyond its content. Main thread only.
class Card : public QWidget {
    Q_OBJECT

public:
    // Callers pad statistic tiles by 16, reading cards, the temperature card and save rows by 18, and
    // a table that reaches the card's edges by 0. The card takes ownership of `content`.
    explicit Card(int padding, QWidget* content = nullptr, QWidget* parent = nullptr);

    int padding() const { return m_padding; }
    QWidget* content() const { return m_content; }
    // Replaces (and deletes) the current content.
    void setContent(QWidget* content);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int m_padding;
    QVBoxLayout* m_layout;
    QWidget* m_content = nullptr;
};
