#pragma once

#include "WindowPresentation.h"

#include <QMainWindow>

class ActivityView;
class AwakeController;
class History;
class OverviewView;
class SettingsStore;
class QListWidget;
class QVBoxLayout;

// The main window ("main", titled "Glowmere"): a sidebar with the two panes and the live status at its
// foot, and the selected pane beside it, made afresh each time it is shown. The pane is kept in the
// settings under "pane" and comes back at the next start. It listens to WindowSignals while it exists.
// Main thread only; everything passed in must outlive the window.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static inline const QString paneKey = QStringLiteral("pane");

    MainWindow(AwakeController& controller, History& history, SettingsStore& settings,
               QWidget* parent = nullptr);

    WindowPresentation::Pane pane() const { return m_pane; }
    // The pane shown now: an OverviewView or an ActivityView.
    QWidget* paneView() const { return m_view; }

public slots:
    void setPane(WindowPresentation::Pane pane);
    // Shows the pane whose raw value is exactly `raw`; anything else is ignored.
    void showPane(const QString& raw);

signals:
    // The settings window should open (asked through WindowSignals).
    void settingsRequested();
    void paneChanged(WindowPresentation::Pane pane);

private:
    void showView();

    AwakeController& m_controller;
    History& m_history;
    SettingsStore& m_settings;
    WindowPresentation::Pane m_pane = WindowPresentation::Pane::Overview;
    QListWidget* m_sidebarList;
    QVBoxLayout* m_detail;
    QWidget* m_view = nullptr;
};
