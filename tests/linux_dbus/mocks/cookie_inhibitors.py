'''Cookie inhibitors as the desktop's session services hand them out.

Inhibit hands out a new cookie (1, 2, ... from every start) and remembers the call's
arguments; uninhibiting a cookie forgets it, and an unknown cookie is an error. Held() on
the test interface lists the arguments of every inhibitor still held, joined by "|".
The parameter "inhibit" sets how Inhibit answers: "grant" (the default), "refuse" (an
error), "refuseFirst" (an error the first time only, as a service still starting up), or
"slow" (a grant, but only after "delay" seconds, 3 by default, as a stuck service would; the
mock answers nothing else meanwhile). With "exportAfter" (seconds), Inhibit and the uninhibit
method appear only that long after the mock has taken its name, as with a service that claims
its name before it exports its object; calls before then fail with UnknownMethod.
'''

from gi.repository import GLib

TEST_IFACE = 'org.glowmere.test.Inhibitors'


GRANT = ('ret = self.next_cookie\n'
         'self.next_cookie += 1\n'
         'self.held[ret] = "|".join(str(a) for a in args)')
REFUSE = ('raise dbus.exceptions.DBusException(\n'
          '    "not now", name="org.freedesktop.DBus.Error.AccessDenied")')
INHIBIT = {
    'grant': GRANT,
    'refuse': REFUSE,
    'refuseFirst': ('if not self.refused_once:\n'
                    '    self.refused_once = True\n'
                    '    ' + REFUSE.replace('\n', '\n    ') + '\n' + GRANT),
    'slow': 'time.sleep(self.answer_delay)\n' + GRANT,
}


def add_cookie_inhibitors(mock, parameters, interface, inhibit_signature, uninhibit_method):
    mock.next_cookie = 1
    mock.held = {}
    mock.refused_once = False
    parameters = parameters or {}
    mock.answer_delay = parameters.get('delay', 3)
    inhibit = INHIBIT[parameters.get('inhibit', 'grant')]
    methods = [
        ('Inhibit', inhibit_signature, 'u', inhibit),
        (uninhibit_method, 'u', '',
         'if args[0] not in self.held:\n'
         '    raise dbus.exceptions.DBusException(\n'
         '        "unknown cookie", name="org.freedesktop.DBus.Error.InvalidArgs")\n'
         'del self.held[args[0]]'),
    ]
    mock.AddMethod(TEST_IFACE, 'Held', '', 'as', 'ret = list(self.held.values())')
    if 'exportAfter' not in parameters:
        mock.AddMethods(interface, methods)
        return

    def export():
        mock.AddMethods(interface, methods)
        return GLib.SOURCE_REMOVE
    GLib.timeout_add(int(parameters['exportAfter'] * 1000), export)
