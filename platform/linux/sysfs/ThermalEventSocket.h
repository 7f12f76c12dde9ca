#pragma once

#include <QByteArrayView>
#include <QObject>

#include <memory>
#include <optional>

class QSocketNotifier;

// Listens to the kernel's thermal events (generic netlink family "thermal", multicast group
// "event": trips crossed, cooling devices changed, ...) on the Qt event loop. Where the kernel
// lacks the family or refuses the membership, isOpen() is false and nothing is ever emitted.
class ThermalEventSocket : public QObject {
    Q_OBJECT
public:
    // Joins the kernel's event group.
    explicit ThermalEventSocket(QObject* parent = nullptr);
    // Listens on `fd`, a non-blocking datagram socket that already receives the events (a stand-in
    // for the kernel's, say), and closes it when done; -1 for none.
    explicit ThermalEventSocket(int fd, QObject* parent = nullptr);
    ~ThermalEventSocket() override;

    bool isOpen() const { return m_fd >= 0; }

signals:
    // Once per burst of events; the events themselves are discarded.
    void eventsArrived();

private:
    void drain();

    int m_fd = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

// The id of the multicast group `group` in a generic netlink CTRL_CMD_GETFAMILY reply, or nothing.
std::optional<quint32> multicastGroupId(QByteArrayView reply, QByteArrayView group);
