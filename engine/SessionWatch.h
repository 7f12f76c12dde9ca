#pragma once

#include <QString>

// What a session without end time waits for: a process that keeps the computer awake while it runs.
struct SessionWatch {
    enum class Kind {
        Process, // asked for by pid, or the command of `glowmere run`
        App,     // a running app from the user's list
    };

    Kind kind = Kind::Process;
    QString name; // the process's command name, "make", "firefox"
    qint64 pid = 0;

    bool operator==(const SessionWatch&) const = default;
};
