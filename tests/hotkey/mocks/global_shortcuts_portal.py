'''The desktop portal's GlobalShortcuts interface, as far as a client sees it.

CreateSession opens a session object and answers on the request object that the caller's
unique name and handle token name; BindShortcuts remembers each shortcut's preferred trigger;
closing a session forgets it. The caller's unique name, which the portal would read from the
message, is given first through Expect() on the test interface; Bound() lists "id=trigger" for
every binding of every open session and Sessions() the open sessions.
'''

import dbus
from dbusmock.mockobject import objects

BUS_NAME = 'org.freedesktop.portal.Desktop'
MAIN_OBJ = '/org/freedesktop/portal/desktop'
MAIN_IFACE = 'org.freedesktop.portal.GlobalShortcuts'
SYSTEM_BUS = False

TEST_IFACE = 'org.glowmere.test.Portal'
PREFIX = '/org/freedesktop/portal/desktop'


def create_session(self, options):
    request = f'{PREFIX}/request/{self.caller}/{options["handle_token"]}'
    session = f'{PREFIX}/session/{self.caller}/{options["session_handle_token"]}'
    self.AddObject(session, 'org.freedesktop.portal.Session', {}, [
        ('Close', '', '', f'objects["{MAIN_OBJ}"].sessions.pop("{session}", None)'),
    ])
    self.sessions[session] = []
    self.AddObject(request, 'org.freedesktop.portal.Request', {}, [])
    objects[request].EmitSignal('org.freedesktop.portal.Request', 'Response', 'ua{sv}',
                                [dbus.UInt32(0), {'session_handle': dbus.String(session, variant_level=1)}])
    return dbus.ObjectPath(request)


def bind_shortcuts(self, session, shortcuts, _parent, options):
    self.sessions[str(session)] = [f'{name}={properties.get("preferred_trigger", "")}'
                                   for name, properties in shortcuts]
    return dbus.ObjectPath(f'{PREFIX}/request/{self.caller}/{options["handle_token"]}')


def load(mock, parameters):
    mock.caller = None
    mock.sessions = {}
    mock.AddProperty(MAIN_IFACE, 'version', dbus.UInt32(1))
    mock.AddMethod(MAIN_IFACE, 'CreateSession', 'a{sv}', 'o', create_session)
    mock.AddMethod(MAIN_IFACE, 'BindShortcuts', 'oa(sa{sv})sa{sv}', 'o', bind_shortcuts)
    mock.AddMethods(TEST_IFACE, [
        ('Expect', 's', '', 'self.caller = args[0][1:].replace(".", "_")'),
        ('Bound', '', 'as', 'ret = [binding for bindings in self.sessions.values() for binding in bindings]'),
        ('Sessions', '', 'as', 'ret = list(self.sessions)'),
    ])
