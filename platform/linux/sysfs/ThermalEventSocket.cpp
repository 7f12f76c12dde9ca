/*
 * Joins the kernel's multicast group for thermal events and turns the arrival of datagrams into a
 * Qt signal. The group's id is not fixed, so joinEventGroup first asks the generic netlink
 * controller for the family, and multicastGroupId digs the id out of the nested attributes of the
 * reply. The socket is then watched by a QSocketNotifier, which calls drain. When a step of
 * joining fails, the descriptor is closed and -1 leaves the object closed and silent.
 */
#include "ThermalEventSocket.h"

#include <QSocketNotifier>

#include <linux/genetlink.h>
#include <linux/netlink.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr char familyName[] = "thermal";
constexpr char eventGroup[] = "event";
constexpr int replyTimeoutMs = 500;

// Copies the header out, since the bytes in a view need not be aligned for it; too few bytes give
// nothing, which also ends forEachAttribute's loop.
template <typename Header> std::optional<Header> readAs(QByteArrayView data) {
    if (data.size() < qsizetype(sizeof(Header)))
        return std::nullopt;
    Header value;
    std::memcpy(&value, data.data(), sizeof value);
    return value;
}

// Calls visit(type, payload) for each well-formed netlink attribute in `data`.
template <typename Visit> void forEachAttribute(QByteArrayView data, Visit visit) {
    while (const std::optional<nlattr> attr = readAs<nlattr>(data)) {
        // A length of 0 would keep the loop from advancing; one beyond the data would read past
        // it.
        if (attr->nla_len < NLA_HDRLEN || attr->nla_len > data.size())
            return;
        visit(attr->nla_type & NLA_TYPE_MASK, data.sliced(NLA_HDRLEN, attr->nla_len - NLA_HDRLEN));
        // The padding after the last attribute may be absent: with nla_len 10 and 10 bytes left,
        // the aligned 12 is cut to 10.
        data = data.sliced(std::min<qsizetype>(NLA_ALIGN(attr->nla_len), data.size()));
    }
}

bool sendFamilyRequest(int fd) {
    struct {
        nlmsghdr message;
        genlmsghdr generic;
        nlattr name;
        std::array<char, NLA_ALIGN(sizeof familyName)> value;
    } request{};
    request.message.nlmsg_len = sizeof request;
    request.message.nlmsg_type = GENL_ID_CTRL;
    request.message.nlmsg_flags = NLM_F_REQUEST;
    request.message.nlmsg_seq = 1;
    request.generic.cmd = CTRL_CMD_GETFAMILY;
    request.generic.version = 1;
    request.name.nla_len = NLA_HDRLEN + sizeof familyName;
    request.name.nla_type = CTRL_ATTR_FAMILY_NAME;
    std::memcpy(request.value.data(), familyName, sizeof familyName);
    // The bytes go out as they lie in memory, so the struct may hold no padding: 16 + 4 + 4 + 8 =
    // 32.
    static_assert(sizeof request == NLMSG_LENGTH(GENL_HDRLEN) + NLA_HDRLEN + NLA_ALIGN(sizeof familyName));
    return send(fd, &request, sizeof request, 0) == ssize_t(sizeof request);
}

std::optional<quint32> joinEventGroup(int fd) {
    sockaddr_nl local{};
    local.nl_family = AF_NETLINK;
    if (bind(fd, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 || !sendFamilyRequest(fd))
        return std::nullopt;
    pollfd ready{fd, POLLIN, 0};
    // Blocks the caller for about replyTimeoutMs at most; without a reply the events are given up.
    if (poll(&ready, 1, replyTimeoutMs) != 1)
        return std::nullopt;
    std::array<char, 8192> reply;
    const ssize_t size = recv(fd, reply.data(), reply.size(), 0);
    if (size <= 0)
        return std::nullopt;
    const std::optional<quint32> group = multicastGroupId(QByteArrayView(reply.data(), size), eventGroup);
    // Joined only after the reply was received, so no event can be taken for it.
    if (!group || setsockopt(fd, SOL_NETLINK, NETLINK_ADD_MEMBERSHIP, &*group, sizeof *group) != 0)
        return std::nullopt;
    return group;
}

// A socket in the kernel's thermal event group, or -1.
int openKernelEvents() {
    const int fd = socket(AF_NETLINK, SOCK_RAW | SOCK_NONBLOCK | SOCK_CLOEXEC, NETLINK_GENERIC);
    if (fd >= 0 && !joinEventGroup(fd)) {
        close(fd);
        return -1;
    }
    return fd;
}

} // namespace

std::optional<quint32> multicastGroupId(QByteArrayView reply, QByteArrayView group) {
    const std::optional<nlmsghdr> message = readAs<nlmsghdr>(reply);
    if (!message || message->nlmsg_type != GENL_ID_CTRL || message->nlmsg_len > reply.size() ||
        message->nlmsg_len < NLMSG_LENGTH(GENL_HDRLEN))
        return std::nullopt;
    std::optional<quint32> id;
    const QByteArrayView attributes =
        reply.sliced(NLMSG_LENGTH(GENL_HDRLEN), message->nlmsg_len - NLMSG_LENGTH(GENL_HDRLEN));
    forEachAttribute(attributes, [&](int type, QByteArrayView groups) {
        if (type != CTRL_ATTR_MCAST_GROUPS)
            return;
        forEachAttribute(groups, [&](int, QByteArrayView entry) {
            // Name and id may come in either order, so they are compared after the whole entry was
            // walked.
            QByteArrayView name;
            std::optional<quint32> entryId;
            forEachAttribute(entry, [&](int field, QByteArrayView value) {
                if (field == CTRL_ATTR_MCAST_GRP_NAME)
                    name = value.chopped(value.endsWith('\0') ? 1 : 0);
                else if (field == CTRL_ATTR_MCAST_GRP_ID)
                    entryId = readAs<quint32>(value);
            });
            if (name == group && entryId)
                id = entryId;
        });
    });
    return id;
}

ThermalEventSocket::ThermalEventSocket(QObject* parent)
    : ThermalEventSocket(openKernelEvents(), parent) {}

ThermalEventSocket::ThermalEventSocket(int fd, QObject* parent)
    : QObject(parent)
    , m_fd(fd) {
    if (m_fd < 0)
        return;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &ThermalEventSocket::drain);
}

ThermalEventSocket::~ThermalEventSocket() {
    // The notifier has to stop watching the descriptor before it is closed.
    m_notifier.reset();
    if (m_fd >= 0)
        close(m_fd);
}

void ThermalEventSocket::drain() {
    std::array<char, 8192> buffer;
    // Ends when the non-blocking socket has nothing left; on a blocking one it would hang the
    // event loop.
    while (recv(m_fd, buffer.data(), buffer.size(), 0) > 0) {
    }
    emit eventsArrived();
}
