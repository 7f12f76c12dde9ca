'''The desktops' own idle machinery against the program, each headless on an X server of its own
with logind on a private system bus. Each first proves that its idle action comes on time with no
session, then that a screen-on session holds it off for one and a half times its timeout, that it
comes again after `let-sleep`, and what a system-only session holds.

A window manager with an X screen-saver locker (xss-lock, as with openbox, i3 or bspwm): the
locker runs when the X server's screen saver starts, whatever inhibitors the desktop's services
hold. Skipped where xss-lock or xset is missing.

sway (headless) with swayidle: swayidle counts idle time through the compositor and holds its
timeouts off while logind's BlockInhibited names "idle", which it reads at start and on each
PropertiesChanged; logind's stand-in keeps that property from the locks it hands out. A
system-only session holds the screen there too, as the program says. Skipped where sway or
swayidle is missing.

LXQt's power management (lxqt-powermanagement on a bare X server, suspending through logind after
a short idle time): it honours no inhibitor and counts the X server's idle time, which only the
program's reset of that count holds off; so a system-only session holds the screen too there.
Skipped where lxqt-powermanagement is missing.

GNOME 43 on X11 (mutter on Xvfb) and on Wayland (mutter headless), with its own session manager
(gnome-session) and gnome-settings-daemon's power plugin and screen saver proxy, their gsettings
timeouts short and in a file of the test's own (the keyfile backend): after idle-delay the
session's presence turns idle, which the shell's screen shield follows to blank and lock; after
sleep-inactive-ac-timeout gsd-power asks logind to suspend. The idle count is mutter's, reset
through its IdleMonitor's ResetIdletime, as an input event resets it (mutter allows the call in
tests). GNOME tells the two apart: a system-only session holds suspend and lets the session go
idle. Skipped where mutter, gnome-session or gnome-settings-daemon is missing.

Cinnamon 5.6 the same way on a bare X server: cinnamon-session, which serves
org.gnome.SessionManager too and whose presence cinnamon-screensaver follows, and the power plugin
and screen saver proxy of cinnamon-settings-daemon, both counting the X server's idle time.
Skipped where cinnamon-session or cinnamon-settings-daemon is missing.

xfce4-power-manager (XFCE's, with xfconfd): suspends through logind and blanks through the X
server's screen saver after a minute idle, and holds both off while anything holds its
org.freedesktop.PowerManagement inhibitor; so a system-only session holds the screen too there.
Skipped where xfce4-power-manager or libfaketime is missing.

Plasma's screen locker (ksmserver) and powerdevil: the locker locks after a minute idle unless
inhibited through org.freedesktop.ScreenSaver, which it passes on to powerdevil as "screen"
(HasInhibition(4)); powerdevil suspends after a minute idle unless inhibited through
org.freedesktop.PowerManagement ("suspend", HasInhibition(1)), or screen, or by a logind idle lock.
A system-only session lets the screen lock. Skipped where ksmserver, powerdevil or libfaketime is
missing.

Timeouts counted in minutes are measured on an X server whose clock runs fast (libfaketime), the
daemons' own idle alarms kept.
'''

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import dbus
from dbusmock import MOCK_IFACE
from Xlib import display as xdisplay

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from harness import (FAKETIME, MOCKS, OnPrivateSystemBus, owner_pid, spawn_desktop_mocks,  # noqa: E402
                     start_xvfb, store_settings, wait_for, xdg_env)

GLOWMERE = os.environ['GLOWMERE']
TIMEOUT = 3  # each idle manager's timeout, in seconds
LOGIND_LOCKS = os.path.join(MOCKS, 'logind_locks.py')

# xfce4-power-manager suspends and blanks after a minute idle, on AC as on battery, with no lock before suspending (no
# locker runs here) and no display power management (Xvfb has none).
XFPM_SETTINGS = '''<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-power-manager" version="1.0">
  <property name="xfce4-power-manager" type="empty">
    <property name="inactivity-on-ac" type="uint" value="1"/>
    <property name="inactivity-on-battery" type="uint" value="1"/>
    <property name="inactivity-sleep-mode-on-ac" type="uint" value="1"/>
    <property name="inactivity-sleep-mode-on-battery" type="uint" value="1"/>
    <property name="blank-on-ac" type="int" value="1"/>
    <property name="blank-on-battery" type="int" value="1"/>
    <property name="dpms-enabled" type="bool" value="false"/>
    <property name="lock-screen-suspend-hibernate" type="bool" value="false"/>
    <property name="show-tray-icon" type="bool" value="false"/>
  </property>
</channel>
'''


class IdleAction:
    '''The program and the desktop's idle action, which notes the time it ran in self.actions.'''

    def start_program(self):
        self.program = subprocess.Popen([GLOWMERE, '--background'], env=self.env, stdout=subprocess.DEVNULL)
        wait_for(lambda: owner_pid(self.session), 'Glowmere on the session bus')

    def stop_program(self):
        pid = owner_pid(self.session)
        if pid:
            os.kill(pid, 9)
        if self.program:
            self.program.wait(timeout=10)

    def glowmere(self, *arguments):
        subprocess.run([GLOWMERE, *arguments], env=self.env, check=True, stdout=subprocess.DEVNULL, timeout=60)

    def action_times(self):
        try:
            with open(self.actions) as file:
                return [float(line) for line in file.read().split()]
        except FileNotFoundError:
            return []

    def expect_action_within(self, seconds, what):
        '''Returns the seconds from the call to the action.'''
        before, called = len(self.action_times()), time.time()
        wait_for(lambda: len(self.action_times()) > before, what, timeout=seconds)
        return self.action_times()[before] - called

    def expect_no_action_for(self, seconds, message):
        before = len(self.action_times())
        time.sleep(seconds)
        self.assertEqual(len(self.action_times()), before, message)


@unittest.skipUnless(shutil.which('xss-lock') and shutil.which('xset'), 'xss-lock or xset is not installed')
class XssLockTest(IdleAction, OnPrivateSystemBus):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        mocks = spawn_desktop_mocks(self)
        self.mocks = [process for process, _ in mocks]
        self.give_logind_a_session(mocks[0][1])
        self.xvfb, display = start_xvfb('1280x800x24')
        self.env = xdg_env(self.home.name, DISPLAY=display, QT_QPA_PLATFORM='xcb')
        self.env.pop('WAYLAND_DISPLAY', None)
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.actions = os.path.join(self.home.name, 'locks')
        # The locker notes when it ran and returns at once, as if unlocked.
        self.locker = subprocess.Popen(['xss-lock', '--', 'sh', '-c', f'date +%s.%N >> {self.actions}'],
                                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)  # xss-lock's connection keeps the server from resetting the timeout set next
        self.xset('s', str(TIMEOUT), '0')
        self.program = None

    def tearDown(self):
        self.stop_program()
        self.locker.kill()
        self.locker.wait()
        self.xvfb.kill()
        self.xvfb.wait()
        for mock in self.mocks:
            mock.terminate()
            mock.wait()
        self.home.cleanup()

    def give_logind_a_session(self, logind):
        '''The session xss-lock looks up and marks locked, as a display manager would have made it.'''
        mock = 'org.freedesktop.DBus.Mock'
        path = logind.AddSession('c1', 'seat0', dbus.UInt32(os.getuid()), 'user', True, dbus_interface=mock)
        logind.AddMethod('org.freedesktop.login1.Manager', 'GetSessionByPID', 'u', 'o', f'ret = "{path}"',
                         dbus_interface=mock)
        session = self.system.get_object('org.freedesktop.login1', path)
        session.AddMethod('org.freedesktop.login1.Session', 'SetLockedHint', 'b', '', '', dbus_interface=mock)

    def xset(self, *arguments):
        subprocess.run(['xset', *arguments], env=self.env, check=True)

    def user_input(self):
        '''What a key press does to the X server's idle count.'''
        self.xset('s', 'reset')

    def expect_lock_within(self, seconds):
        self.expect_action_within(seconds, 'the locker')

    def expect_no_lock_for(self, seconds):
        self.expect_no_action_for(seconds, 'the locker ran during a screen-on session')

    def test_a_screen_on_session_holds_the_locker_off_and_let_sleep_brings_it_back(self):
        self.expect_lock_within(TIMEOUT + 3)  # the locker works with no session

        self.start_program()
        self.glowmere('keep-awake', '1')
        self.user_input()
        self.expect_no_lock_for(TIMEOUT * 1.5)

        self.glowmere('let-sleep')
        self.user_input()
        self.expect_lock_within(TIMEOUT + 3)

    def test_a_system_only_session_lets_the_screen_lock(self):
        self.start_program()
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.user_input()
        self.expect_lock_within(TIMEOUT + 3)


@unittest.skipUnless(shutil.which('sway') and shutil.which('swayidle'), 'sway or swayidle is not installed')
class SwayidleTest(IdleAction, OnPrivateSystemBus):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        runtime = os.path.join(self.home.name, 'runtime')
        os.mkdir(runtime, 0o700)
        self.logind, self.logind_obj = self.spawn_server_template(LOGIND_LOCKS, {}, stdout=subprocess.DEVNULL)
        self.addCleanup(self.stop, self.logind)
        config = os.path.join(self.home.name, 'sway.conf')
        with open(config, 'w', encoding='utf-8') as file:
            file.write('output HEADLESS-1 resolution 1280x800\n')
        self.env = xdg_env(self.home.name, HOME=self.home.name, XDG_RUNTIME_DIR=runtime, WLR_BACKENDS='headless',
                           WLR_LIBINPUT_NO_DEVICES='1', WLR_RENDERER='pixman')
        for variable in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            self.env.pop(variable, None)
        sway = subprocess.Popen(['sway', '-c', config], env=self.env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, sway)
        self.socket = wait_for(lambda: next((os.path.join(runtime, name) for name in os.listdir(runtime)
                                             if name.startswith('sway-ipc')), None), "sway's socket")
        wayland = wait_for(lambda: next((name for name in os.listdir(runtime)
                                         if name.startswith('wayland-') and not name.endswith('.lock')), None),
                           "sway's Wayland socket")
        self.env.update(WAYLAND_DISPLAY=wayland, QT_QPA_PLATFORM='wayland')
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.actions = os.path.join(self.home.name, 'blanked')
        # The idle action notes when it ran, as a screen blanker or locker would have started.
        idle = subprocess.Popen(['swayidle', 'timeout', str(TIMEOUT), f'date +%s.%N >> {self.actions}'],
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop, idle)
        wait_for(lambda: self.on_system_bus(idle.pid), 'swayidle on the system bus')
        self.program = None
        self.addCleanup(self.stop_program)

    @staticmethod
    def stop(process):
        process.terminate()
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()

    def on_system_bus(self, pid):
        return any(owner_pid(self.system, name) == pid for name in self.system.list_names() if name.startswith(':'))

    def block_inhibited(self):
        return str(self.logind_obj.Get('org.freedesktop.login1.Manager', 'BlockInhibited',
                                       dbus_interface='org.freedesktop.DBus.Properties'))

    def user_input(self):
        '''A pointer motion, which sway counts as activity.'''
        subprocess.run(['swaymsg', '-s', self.socket, 'seat', 'seat0', 'cursor', 'move', '1', '1'],
                       check=True, stdout=subprocess.DEVNULL)

    def hold_and_let_go(self):
        '''With a session running: no idle action for one and a half timeouts after the last input,
        then the action within the timeout and a few seconds of let-sleep; returns that delay.'''
        self.user_input()
        self.expect_no_action_for(TIMEOUT * 1.5, 'swayidle ran its action during a session')
        self.assertIn('idle', self.block_inhibited().split(':'))
        self.glowmere('let-sleep')
        return self.expect_action_within(TIMEOUT + 3, 'the idle action after let-sleep')

    def test_a_screen_on_session_holds_the_idle_action_off_and_let_sleep_brings_it_back(self):
        self.expect_action_within(TIMEOUT + 3, 'the idle action with no session')
        self.user_input()
        self.expect_action_within(TIMEOUT + 3, 'the idle action after input')

        self.start_program()
        self.glowmere('keep-awake', '1')
        delay = self.hold_and_let_go()
        print(f'\nswayidle, timeout {TIMEOUT} s: its action {delay:.2f} s after let-sleep', flush=True)

    def test_a_system_only_session_holds_the_screen_too(self):
        # logind has one idle lock for both; the program's settings and panel say so here.
        self.start_program()
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.hold_and_let_go()


@unittest.skipUnless(shutil.which('lxqt-powermanagement') and shutil.which('xset'),
                     'lxqt-powermanagement or xset is not installed')
class LxqtPowerManagementTest(IdleAction, OnPrivateSystemBus):
    # Above the program's reset of the X server's idle time, every 10 s; LXQt offers a minute at least.
    TIMEOUT = 15

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.logind, self.logind_obj = self.spawn_server_template('logind', {}, stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, self.logind)
        self.xvfb, display = start_xvfb('1280x800x24')
        self.addCleanup(SwayidleTest.stop, self.xvfb)
        self.env = xdg_env(self.home.name, HOME=self.home.name, DISPLAY=display, QT_QPA_PLATFORM='xcb',
                           XDG_CURRENT_DESKTOP='LXQt')
        self.env.pop('WAYLAND_DISPLAY', None)
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        folder = os.path.join(self.env['XDG_CONFIG_HOME'], 'lxqt')
        os.makedirs(folder)
        with open(os.path.join(folder, 'lxqt-powermanagement.conf'), 'w', encoding='utf-8') as file:
            # Suspend (LXQt's action 4) after TIMEOUT seconds idle, on AC as on battery.
            file.write('[General]\nrunCheckLevel=1\nenableBatteryWatcher=false\nenableLidWatcher=false\n'
                       f'enableIdlenessWatcher=true\nidlenessACAction=4\nidlenessACTime=00:00:{self.TIMEOUT}\n'
                       f'idlenessBatteryAction=4\nidlenessBatteryTime=00:00:{self.TIMEOUT}\n')
        daemon = subprocess.Popen(['lxqt-powermanagement'], env=self.env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, daemon)
        wait_for(lambda: self.session.name_has_owner('org.lxqt.lxqt-powermanagement'), 'lxqt-powermanagement')
        self.program = None
        self.addCleanup(self.stop_program)

    def action_times(self):
        '''When LXQt asked logind to suspend.'''
        return [float(stamp) for stamp, _ in self.logind_obj.GetMethodCalls('Suspend', dbus_interface=MOCK_IFACE)]

    def user_input(self):
        '''What a key press does to the X server's idle count.'''
        subprocess.run(['xset', 's', 'reset'], env=self.env, check=True)

    def hold_and_let_go(self):
        self.user_input()
        self.expect_no_action_for(self.TIMEOUT * 1.5, 'LXQt suspended during a session')
        self.glowmere('let-sleep')
        return self.expect_action_within(self.TIMEOUT + 3, 'the suspend after let-sleep')

    def test_a_screen_on_session_holds_suspend_off_and_let_sleep_brings_it_back(self):
        self.expect_action_within(self.TIMEOUT + 3, 'the suspend with no session')
        self.start_program()
        self.glowmere('keep-awake', '1')
        delay = self.hold_and_let_go()
        print(f'\nlxqt-powermanagement, timeout {self.TIMEOUT} s: suspends {delay:.1f} s after let-sleep', flush=True)

    def test_a_system_only_session_holds_suspend_and_so_the_screen(self):
        self.start_program()
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.hold_and_let_go()


GSD_POWER = '/usr/libexec/gsd-power'
IDLE_MONITOR = 'org.gnome.Mutter.IdleMonitor'
PRESENCE = 'org.gnome.SessionManager.Presence'
PRESENCE_IDLE = 3  # the session's status once its idle delay has passed with nothing inhibiting idle


class SessionManagerIdle(IdleAction):
    '''A session manager's presence, which turns idle after the desktop's idle delay (the screen's
    action: the screen saver follows it), and the power daemon's suspend through logind's stand-in
    (the system's, whose times self.action_times gives). Put before OnPrivateSystemBus; a class sets
    SCREEN and SUSPEND (seconds) and starts its desktop in start_desktop().'''

    SCREEN = 3
    SUSPEND = 5

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.logind, self.logind_obj = self.spawn_server_template(LOGIND_LOCKS, {}, stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, self.logind)
        upower, _ = self.spawn_server_template('upower', {'OnBattery': False, 'DaemonVersion': '1.90'},
                                               stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, upower)
        # The sleep warning: the bus would start whichever notification daemon is installed, if any.
        notifications, _ = self.spawn_server_template('notification_daemon', {}, stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, notifications)
        self.env = xdg_env(self.home.name, HOME=self.home.name, GSETTINGS_BACKEND='keyfile')
        for variable in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            self.env.pop(variable, None)
        self.program = None
        self.start_desktop()
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.addCleanup(self.stop_program)

    def spawn(self, command):
        '''Starts a part of the desktop, which lives as long as the test.'''
        process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, process)
        return process

    def write_settings(self, text):
        path = os.path.join(self.env['XDG_CONFIG_HOME'], 'glib-2.0', 'settings', 'keyfile')
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as file:
            file.write(text)

    def start_session_manager(self, command, desktop, components):
        '''The session manager (gnome-session or cinnamon-session, of the desktop named `desktop`)
        with a session of `components` (autostart files) alone.'''
        sessions = os.path.join(self.env['XDG_CONFIG_HOME'], f'{desktop.lower()}-session', 'sessions')
        os.makedirs(sessions)
        with open(os.path.join(sessions, 'idle-test.session'), 'w', encoding='utf-8') as file:
            file.write(f'[{desktop} Session]\nName=Idle test\nRequiredComponents={";".join(components)};\n')
        nothing_else = os.path.join(self.home.name, 'autostart')
        os.mkdir(nothing_else)
        self.spawn([*command, '--session=idle-test', f'--autostart={nothing_else}'])

    def action_times(self):
        '''When the power daemon asked logind to suspend.'''
        return [float(stamp) for stamp, _ in self.logind_obj.GetMethodCalls('Suspend', dbus_interface=MOCK_IFACE)]

    def presence_idle(self):
        try:
            status = self.session.call_blocking('org.gnome.SessionManager', '/org/gnome/SessionManager/Presence',
                                                'org.freedesktop.DBus.Properties', 'Get', 'ss', [PRESENCE, 'status'])
        except dbus.exceptions.DBusException:
            return False
        return int(status) == PRESENCE_IDLE

    def user_input(self):
        '''Input, which brings the session back from idle at once, whatever inhibits idle.'''
        self.reset_idle_time()
        wait_for(lambda: not self.presence_idle(), 'the session back from idle on input', timeout=3)

    def expect_idle_within(self, seconds, what):
        wait_for(self.presence_idle, what, timeout=seconds)

    def expect_busy_and_awake_for(self, seconds, what):
        '''Neither the session idle nor a suspend for `seconds`.'''
        before, deadline = len(self.action_times()), time.monotonic() + seconds
        while time.monotonic() < deadline:
            self.assertFalse(self.presence_idle(), f'the session turned idle {what}')
            time.sleep(0.1)
        self.assertEqual(len(self.action_times()), before, f'suspended {what}')

    def idle_and_suspend_after_input(self):
        '''Input, then the session idle and a suspend each within its timeout and a few seconds;
        returns the seconds from the input to each.'''
        before, start = len(self.action_times()), time.time()
        self.user_input()
        self.expect_idle_within(self.SCREEN + 3, 'the session idle after let-sleep')
        idle = time.time() - start
        # Timed here: logind's stand-in notes its calls to the whole second.
        wait_for(lambda: len(self.action_times()) > before, 'the suspend after let-sleep',
                 timeout=start + self.SUSPEND + 3 - time.time())
        return idle, time.time() - start

    def test_a_screen_on_session_holds_idle_and_suspend_off_and_let_sleep_brings_them_back(self):
        self.user_input()
        self.expect_idle_within(self.SCREEN + 3, 'the session idle with no Glowmere session')
        self.expect_action_within(self.SUSPEND + 3, 'the suspend with no Glowmere session')

        # Someone comes back and starts a session. (cinnamon-session keeps an idle session idle
        # through input once idle is inhibited, as its screen saver would already have locked.)
        self.user_input()
        self.start_program()
        self.glowmere('keep-awake', '1')
        self.user_input()
        self.expect_busy_and_awake_for(self.SUSPEND * 1.5, 'during a screen-on session')

        self.glowmere('let-sleep')
        idle, suspend = self.idle_and_suspend_after_input()
        print(f'\n{self.NAME}, idle delay {self.SCREEN} s, suspend after {self.SUSPEND} s: after let-sleep '
              f'and input, idle in {idle:.2f} s, suspends in {suspend:.2f} s', flush=True)

    def test_a_system_only_session_holds_suspend_and_lets_the_session_go_idle(self):
        self.start_program()
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.user_input()
        self.expect_idle_within(self.SCREEN + 3, 'the session idle during a system-only session')
        self.expect_no_action_for(self.SUSPEND * 1.5, 'suspended during a system-only session')

        self.glowmere('let-sleep')
        self.idle_and_suspend_after_input()


GNOME_SETTINGS = f"""[org/gnome/desktop/session]
idle-delay=uint32 {SessionManagerIdle.SCREEN}

[org/gnome/settings-daemon/plugins/power]
sleep-inactive-ac-type='suspend'
sleep-inactive-ac-timeout={SessionManagerIdle.SUSPEND}
"""


@unittest.skipUnless(shutil.which('mutter') and shutil.which('gnome-session') and os.access(GSD_POWER, os.X_OK),
                     'mutter, gnome-session or gnome-settings-daemon is not installed')
class GnomeIdle(SessionManagerIdle):
    '''mutter (the idle count, and the display on Wayland), gnome-session and the settings daemon's
    power plugin and screen saver proxy (org.freedesktop.ScreenSaver, which asks the session
    manager not to go idle).'''

    def start_desktop(self):
        self.write_settings(GNOME_SETTINGS)
        self.env.update(XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_TYPE=self.SESSION_TYPE,
                        MUTTER_DEBUG_RESET_IDLETIME='1')
        self.start_compositor()
        wait_for(lambda: self.session.name_has_owner(IDLE_MONITOR), "mutter's idle monitor")
        self.start_session_manager(['gnome-session', '--builtin', '--disable-acceleration-check'], 'GNOME',
                                   ['org.gnome.SettingsDaemon.Power', 'org.gnome.SettingsDaemon.ScreensaverProxy'])
        for name in ('org.gnome.SessionManager', 'org.gnome.SettingsDaemon.Power', 'org.freedesktop.ScreenSaver'):
            wait_for(lambda: self.session.name_has_owner(name), name, timeout=30)

    def reset_idle_time(self):
        '''What an input event does to mutter's idle count.'''
        self.session.call_blocking(IDLE_MONITOR, '/org/gnome/Mutter/IdleMonitor/Core', IDLE_MONITOR,
                                   'ResetIdletime', '', [])


class GnomeX11Test(GnomeIdle, OnPrivateSystemBus):
    NAME = 'GNOME on X11'
    SESSION_TYPE = 'x11'

    def start_compositor(self):
        xvfb, self.env['DISPLAY'] = start_xvfb('1280x800x24')
        self.addCleanup(SwayidleTest.stop, xvfb)
        self.env['QT_QPA_PLATFORM'] = 'xcb'
        self.spawn(['mutter', '--x11', '--replace'])


class GnomeWaylandTest(GnomeIdle, OnPrivateSystemBus):
    NAME = 'GNOME on Wayland'
    SESSION_TYPE = 'wayland'

    def start_compositor(self):
        runtime = self.env['XDG_RUNTIME_DIR']
        self.spawn(['mutter', '--headless', '--wayland', '--no-x11', '--virtual-monitor', '1280x800'])
        socket = wait_for(lambda: next((name for name in os.listdir(runtime)
                                        if name.startswith('wayland-') and not name.endswith('.lock')), None),
                          "mutter's Wayland socket")
        self.env.update(WAYLAND_DISPLAY=socket, QT_QPA_PLATFORM='wayland')


CINNAMON_SETTINGS = f"""[org/cinnamon/desktop/session]
idle-delay=uint32 {SessionManagerIdle.SCREEN}

[org/cinnamon/settings-daemon/plugins/power]
sleep-inactive-ac-type='suspend'
sleep-inactive-ac-timeout={SessionManagerIdle.SUSPEND}
"""


@unittest.skipUnless(shutil.which('cinnamon-session') and shutil.which('csd-power') and shutil.which('xset'),
                     'cinnamon-session or cinnamon-settings-daemon is not installed')
class CinnamonTest(SessionManagerIdle, OnPrivateSystemBus):
    '''cinnamon-session and the settings daemon's power plugin and screen saver proxy on a bare X
    server, whose idle count (XSync's IDLETIME) both follow.'''

    NAME = 'Cinnamon'

    def start_desktop(self):
        self.write_settings(CINNAMON_SETTINGS)
        xvfb, display = start_xvfb('1280x800x24')
        self.addCleanup(SwayidleTest.stop, xvfb)
        self.env.update(DISPLAY=display, QT_QPA_PLATFORM='xcb', XDG_CURRENT_DESKTOP='X-Cinnamon',
                        XDG_SESSION_TYPE='x11')
        self.start_session_manager(['cinnamon-session'], 'Cinnamon', ['cinnamon-settings-daemon-power',
                                                                      'cinnamon-settings-daemon-screensaver-proxy'])
        for name in ('org.gnome.SessionManager', 'org.cinnamon.SettingsDaemon.Power', 'org.freedesktop.ScreenSaver'):
            wait_for(lambda: self.session.name_has_owner(name), name, timeout=30)

    def reset_idle_time(self):
        '''What a key press does to the X server's idle count.'''
        subprocess.run(['xset', 's', 'reset'], env=self.env, check=True)


XFCONFD = '/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd'


@unittest.skipUnless(shutil.which('xfce4-power-manager') and os.access(XFCONFD, os.X_OK) and
                     os.path.exists(FAKETIME), 'xfce4-power-manager or libfaketime is not installed')
class XfcePowerManagerTest(IdleAction, OnPrivateSystemBus):
    # xfce4-power-manager counts its timeouts in whole minutes, which its X server's idle alarm
    # measures; that server's clock runs SPEED times as fast, so that a minute passes in 3 s.
    SPEED = 20
    TIMEOUT = 60 / SPEED

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        self.logind, self.logind_obj = self.spawn_server_template('logind', {}, stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, self.logind)
        for template, parameters in (('upower', {'OnBattery': False}), ('notification_daemon', {})):
            mock, _ = self.spawn_server_template(template, parameters, stdout=subprocess.DEVNULL)
            self.addCleanup(SwayidleTest.stop, mock)
        self.xvfb, screen = start_xvfb('1280x800x24', speed=self.SPEED)
        self.addCleanup(SwayidleTest.stop, self.xvfb)
        self.env = xdg_env(self.home.name, HOME=self.home.name, DISPLAY=screen, QT_QPA_PLATFORM='xcb',
                           XDG_CURRENT_DESKTOP='XFCE')
        self.env.pop('WAYLAND_DISPLAY', None)
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        folder = os.path.join(self.env['XDG_CONFIG_HOME'], 'xfce4', 'xfconf', 'xfce-perchannel-xml')
        os.makedirs(folder)
        with open(os.path.join(folder, 'xfce4-power-manager.xml'), 'w', encoding='utf-8') as file:
            file.write(XFPM_SETTINGS)
        for command in ([XFCONFD], ['xfce4-power-manager', '--no-daemon']):
            process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(SwayidleTest.stop, process)
        wait_for(lambda: self.session.name_has_owner('org.freedesktop.PowerManagement'), 'xfce4-power-manager')
        self.x = xdisplay.Display(screen)
        self.addCleanup(self.x.close)
        self.program = None
        self.addCleanup(self.stop_program)

    def action_times(self):
        '''When xfce4-power-manager asked logind to suspend.'''
        return [float(stamp) for stamp, _ in self.logind_obj.GetMethodCalls('Suspend', dbus_interface=MOCK_IFACE)]

    def blanked(self):
        '''Whether the X server's screen saver, which xfce4-power-manager times, has blanked the screen.'''
        return self.x.screen().root.screensaver_query_info().state == 1

    def user_input(self):
        '''What a key press does to the X server's idle count.'''
        subprocess.run(['xset', 's', 'reset'], env=self.env, check=True)

    def expect_suspend_and_blank(self, what):
        delay = self.expect_action_within(self.TIMEOUT + 3, f'the suspend {what}')
        wait_for(self.blanked, f'the screen blanked {what}', timeout=3)
        return delay

    def hold_and_let_go(self):
        '''With a session running: neither suspend nor blank for one and a half timeouts after the last
        input; then, after let-sleep and the click that asked for it, both within the timeout and a few
        seconds; returns the delay of the suspend.'''
        self.user_input()
        self.expect_no_action_for(self.TIMEOUT * 1.5, 'xfce4-power-manager suspended during a session')
        self.assertFalse(self.blanked(), 'the screen blanked during a session')
        self.glowmere('let-sleep')
        self.user_input()
        return self.expect_suspend_and_blank('after let-sleep')

    def test_a_screen_on_session_holds_suspend_and_blanking_off_and_let_sleep_brings_them_back(self):
        self.expect_suspend_and_blank('with no session')
        self.start_program()
        self.glowmere('keep-awake', '1')
        delay = self.hold_and_let_go()
        print(f'\nxfce4-power-manager, timeout {self.TIMEOUT:.0f} s: suspends {delay:.1f} s after let-sleep',
              flush=True)

    def test_a_system_only_session_holds_suspend_and_so_the_screen(self):
        # Its one inhibitor holds off blanking and display power management as well as suspend.
        self.expect_suspend_and_blank('with no session')
        self.start_program()
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.hold_and_let_go()


POWERDEVIL = '/usr/lib/x86_64-linux-gnu/libexec/org_kde_powerdevil'
POLICY_AGENT = 'org.kde.Solid.PowerManagement.PolicyAgent'
SCREEN_POLICY, SUSPEND_POLICY = 4, 1  # what powerdevil's HasInhibition asks after

# The screen locker locks after a minute idle, and powerdevil suspends after a minute idle on AC.
KSCREENLOCKER_SETTINGS = '[Daemon]\nAutolock=true\nTimeout=1\nLockGrace=0\nLockOnResume=false\n'
POWERDEVIL_SETTINGS = '[AC]\nicon=battery-charging\n\n[AC][SuspendSession]\nidleTime=60000\nsuspendType=1\n'


@unittest.skipUnless(shutil.which('ksmserver') and os.access(POWERDEVIL, os.X_OK) and os.path.exists(FAKETIME),
                     'ksmserver (plasma-workspace), powerdevil or libfaketime is not installed')
class PlasmaIdleTest(IdleAction, OnPrivateSystemBus):
    # Both count in minutes, which their X server's idle alarms measure; that server's clock runs
    # SPEED times as fast, so that a minute passes in 3 s.
    SPEED = 20
    TIMEOUT = 60 / SPEED

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        # powerdevil reads logind's idle locks as screen inhibitions, so logind keeps real ones.
        self.logind, self.logind_obj = self.spawn_server_template(LOGIND_LOCKS, {}, stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, self.logind)
        self.logind_session = self.give_logind_a_session()
        upower, _ = self.spawn_server_template('upower', {'OnBattery': False}, stdout=subprocess.DEVNULL)
        self.addCleanup(SwayidleTest.stop, upower)
        self.xvfb, screen = start_xvfb('1280x800x24', speed=self.SPEED)
        self.addCleanup(SwayidleTest.stop, self.xvfb)
        self.env = xdg_env(self.home.name, HOME=self.home.name, DISPLAY=screen, QT_QPA_PLATFORM='xcb',
                           XDG_CURRENT_DESKTOP='KDE', KDE_FULL_SESSION='true', KDE_SESSION_VERSION='5',
                           QT_QUICK_BACKEND='software', LIBGL_ALWAYS_SOFTWARE='1')
        self.env.pop('WAYLAND_DISPLAY', None)
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        config = self.env['XDG_CONFIG_HOME']
        for name, text in (('kscreenlockerrc', KSCREENLOCKER_SETTINGS),
                           ('powermanagementprofilesrc', POWERDEVIL_SETTINGS)):
            with open(os.path.join(config, name), 'w', encoding='utf-8') as file:
                file.write(text)
        # kglobalaccel, which the locker starts through the bus, needs the display.
        self.session.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                   'UpdateActivationEnvironment', 'a{ss}',
                                   [{name: value for name, value in self.env.items()
                                     if name.startswith(('XDG_', 'KDE_', 'QT_')) or name in ('DISPLAY', 'HOME')}])
        # Else ksmserver's word to the splash screen starts a waiter through the bus.
        self.session.request_name('org.kde.KSplash')
        for command, name in ((['ksmserver'], 'org.kde.screensaver'), ([POWERDEVIL], POLICY_AGENT)):
            process = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(SwayidleTest.stop, process)
            wait_for(lambda: self.session.name_has_owner(name), command[0], timeout=30)
        self.program = None
        self.addCleanup(self.stop_program)

    def give_logind_a_session(self):
        '''The session the screen locker looks up, whose Unlock signal unlocks it (`loginctl unlock-session`).'''
        path = self.logind_obj.AddSession('c1', 'seat0', dbus.UInt32(os.getuid()), 'user', True,
                                          dbus_interface=MOCK_IFACE)
        self.logind_obj.AddMethod('org.freedesktop.login1.Manager', 'GetSession', 's', 'o', f'ret = "{path}"',
                                  dbus_interface=MOCK_IFACE)
        return self.system.get_object('org.freedesktop.login1', path)

    def action_times(self):
        '''When powerdevil asked logind to suspend.'''
        return [float(stamp) for stamp, _ in self.logind_obj.GetMethodCalls('Suspend', dbus_interface=MOCK_IFACE)]

    def locked(self):
        return bool(self.session.call_blocking('org.freedesktop.ScreenSaver', '/ScreenSaver',
                                               'org.freedesktop.ScreenSaver', 'GetActive', '', []))

    def unlock(self):
        self.logind_session.EmitSignal('org.freedesktop.login1.Session', 'Unlock', '', [], dbus_interface=MOCK_IFACE)
        wait_for(lambda: not self.locked(), 'the screen unlocked')

    def has_inhibition(self, policy):
        return bool(self.session.call_blocking(POLICY_AGENT, '/org/kde/Solid/PowerManagement/PolicyAgent',
                                               POLICY_AGENT, 'HasInhibition', 'u', [policy]))

    def user_input(self):
        '''What a key press does to the X server's idle count.'''
        subprocess.run(['xset', 's', 'reset'], env=self.env, check=True)

    def expect_suspend_and_lock(self, what):
        delay = self.expect_action_within(self.TIMEOUT + 3, f'the suspend {what}')
        wait_for(self.locked, f'the screen locked {what}', timeout=3)
        self.unlock()
        return delay

    def hold(self, screen):
        '''With a session running, one and a half timeouts after the last input: no suspend, and the
        screen locked only where the session lets it sleep.'''
        # powerdevil honours an inhibition 5 s (real ones) after it is asked for, nothing beside its
        # shortest timeout of a minute; here that is 100 s of its X server's idle time, so the test
        # keeps that count low until powerdevil holds what the session asked for.
        wanted = [SUSPEND_POLICY, SCREEN_POLICY] if screen else [SUSPEND_POLICY]
        wait_for(lambda: self.user_input() or all(map(self.has_inhibition, wanted)), 'powerdevil holding the session')
        self.user_input()
        self.expect_no_action_for(self.TIMEOUT * 1.5, 'powerdevil suspended during a session')
        self.assertEqual(self.has_inhibition(SCREEN_POLICY), screen)
        self.assertEqual(self.locked(), not screen, 'the screen locked' if screen else 'the screen stayed unlocked')

    def let_go(self):
        '''let-sleep and the click that asked for it; returns the delay of the suspend that follows.'''
        self.glowmere('let-sleep')
        self.user_input()
        return self.expect_suspend_and_lock('after let-sleep')

    def test_a_screen_on_session_holds_suspend_and_the_locker_off_and_let_sleep_brings_them_back(self):
        self.expect_suspend_and_lock('with no session')
        self.start_program()
        self.glowmere('keep-awake', '1')
        self.hold(screen=True)
        delay = self.let_go()
        print(f'\npowerdevil, timeout {self.TIMEOUT:.0f} s: suspends {delay:.1f} s after let-sleep', flush=True)

    def test_a_system_only_session_holds_suspend_and_lets_the_screen_lock(self):
        self.expect_suspend_and_lock('with no session')
        self.start_program()
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.hold(screen=False)
        self.unlock()
        self.let_go()


if __name__ == '__main__':
    unittest.main()
