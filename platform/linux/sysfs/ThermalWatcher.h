#pragma once

#include "PowerReading.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class ThermalEventSocket;
class ThermalReader;

// Re-reads the thermal state (only that, not the batteries) whenever the kernel reports a thermal
// event and, where the kernel sends none, every few seconds while a session is guarded; it says when
// one of its readings changed the state. Otherwise the program's own tick, which reads the power
// source, keeps the state, so an idle machine is left to rest.
// `reader` is shared with the power source and must outlive the watcher. Main thread only.
class ThermalWatcher : public QObject {
    Q_OBJECT
public:
    explicit ThermalWatcher(ThermalReader& reader, QObject* parent = nullptr);

    enum class KernelEvents { Listen, Ignore };

    // Starts listening to kernel events (unless told to ignore them) and sets the interval of the
    // polling that stands in for them. Does not read at once.
    void start(std::chrono::milliseconds interval = std::chrono::seconds(5),
               KernelEvents events = KernelEvents::Listen);
    // The same, listening to `events` in place of the kernel's own (none if null).
    void start(std::chrono::milliseconds interval, std::unique_ptr<ThermalEventSocket> events);
    // Whether a session is guarded against heat, which without kernel events needs the polling.
    void setGuarding(bool guarding);
    bool polls() const { return m_timer.isActive(); }

    // Whether kernel thermal events arrive besides the polling (false before start()).
    bool listensToKernelEvents() const;

public slots:
    // One reading; emits thermalStateChanged when it changed the state.
    void poll();

signals:
    void thermalStateChanged(ThermalState state);

private:
    void eventsArrived();
    void updatePolling();

    ThermalReader& m_reader;
    bool m_guarding = false;
    bool m_started = false;
    QTimer m_timer;
    ThermalEventSocket* m_events = nullptr;
};
