#pragma once

#include "PanelPresentation.h"

#include <QWidget>

#include <array>

class AwakeController;
class ChipButton;
class CircleButton;
class FlameView;
class History;
class HoverButton;
class NumericText;
class PlainButton;
class ShownTimer;
class SwitchRow;
class SymbolIcon;
class ThinProgressBar;
class TintLabel;
class QLabel;

// The panel that drops down from the tray item: state and time left, heat notice, duration chips,
// readings, the screen and heat-guard switches, and rows that open the main window, open the settings
// and quit. Every action goes to the controller; opening windows and quitting are signals for the shell.
//
// Follows the controller's and the history's signals; while shown, the time left is redrawn once a
// second. Each show ticks the controller once. 312 wide. Main thread only.
class MenuPanel : public QWidget {
    Q_OBJECT
public:
    MenuPanel(AwakeController& controller, History& history, QWidget* parent = nullptr);

    // As high as its texts need at its fixed width, wrapped lines included.
    QSize sizeHint() const override;

    // Where the screen cannot sleep while the computer is kept awake, the screen switch is off and
    // says so.
    void setScreenSleepsApart(bool apart);

signals:
    void openMainWindowRequested();
    void openSettingsRequested();
    void quitRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildHeatNotice();
    QWidget* buildDurationSection();
    QWidget* buildReadings();
    QWidget* buildSwitches();
    QWidget* buildMenuRows();

    void refresh();
    void refreshClock();
    void refreshTotal();
    void runRow(PanelPresentation::MenuRow::Action action);

    AwakeController& m_controller;
    History& m_history;

    FlameView* m_flame = nullptr;
    TintLabel* m_eyebrow = nullptr;
    NumericText* m_bigLine = nullptr;
    TintLabel* m_detail = nullptr;
    CircleButton* m_stop = nullptr;
    ThinProgressBar* m_progress = nullptr;
    QWidget* m_progressGap = nullptr;
    QWidget* m_notice = nullptr;
    SymbolIcon* m_noticeSymbol = nullptr;
    QLabel* m_noticeText = nullptr;
    ViewTint m_noticeTint = ViewTint::Orange;
    TintLabel* m_durationCaption = nullptr;
    PlainButton* m_extend = nullptr;
    std::array<ChipButton*, 6> m_chips{};
    struct ReadingView {
        SymbolIcon* symbol;
        QLabel* value;
        QLabel* label;
    };
    std::array<ReadingView, 3> m_readings{};
    SwitchRow* m_keepScreenOn = nullptr;
    SwitchRow* m_heatGuard = nullptr;
    class MenuRowButton* m_openRow = nullptr;
    ShownTimer* m_clock = nullptr;
};
