'''The desktops' own idle machinery against the program, each headless on an X server of its own
with logind on a private system bus. Each first proves that its idle action comes on time with no
session, then that a screen-on session holds it off for one and a half times its timeout, that it
comes again after `let-sleep`, and what a system-only session holds.

A window manager with an X screen-saver locker (xss-lock, as with openbox, i3 or bspwm): the
locker runs when the X server's screen saver starts, whatever inhibitors the desktop's services
hold. Skipped where xss-lock or xset is missing.
'''

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from harness import (OnPrivateSystemBus, owner_pid, spawn_desktop_mocks, start_xvfb, store_settings,  # noqa: E402
                     wait_for, xdg_env)

GLOWMERE = os.environ['GLOWMERE']
TIMEOUT = 3  # the X server's screen saver timeout, in seconds


@unittest.skipUnless(shutil.which('xss-lock') and shutil.which('xset'), 'xss-lock or xset is not installed')
class XssLockTest(OnPrivateSystemBus):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        mocks = spawn_desktop_mocks(self)
        self.mocks = [process for process, _ in mocks]
        self.give_logind_a_session(mocks[0][1])
        self.xvfb, display = start_xvfb('1280x800x24')
        self.env = xdg_env(self.home.name, DISPLAY=display, QT_QPA_PLATFORM='xcb')
        self.env.pop('WAYLAND_DISPLAY', None)
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.locks = os.path.join(self.home.name, 'locks')
        # The locker notes when it ran and returns at once, as if unlocked.
        self.locker = subprocess.Popen(['xss-lock', '--', 'sh', '-c', f'date +%s.%N >> {self.locks}'],
                                       env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(0.5)  # xss-lock's connection keeps the server from resetting the timeout set next
        self.xset('s', str(TIMEOUT), '0')
        self.program = None

    def tearDown(self):
        pid = owner_pid(self.session)
        if pid:
            os.kill(pid, 9)
        if self.program:
            self.program.wait(timeout=10)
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

    def glowmere(self, *arguments):
        subprocess.run([GLOWMERE, *arguments], env=self.env, check=True, stdout=subprocess.DEVNULL, timeout=60)

    def lock_count(self):
        try:
            with open(self.locks) as file:
                return len(file.read().split())
        except FileNotFoundError:
            return 0

    def user_input(self):
        '''What a key press does to the X server's idle count.'''
        self.xset('s', 'reset')

    def expect_lock_within(self, seconds):
        before = self.lock_count()
        wait_for(lambda: self.lock_count() > before, 'the locker', timeout=seconds)

    def expect_no_lock_for(self, seconds):
        before = self.lock_count()
        time.sleep(seconds)
        self.assertEqual(self.lock_count(), before, 'the locker ran during a screen-on session')

    def test_a_screen_on_session_holds_the_locker_off_and_let_sleep_brings_it_back(self):
        self.expect_lock_within(TIMEOUT + 3)  # the locker works with no session

        self.program = subprocess.Popen([GLOWMERE, '--background'], env=self.env, stdout=subprocess.DEVNULL)
        wait_for(lambda: owner_pid(self.session), 'Glowmere on the session bus')
        self.glowmere('keep-awake', '1')
        self.user_input()
        self.expect_no_lock_for(TIMEOUT * 1.5)

        self.glowmere('let-sleep')
        self.user_input()
        self.expect_lock_within(TIMEOUT + 3)

    def test_a_system_only_session_lets_the_screen_lock(self):
        self.program = subprocess.Popen([GLOWMERE, '--background'], env=self.env, stdout=subprocess.DEVNULL)
        wait_for(lambda: owner_pid(self.session), 'Glowmere on the session bus')
        self.glowmere('glowmere://settings?screen=off')
        self.glowmere('keep-awake', '1')
        self.user_input()
        self.expect_lock_within(TIMEOUT + 3)


if __name__ == '__main__':
    unittest.main()
