#pragma once

#include <QMenu>

#include <functional>

class AwakeController;
class QMainWindow;

// The "Session" menu over the controller: the items of sessionItems(), kept enabled and checked as
// the controller changes, so that their keys work exactly while the item is enabled.
class SessionMenu : public QMenu {
    Q_OBJECT

public:
    explicit SessionMenu(AwakeController& controller, QWidget* parent = nullptr);

private:
    void update();

    AwakeController& m_controller;
};

// What the application menus ask of the program.
struct AppMenuActions {
    std::function<void()> openSettings;
    std::function<void()> quit;
    std::function<void()> showWelcome;
};

// Gives `window` its menu bar: "Glowmere" (Settings… Ctrl+, and Quit Glowmere Ctrl+Q), "Session",
// and "Help" with "How Glowmere Works".
void installAppMenus(QMainWindow& window, AwakeController& controller, const AppMenuActions& actions);
