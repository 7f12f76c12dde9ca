#pragma once

#include <QString>

// What a session without end time waits for: a process that keeps the computer awake while it
// runs, or a window while it is full screen.
struct SessionWatch {
    enum class Kind {
        Process,    // asked for by pid, or the command of `glowmere run`
        App,        // a running app from the user's list
        FullScreen, // the active window, while it is full screen
    };

    Kind kind = Kind::Process;
    QString name;    // the process's command name, "make", "firefox"; a window's class, "firefox"
    qint64 pid = 0;  // none for a window
    QString title{}; // a window's title

    bool operator==(const SessionWatch&) const = default;
};
