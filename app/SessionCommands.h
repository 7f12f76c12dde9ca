#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

class AwakeController;

// The "Session" menu: starting a session of each length, adding an hour, stopping, and the two
// main settings as check items. Rebuilt from the controller whenever its state changes.
struct SessionItem {
    enum class Action { Start, AddHour, Stop, KeepScreenOn, HeatGuard, Separator };

    Action action;
    QString title;
    QKeySequence shortcut;
    double hours = 0; // Start only
    bool enabled = true;
    bool checkable = false;
    bool checked = false;
};

std::vector<SessionItem> sessionItems(const AwakeController& controller);

// Runs `item` through the controller's operations and setters. Main thread only.
void runSessionItem(const SessionItem& item, AwakeController& controller);
