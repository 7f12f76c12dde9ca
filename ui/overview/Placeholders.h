#pragma once

#include "History.h"
#include "ViewTint.h"

#include <QLabel>
#include <QWidget>

class QVBoxLayout;

// Plain stand-ins for the shared cards, used until the components are in.

// A card surface around a column of content, `padding` inside its edge.
class CardFrame : public QWidget {
    Q_OBJECT
public:
    explicit CardFrame(int padding, QWidget* parent = nullptr);
    QVBoxLayout* content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* m_content;
};

// A figure with its caption and symbol on a card.
class StatTileSlot : public CardFrame {
    Q_OBJECT
public:
    explicit StatTileSlot(QWidget* parent = nullptr);
    void setTile(const QString& value, const QString& label, const QString& symbol, ViewTint tint);

private:
    class SymbolIcon* m_symbol;
    class NumericText* m_value;
    QLabel* m_label;
};

// A heat save described in a card.
class SaveRowSlot : public CardFrame {
    Q_OBJECT
public:
    SaveRowSlot(const History::Save& save, bool emphasized, QWidget* parent = nullptr);
};

// The temperature card: its heading and the number of readings in its window.
class TemperatureCardSlot : public CardFrame {
    Q_OBJECT
public:
    TemperatureCardSlot(History& history, double hours, QWidget* parent = nullptr);
    void setHours(double hours);
    void refresh();

private:
    History& m_history;
    double m_hours;
    QLabel* m_window;
    QLabel* m_body;
};
