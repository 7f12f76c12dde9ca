'''How the end-to-end tests and the program benchmarks stage the program: an X server of its own,
mocked desktop services on the private buses, temporary XDG folders, and waiting for things.
'''

import json
import os
import signal
import subprocess
import time

import dbus
import dbusmock
from Xlib import display as xdisplay

MOCKS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'linux_dbus', 'mocks')
BUS_NAME = 'org.glowmere.Glowmere'
FAKETIME = '/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1'

# How long the desktop tests let a click take to show the panel. Idle, it shows in about 0.1 s
# (0.15 s in the sanitizer build; test_hotkey.py prints the figures); the rest is for the start of a
# test run, when every desktop starts at once on two cores and a second went by once.
PANEL_DEADLINE = 3


def wait_for(condition, what, timeout=15):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError(f'timed out waiting for {what}')


def start_xvfb(screen=None, speed=1):
    '''Xvfb on a display number of its own choosing (-displayfd), so parallel runs never collide;
    returns the process and the display name. With `speed`, its clock, and so its idle time and its
    screen saver's, runs that many times as fast (libfaketime, preloaded rather than through its
    wrapper, which would outlive a kill).'''
    read, write = os.pipe()
    size = ['-screen', '0', screen] if screen else []
    env = dict(os.environ, LD_PRELOAD=FAKETIME, FAKETIME=f'+0 x{speed}') if speed != 1 else None
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-nolisten', 'tcp', *size], env=env,
                              pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        number = pipe.readline().strip()
    if not number:
        server.kill()
        raise AssertionError('Xvfb did not start')
    return server, ':' + number


def stop(process):
    '''Ends a child process: SIGTERM, then SIGKILL after 10 s.'''
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def start_for_class(case, command, env):
    '''Starts a quiet process that lives as long as the test class `case`.'''
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    case.addClassCleanup(stop, process)
    return process


def xdg_env(home, **more):
    '''The environment with the XDG folders inside `home`.'''
    return dict(os.environ, XDG_CONFIG_HOME=os.path.join(home, 'config'), XDG_DATA_HOME=os.path.join(home, 'data'),
                **more)


def logged_events(data_home):
    '''The events the program has logged under the XDG data folder `data_home`, oldest first.'''
    try:
        with open(os.path.join(data_home, 'Glowmere', 'glowmere.log'), encoding='utf-8') as log:
            lines = log.read().splitlines()
    except FileNotFoundError:
        return []
    return [line[26:] for line in lines if line[19:26] == ' event ']


def store_settings(env, values):
    folder = os.path.join(env['XDG_CONFIG_HOME'], 'Glowmere')
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, 'settings.json'), 'w', encoding='utf-8') as file:
        json.dump(values, file)


def spawn_desktop_mocks(bus):
    '''logind, the screen saver and the notification daemon, each as (process, object); `bus` is a
    dbusmock.DBusTestCase whose system bus runs.'''
    quiet = {'stdout': subprocess.DEVNULL}
    return (bus.spawn_server_template('logind', {}, **quiet),
            bus.spawn_server_template(os.path.join(MOCKS, 'screensaver.py'), {}, **quiet),
            bus.spawn_server_template('notification_daemon', {}, **quiet))


def owner_pid(session, name=BUS_NAME):
    '''The process that owns `name` on the bus, or None.'''
    try:
        return int(session.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                         'GetConnectionUnixProcessID', 's', [name]))
    except dbus.exceptions.DBusException:
        return None


class OnPrivateSystemBus(dbusmock.DBusTestCase):
    """The session bus is dbus-run-session's; logind and the other system services live on a
    private system bus that the class starts."""

    @classmethod
    def setUpClass(cls):
        cls.start_system_bus()
        cls.system = cls.get_dbus(system_bus=True)
        cls.session = cls.get_dbus(system_bus=False)


class OnXvfb:
    '''Put before a GlowmereTest: the program on an X server of its own, which the test reads
    through self.x and self.root.'''

    def setUp(self):
        super().setUp()
        self.xvfb, self.env['DISPLAY'] = start_xvfb('1280x800x24')
        del self.env['QT_QPA_PLATFORM']
        self.x = xdisplay.Display(self.env['DISPLAY'])
        self.root = self.x.screen().root

    def tearDown(self):
        super().tearDown()
        self.x.close()
        self.xvfb.terminate()
        self.xvfb.wait()
