/*
 * Decides when the shared ThermalReader takes a reading: on kernel events if the socket is open,
 * else on a timer while guarding. start and setGuarding may come in either order, since both end
 * in updatePolling, which weighs the conditions anew.
 */
#include "ThermalWatcher.h"

#include "ThermalEventSocket.h"
#include "ThermalReader.h"

ThermalWatcher::ThermalWatcher(ThermalReader& reader, QObject* parent)
    : QObject(parent)
    , m_reader(reader) {
    connect(&m_timer, &QTimer::timeout, this, &ThermalWatcher::poll);
}

void ThermalWatcher::start(std::chrono::milliseconds interval, KernelEvents events) {
    // A socket from an earlier start is kept, so no second one is opened.
    const bool listen = !m_events && events == KernelEvents::Listen;
    start(interval, listen ? std::make_unique<ThermalEventSocket>() : nullptr);
}

void ThermalWatcher::start(std::chrono::milliseconds interval, std::unique_ptr<ThermalEventSocket> events) {
    m_timer.setInterval(interval);
    m_started = true;
    if (events && !m_events) {
        // Ownership passes from the unique_ptr to the Qt parent.
        m_events = events.release();
        m_events->setParent(this);
        connect(m_events, &ThermalEventSocket::eventsArrived, this, &ThermalWatcher::eventsArrived);
    }
    updatePolling();
}

void ThermalWatcher::setGuarding(bool guarding) {
    m_guarding = guarding;
    updatePolling();
}

void ThermalWatcher::updatePolling() {
    const bool wanted = m_started && m_guarding && !listensToKernelEvents();
    // Starting an active timer would restart its interval, so repeated calls could keep postponing
    // the reading.
    if (wanted && !m_timer.isActive())
        m_timer.start();
    else if (!wanted)
        m_timer.stop();
}

void ThermalWatcher::eventsArrived() {
    // A zone may have come, gone or had its trip points changed.
    m_reader.forgetTrips();
    poll();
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
