/*
 * Implements the fakes that keep books: power assertions by id, followers of processes by handle,
 * and the current full-screen window. A test changes the state directly, and the fakes call the
 * registered callbacks from within that same call, so a callback may re-enter the fake.
 */
#include "Fakes.h"

#include <algorithm>

std::optional<PowerAssertions::Id> RecordingAssertions::create(Kind kind, const QString& name) {
    // A refused create leaves no trace: no call, no name and no id used up.
    if (refuse)
        return std::nullopt;
    const Id id = m_next++;
    calls.push_back({Call::What::Create, kind, id});
    names << name;
    m_held.emplace_back(id, kind);
    return id;
}

void RecordingAssertions::release(Id id) {
    const auto found = std::find_if(m_held.begin(), m_held.end(), [id](const auto& entry) { return entry.first == id; });
    // An id that is not held is still recorded, with Display as its kind.
    const Kind kind = found != m_held.end() ? found->second : Kind::Display;
    calls.push_back({Call::What::Release, kind, id});
    if (found != m_held.end())
        m_held.erase(found);
}

bool RecordingAssertions::held(Kind kind) const {
    return std::any_of(m_held.begin(), m_held.end(), [kind](const auto& entry) { return entry.second == kind; });
}

ProcessWatch::Process FakeProcessWatch::launch(qint64 pid, const QString& name) {
    // The counter makes identities differ: pid 7 launched twice gives "launch 1", then "launch 2".
    Process process{pid, name, QStringLiteral("launch %1").arg(++m_launches)};
    m_running << process;
    return process;
}

void FakeProcessWatch::end(qint64 pid) {
    // Removed before the callbacks run, so a callback asking running() no longer sees the process.
    m_running.removeIf([pid](const Process& process) { return process.pid == pid; });
    // Handles are collected first, because a callback may drop or add followers and so change the
    // map.
    std::vector<Handle> ended;
    for (const auto& [handle, follower] : m_followers) {
        if (follower.pid == pid)
            ended.push_back(handle);
    }
    for (const Handle handle : ended) {
        const auto found = m_followers.find(handle);
        if (found == m_followers.end())
            continue; // dropped by an earlier callback
        // Copied out and erased before the call, so the callback may drop its own handle without
        // destroying the function being run.
        const std::function<void(Handle)> onEnd = found->second.onEnd;
        m_followers.erase(found);
        onEnd(handle);
    }
}

ProcessWatch::FollowResult FakeProcessWatch::follow(qint64 pid, const QString& identity,
                                                    std::function<void(Handle)> onEnd) {
    if (std::find(m_foreign.begin(), m_foreign.end(), pid) != m_foreign.end())
        return QStringLiteral("process %1 belongs to another user").arg(pid);
    const auto found = std::find_if(m_running.begin(), m_running.end(), [&](const Process& process) {
        // An empty identity accepts whichever process has the pid. A given one rejects a later
        // process that reuses the id.
        return process.pid == pid && (identity.isEmpty() || process.identity == identity);
    });
    if (found == m_running.end())
        return QStringLiteral("no process %1 is running").arg(pid);
    const Handle handle = m_nextHandle++;
    m_followers[handle] = {pid, std::move(onEnd)};
    return Followed{handle, *found};
}

QList<ProcessWatch::Process> FakeProcessWatch::running(const QStringList& names) {
    QList<Process> matching;
    for (const Process& process : m_running) {
        if (names.contains(process.name))
            matching << process;
    }
    return matching;
}

void FakeFullScreenWatch::show(const std::optional<Window>& window) {
    // Showing the same window again calls nobody back.
    if (window == m_window)
        return;
    m_window = window;
    if (m_onChange)
        m_onChange(m_window);
}
