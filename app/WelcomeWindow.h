#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>

class SettingsStore;

// The welcome window: what Glowmere does, how to start it, what the heat guard does and the
// one thing it cannot prevent. Titled "Welcome to Glowmere", 460 wide, not resizable.
//
// At most one exists. show() makes it when there is none, centres it and brings it to the front;
// otherwise it brings the existing one back. "Get Started" (also Return) stores "didShowWelcome"
// true and closes the window for good, so the next show() makes a fresh one; closing it with the
// window's close button (or Escape) only hides it and leaves "didShowWelcome" as it was.
// Main thread only.
class WelcomeWindow : public QObject {
    Q_OBJECT

public:
    explicit WelcomeWindow(SettingsStore& settings, QObject* parent = nullptr);
    ~WelcomeWindow() override;

    void show();
    // The window while it exists, shown or hidden.
    QDialog* window() const { return m_window; }

private:
    void getStarted();

    SettingsStore& m_settings;
    QPointer<QDialog> m_window;
};
