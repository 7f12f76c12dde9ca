#pragma once

#include "Ports.h"

#include <chrono>
#include <functional>
#include <memory>

class QSocketNotifier;

// A Ticker on CLOCK_BOOTTIME (a timerfd read on the Qt event loop). That clock keeps running
// through suspend, so a tick that fell due while the machine slept comes right at resume, once,
// however many intervals were missed. Main thread only; ticks need a running event loop.
class BootTimeTicker : public Ticker {
public:
    BootTimeTicker();
    ~BootTimeTicker() override;
    BootTimeTicker(const BootTimeTicker&) = delete;
    BootTimeTicker& operator=(const BootTimeTicker&) = delete;

    void start(std::chrono::seconds interval, std::function<void()> onTick) override;

    // Calls onTick every `interval` (positive) from now on, replacing any earlier start.
    void startEvery(std::chrono::milliseconds interval, std::function<void()> onTick);

    // False until started, and when the kernel refused the timer.
    bool isRunning() const { return m_notifier != nullptr; }

private:
    void expire();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::function<void()> m_onTick;
};
