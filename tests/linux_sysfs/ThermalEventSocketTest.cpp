/*
 * Checks the search for a multicast group's id in a generic netlink family reply, without opening
 * a socket. The helpers build the reply from the inside out: values become attributes, attributes
 * nest into groups, and familyReply puts the headers in front. Replies that are mistyped or
 * damaged must give nullopt.
 */
#include "ThermalEventSocket.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <linux/genetlink.h>
#include <linux/netlink.h>

namespace {

// Copies the value's memory as it lies, so T must be trivially copyable. Numbers stay in host byte
// order, as netlink expects.
template <typename T> QByteArray bytes(const T& value) {
    return QByteArray(reinterpret_cast<const char*>(&value), sizeof value);
}

// The length in the header leaves out the padding, yet the next attribute must start on a 4-byte
// boundary. A 2-byte payload gives length 6 and takes 8 bytes.
QByteArray attribute(quint16 type, const QByteArray& payload) {
    const nlattr header{static_cast<quint16>(NLA_HDRLEN + payload.size()), type};
    QByteArray out = bytes(header) + payload;
    out.append(NLA_ALIGN(out.size()) - out.size(), '\0');
    return out;
}

// The + 1 keeps the name's terminating NUL in the payload.
QByteArray group(quint16 index, const char* name, quint32 id) {
    return attribute(index, attribute(CTRL_ATTR_MCAST_GRP_NAME, QByteArray(name, qstrlen(name) + 1)) +
                                attribute(CTRL_ATTR_MCAST_GRP_ID, bytes(id)));
}

// The kernel's answer to CTRL_CMD_GETFAMILY "thermal", reduced to what matters.
QByteArray familyReply(const QByteArray& groups, quint16 messageType = GENL_ID_CTRL) {
    const QByteArray attributes = attribute(CTRL_ATTR_FAMILY_ID, bytes(quint16(0x1d))) +
                                  attribute(CTRL_ATTR_FAMILY_NAME, QByteArray("thermal", 8)) +
                                  attribute(CTRL_ATTR_MCAST_GROUPS, groups);
    nlmsghdr message{};
    message.nlmsg_len = NLMSG_LENGTH(GENL_HDRLEN) + attributes.size();
    message.nlmsg_type = messageType;
    const genlmsghdr generic{CTRL_CMD_NEWFAMILY, 2, 0};
    return bytes(message) + bytes(generic) + attributes;
}

const QByteArray thermalGroups = group(1, "sampling", 9) + group(2, "event", 10);

TEST(ThermalEventSocket, FindsTheEventGroup) {
    EXPECT_EQ(multicastGroupId(familyReply(thermalGroups), "event"), 10u);
    EXPECT_EQ(multicastGroupId(familyReply(thermalGroups), "sampling"), 9u);
}

TEST(ThermalEventSocket, NoSuchGroup) {
    EXPECT_EQ(multicastGroupId(familyReply(group(1, "sampling", 9)), "event"), std::nullopt);
}

TEST(ThermalEventSocket, RefusesAnErrorOrBrokenReply) {
    const QByteArray reply = familyReply(thermalGroups);
    EXPECT_EQ(multicastGroupId(familyReply(thermalGroups, NLMSG_ERROR), "event"), std::nullopt);
    // The header still states the full length, so this reply ends too early; the next one is
    // shorter than the 16-byte message header itself.
    EXPECT_EQ(multicastGroupId(reply.first(reply.size() - 4), "event"), std::nullopt);
    EXPECT_EQ(multicastGroupId(reply.first(8), "event"), std::nullopt);
    QByteArray overlong = reply;
    overlong[NLMSG_LENGTH(GENL_HDRLEN)] = char(0xff); // first attribute claims to run past the end
    EXPECT_EQ(multicastGroupId(overlong, "event"), std::nullopt);
}

} // namespace
