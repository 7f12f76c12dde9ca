'''A desktop portal that takes every question and answers none until told.

Properties.Get on the portal object is held; Answer() on the test interface answers every held
question (GlobalShortcuts version 1) and returns how many there were.
'''

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib


class Portal(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, '/org/freedesktop/portal/desktop')
        self.held = []

    @dbus.service.method('org.freedesktop.DBus.Properties', in_signature='ss', out_signature='v',
                         async_callbacks=('reply', 'error'))
    def Get(self, _interface, _name, reply, error):
        self.held.append(reply)

    @dbus.service.method('org.glowmere.test.Portal', out_signature='u')
    def Answer(self):
        held, self.held = self.held, []
        for reply in held:
            reply(dbus.UInt32(1, variant_level=1))
        return len(held)


DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = dbus.service.BusName('org.freedesktop.portal.Desktop', bus)
portal = Portal(bus)
GLib.MainLoop().run()
