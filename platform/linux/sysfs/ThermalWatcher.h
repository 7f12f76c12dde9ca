#pragma once

#include "PowerReading.h"

#include <QObject>
#include <QTimer>

#include <chrono>

class ThermalEventSocket;
class ThermalReader;

// Re-reads the thermal state (only that, not the batteries) every few seconds and whenever the
// kernel reports a thermal event, and says when one of its readings changed the state.
// `reader` is shared with the power source and must outlive the watcher. Main thread only.
class ThermalWatcher : public QObject {
    Q_OBJECT
public:
    explicit ThermalWatcher(ThermalReader& reader, QObject* parent = nullptr);

    // Starts polling every `interval` and listening to kernel events. Does not read at once.
    void start(std::chrono::milliseconds interval = std::chrono::seconds(5));

    // Whether kernel thermal events arrive besides the polling (false before start()).
    bool listensToKernelEvents() const;

public slots:
    // One reading; emits thermalStateChanged when it changed the state.
    void poll();

signals:
    void thermalStateChanged(ThermalState state);

private:
    ThermalReader& m_reader;
    QTimer m_timer;
    ThermalEventSocket* m_events = nullptr;
};
