/*
 * Runs a callback at a fixed interval from a kernel timer. startEvery() creates the timerfd once
 * and re-arms it on later calls, and a notifier on the descriptor leads the event loop to
 * expire(), which reads the timer and calls back.
 */
#include "BootTimeTicker.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <cstdint>
#include <utility>

BootTimeTicker::BootTimeTicker() = default;

BootTimeTicker::~BootTimeTicker() {
    // The notifier has to go while its descriptor is still open.
    m_notifier.reset();
    if (m_fd >= 0)
        close(m_fd);
}

void BootTimeTicker::start(std::chrono::seconds interval, std::function<void()> onTick) {
    startEvery(interval, std::move(onTick));
}

void BootTimeTicker::startEvery(std::chrono::milliseconds interval, std::function<void()> onTick) {
    m_onTick = std::move(onTick);
    if (m_fd < 0) {
        m_fd = timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_fd < 0)
            return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(interval);
    // timespec wants less than a whole second in its nanoseconds: 1500 ms becomes 1 s and
    // 500000000 ns.
    const timespec period{static_cast<time_t>(seconds.count()),
                          static_cast<long>(std::chrono::nanoseconds(interval - seconds).count())};
    // The first tick comes one interval from now, not at once. A zero interval would disarm the
    // timer.
    const itimerspec schedule{period, period};
    if (timerfd_settime(m_fd, 0, &schedule, nullptr) != 0) {
        m_notifier.reset();
        return;
    }
    if (!m_notifier) {
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { expire(); });
    }
}

void BootTimeTicker::expire() {
    std::uint64_t expirations = 0;
    // The read yields the number of expirations since the last one and clears it: after three
    // missed intervals it gives 3, yet onTick runs once.
    if (read(m_fd, &expirations, sizeof expirations) != sizeof expirations || expirations == 0)
        return;
    if (m_onTick)
        m_onTick();
}
