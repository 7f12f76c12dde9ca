#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Every view a person reads, in the states people meet, for the screenshot program and for the
// tests that read all texts at once. Each scene runs on fake ports at Friday 2025-03-14, 9:30,
// with the English (US) locale; its view is shown offscreen and laid out at the size it opens at
// (a scrolling pane at its whole height) before `visit` sees it, and lives only during the call.
namespace ViewScenes {

using Visitor = std::function<void(const QString& name, QWidget& view)>;

// The groups, in order: "panel", "overview", "activity", "main_window", "settings", "commands",
// "welcome", "hud".
QStringList groups();

// Visits every scene of `group`, each under a name such as "panel-idle".
void visit(const QString& group, const Visitor& visitor);

} // namespace ViewScenes
