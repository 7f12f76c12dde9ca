'''logind whose inhibitor locks behave as the real ones: Inhibit() hands its caller one end of a
pipe, and the lock holds until every copy of that end is closed, which the mock sees as the other
end hanging up. BlockInhibited and DelayInhibited name what the held locks block or delay, and
each change is announced with PropertiesChanged, which idle managers such as swayidle follow.
The rest is python-dbusmock's logind.
'''

import os

import dbus
from dbusmock.templates import logind
from dbusmock.templates.logind import *  # noqa: F401,F403 -- sessions, seats and the other methods
from gi.repository import GLib

MAIN_IFACE = logind.MAIN_IFACE

# What a lock may name, in the order logind lists it.
WHATS = ('shutdown', 'sleep', 'idle', 'handle-power-key', 'handle-suspend-key', 'handle-hibernate-key',
         'handle-lid-switch', 'handle-reboot-key')
PROPERTY_OF_MODE = {'block': 'BlockInhibited', 'delay': 'DelayInhibited'}


def load(mock, parameters):
    logind.load(mock, parameters)
    mock.locks = []
    mock.AddProperties(MAIN_IFACE, {'BlockInhibited': '', 'DelayInhibited': ''})


def inhibited(locks, mode):
    named = {what for lock in locks if lock[3] == mode for what in lock[0].split(':')}
    return ':'.join(what for what in WHATS if what in named)


def publish(mock, mode):
    name = PROPERTY_OF_MODE[mode]
    value = inhibited(mock.locks, mode)
    if mock.Get(MAIN_IFACE, name) != value:
        mock.UpdateProperties(MAIN_IFACE, {name: value})


@dbus.service.method(MAIN_IFACE, in_signature='ssss', out_signature='h', sender_keyword='sender')
def Inhibit(self, what, who, why, mode, sender):
    if mode not in PROPERTY_OF_MODE or not what or any(part not in WHATS for part in what.split(':')):
        raise dbus.exceptions.DBusException(f'Invalid lock {what!r} {mode!r}',
                                            name='org.freedesktop.DBus.Error.InvalidArgs')
    pid = self.connection.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                        'GetConnectionUnixProcessID', 's', [sender])
    lock = (what, who, why, mode, dbus.UInt32(os.getuid()), dbus.UInt32(pid))
    watched, handed = os.pipe()

    def dropped(fd, _condition):
        os.close(fd)
        self.locks.remove(lock)
        publish(self, mode)
        return GLib.SOURCE_REMOVE

    GLib.unix_fd_add_full(GLib.PRIORITY_DEFAULT, watched, GLib.IO_HUP | GLib.IO_ERR, dropped)
    self.locks.append(lock)
    publish(self, mode)
    reply = dbus.types.UnixFd(handed)  # its own copy, which the reply hands over
    os.close(handed)
    return reply


@dbus.service.method(MAIN_IFACE, in_signature='', out_signature='a(ssssuu)')
def ListInhibitors(self):
    return self.locks
