'''Cookie inhibitors as the desktop's session services hand them out.

Inhibit hands out a new cookie (1, 2, ... from every start) and remembers the call's
arguments; uninhibiting a cookie forgets it, and an unknown cookie is an error. Held() on
the test interface lists the arguments of every inhibitor still held, joined by "|".
With the parameter "refuse" true, every Inhibit call is answered with an error.
'''

TEST_IFACE = 'org.glowmere.test.Inhibitors'


REFUSE = ('raise dbus.exceptions.DBusException(\n'
          '    "not now", name="org.freedesktop.DBus.Error.AccessDenied")')
GRANT = ('ret = self.next_cookie\n'
         'self.next_cookie += 1\n'
         'self.held[ret] = "|".join(str(a) for a in args)')


def add_cookie_inhibitors(mock, parameters, interface, inhibit_signature, uninhibit_method):
    mock.next_cookie = 1
    mock.held = {}
    refuse = (parameters or {}).get('refuse', False)
    mock.AddMethods(interface, [
        ('Inhibit', inhibit_signature, 'u', REFUSE if refuse else GRANT),
        (uninhibit_method, 'u', '',
         'if args[0] not in self.held:\n'
         '    raise dbus.exceptions.DBusException(\n'
         '        "unknown cookie", name="org.freedesktop.DBus.Error.InvalidArgs")\n'
         'del self.held[args[0]]'),
    ])
    mock.AddMethod(TEST_IFACE, 'Held', '', 'as', 'ret = list(self.held.values())')
