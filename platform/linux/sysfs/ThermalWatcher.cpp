#include "ThermalWatcher.h"

#include "ThermalEventSocket.h"
#include "ThermalReader.h"

ThermalWatcher::ThermalWatcher(ThermalReader& reader, QObject* parent)
    : QObject(parent)
    , m_reader(reader) {
    connect(&m_timer, &QTimer::timeout, this, &ThermalWatcher::poll);
}

void ThermalWatcher::start(std::chrono::milliseconds interval) {
    m_timer.start(interval);
    if (!m_events) {
        m_events = new ThermalEventSocket(this);
        connect(m_events, &ThermalEventSocket::eventsArrived, this, &ThermalWatcher::poll);
    }
}

bool ThermalWatcher::listensToKernelEvents() const {
    return m_events && m_events->isOpen();
}

void ThermalWatcher::poll() {
    const ThermalState before = m_reader.state();
    const ThermalState after = m_reader.update();
    if (after != before)
        emit thermalStateChanged(after);
}
