#pragma once

#include "Typography.h"
#include "ViewTint.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

class QButtonGroup;

// Small painted controls the menu panel and the main window share. Each follows the light or dark look
// of its palette and is in the accessibility tree under the text it shows.

// A label in a text style and a tint.
class TintLabel : public QLabel {
    Q_OBJECT
public:
    TintLabel(const QFont& font, ViewTint tint, QWidget* parent = nullptr);
    void setTint(ViewTint tint);
    // Upper-cases the text as it is drawn and spaces its letters; the accessible name keeps the text.
    void setEyebrowStyle(qreal letterSpacing);

protected:
    void changeEvent(QEvent* event) override;

private:
    void applyTint();
    ViewTint m_tint;
};

// A symbol drawn by name in a tint; decoration, so it carries no accessible text.
class SymbolIcon : public QWidget {
    Q_OBJECT
public:
    SymbolIcon(const QString& name, ViewTint tint, qreal pixelSize, QSize box, QWidget* parent = nullptr);
    void setSymbol(const QString& name, ViewTint tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_name;
    ViewTint m_tint;
    qreal m_pixelSize;
};

// A thin capsule progress bar over 0 to 1 in a tint; its accessible value is the percentage.
class ThinProgressBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ThinProgressBar(qreal thickness, QWidget* parent = nullptr);
    void setFraction(double fraction);
    void setTint(ViewTint tint);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ViewTint m_tint = ViewTint::Accent;
    qreal m_thickness;
};

// A button whose look tracks hover and press; subclasses paint.
class HoverButton : public QAbstractButton {
    Q_OBJECT
public:
    using QAbstractButton::QAbstractButton;
    bool isHovered() const { return m_hovered; }

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool m_hovered = false;
};

// A duration chip: its short label, orange when it is the current length. Its fill eases out over
// 0.12 s as the pointer enters or leaves.
class ChipButton : public HoverButton {
    Q_OBJECT
public:
    ChipButton(const QString& text, const QString& tooltip, QWidget* parent = nullptr);
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void easeHover();

    bool m_selected = false;
    double m_hoverAmount = 0; // 0 resting to 1 hovered
    double m_hoverFrom = 0;
    class QVariantAnimation* m_hoverEase;
};

// The round stop button: a symbol on a faint circle.
class CircleButton : public HoverButton {
    Q_OBJECT
public:
    CircleButton(const QString& symbol, const QString& accessibleName, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {30, 30}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QString m_symbol;
};

// A borderless text button with an optional leading symbol, in a tint.
class PlainButton : public HoverButton {
    Q_OBJECT
public:
    PlainButton(const QString& text, const QString& symbol, const QFont& font, ViewTint tint,
                QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    ViewTint m_tint;
};

// A rounded push button: filled orange with white text when prominent, else a quiet fill. With a
// menu it opens the menu, and draws flat in the secondary colour.
class PillButton : public QPushButton {
    Q_OBJECT
public:
    PillButton(const QString& text, const QString& symbol, bool prominent, int minimumLabelWidth,
               QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_symbol;
    bool m_prominent;
    int m_minimumLabelWidth;
};

// A row of a symbol, a title and a switch; the whole row is one check box named by its title.
class SwitchRow : public QCheckBox {
    Q_OBJECT
public:
    SwitchRow(const QString& symbol, const QString& title, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    QString m_symbol;
};

// A switch alone, for a row whose title is a label beside it; named by that title.
class Switch : public QCheckBox {
    Q_OBJECT
public:
    explicit Switch(const QString& accessibleName, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
};

// A pop-up picker: the chosen text and a chevron on a quiet rounded fill; the list of choices
// opens as a combo box's does. Named by its row's title.
class PopupPicker : public QComboBox {
    Q_OBJECT
public:
    explicit PopupPicker(const QString& accessibleName, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A segmented picker of text choices; none or one is selected. The choices are buttons named by their
// labels, inside a group named by the picker's title.
class SegmentedPicker : public QWidget {
    Q_OBJECT
public:
    SegmentedPicker(const QString& title, const QStringList& labels, QWidget* parent = nullptr);
    void setSelected(std::optional<int> index);
    std::optional<int> selected() const;
    QAbstractButton* segment(int index) const;

signals:
    // The user picked the choice at `index`.
    void picked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<QAbstractButton*> m_segments;
};

// A thin horizontal rule in the separator colour.
class Divider : public QWidget {
    Q_OBJECT
public:
    explicit Divider(int inset = 0, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_inset;
};

// A repeating timer that runs only while `owner` is shown, and while what it refreshes is wanted
// (a countdown while a session runs): nothing ticks for a hidden window or an unchanging text.
class ShownTimer : public QObject {
    Q_OBJECT
public:
    ShownTimer(QWidget* owner, int intervalMs);
    bool isActive() const { return m_timer.isActive(); }
    void setWanted(bool wanted);

signals:
    void timeout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow();

    QWidget* m_owner;
    QTimer m_timer;
    bool m_wanted = true;
};

// A font of the kit at a pixel size with the given weight, rounded and with digits of equal width.
QFont roundedDigits(qreal pixelSize, QFont::Weight weight);

// Sets `text` on `label` unless it already shows it.
void setTextIfChanged(QLabel* label, const QString& text);
