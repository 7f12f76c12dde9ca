'''End-to-end tests of the glowmere executable.

Each test runs in its own private session bus (CTest starts it under dbus-run-session) with a
private system bus beside it. python3-dbusmock stands in for logind, the screen saver and the
notification daemon; umockdev gives the program a fake /sys with one battery; the XDG folders
are temporary.
'''

import json
import os
import signal
import subprocess
import tempfile
import unittest

import dbus
import gi

gi.require_version('UMockdev', '1.0')
from gi.repository import UMockdev  # noqa: E402

from harness import (BUS_NAME, OnPrivateSystemBus, logged_events, owner_pid, spawn_desktop_mocks, store_settings,
                     wait_for, xdg_env)

GLOWMERE = os.environ['GLOWMERE']
OBJECT_PATH = '/org/glowmere/Glowmere'
REASON = 'Glowmere is keeping your computer awake'
MOCK_IFACE = 'org.freedesktop.DBus.Mock'


class GlowmereTest(OnPrivateSystemBus):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.testbed = UMockdev.Testbed.new()
        self.battery = self.testbed.add_device(
            'power_supply', 'BAT0', None,
            ['type', 'Battery', 'scope', 'System', 'present', '1', 'status', 'Discharging',
             'energy_now', '41000000', 'energy_full', '50000000', 'power_now', '8000000',
             'temp', '305'],
            [])
        self.testbed.add_device('power_supply', 'AC', None, ['type', 'Mains', 'online', '0'], [])

        ((self.logind, self.logind_obj), (self.screensaver, self.screensaver_obj),
         (self.notifier, self.notifier_obj)) = spawn_desktop_mocks(self)

        self.env = xdg_env(self.home.name, QT_QPA_PLATFORM='offscreen', LD_PRELOAD='libumockdev-preload.so.0',
                           UMOCKDEV_DIR=self.testbed.get_root_dir())
        for variable in ('DISPLAY', 'WAYLAND_DISPLAY'):
            self.env.pop(variable, None)
        self.primary = None

    def tearDown(self):
        pid = self.owner_pid()
        if pid:
            os.kill(pid, signal.SIGKILL)
        if self.primary:
            self.primary.wait(timeout=10)
        for mock in (self.logind, self.screensaver, self.notifier):
            mock.terminate()
            mock.wait()
        del self.testbed
        self.home.cleanup()

    # The program and its files

    def glowmere(self, *arguments):
        return subprocess.run([GLOWMERE, *arguments], env=self.env, capture_output=True, text=True, timeout=60)

    def launch(self):
        self.primary = subprocess.Popen([GLOWMERE], env=self.env, stdout=subprocess.DEVNULL)
        wait_for(self.owner_pid, 'Glowmere on the session bus')

    def owner_pid(self):
        return owner_pid(self.session)

    def events(self):
        return logged_events(self.env['XDG_DATA_HOME'])

    def status(self):
        with open(os.path.join(self.env['XDG_DATA_HOME'], 'Glowmere', 'status.json'), encoding='utf-8') as file:
            return json.load(file)

    def store_settings(self, values):
        store_settings(self.env, values)

    def settings(self):
        with open(os.path.join(self.env['XDG_CONFIG_HOME'], 'Glowmere', 'settings.json'), encoding='utf-8') as file:
            return json.load(file)

    # The mocks

    def screensaver_inhibitors(self):
        return list(self.screensaver_obj.Held(dbus_interface='org.glowmere.test.Inhibitors'))

    def logind_inhibitors(self):
        return [tuple(str(field) for field in inhibitor[:4])
                for inhibitor in self.logind_obj.ListInhibitors(dbus_interface='org.freedesktop.login1.Manager')]

    def notifications(self):
        calls = self.notifier_obj.GetCalls(dbus_interface=MOCK_IFACE)
        return [(str(args[0]), int(args[1]), str(args[3]), str(args[4])) for _, method, args in calls if method == 'Notify']

    def assert_held(self):
        wait_for(lambda: self.screensaver_inhibitors() == [f'Glowmere|{REASON}'], 'the screen saver inhibitor')
        wait_for(lambda: self.logind_inhibitors() == [('idle', 'Glowmere', REASON, 'block')], 'the logind idle lock')

    # The tests

    def test_keep_awake_and_let_sleep(self):
        answer = self.glowmere('keep-awake', '2')
        self.assertEqual(answer.returncode, 0, answer.stderr)
        # Two hours less the time since the start, which may be under a millisecond.
        self.assertRegex(answer.stdout, r'^Awake \((1h 59m|2h) left\) · battery 82% · 30\.5°C · thermal normal')
        self.assert_held()

        answer = self.glowmere('let-sleep')
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertEqual(answer.stdout, 'Off · battery 82% · 30.5°C · thermal normal\n')
        self.assertEqual(self.screensaver_inhibitors(), [])
        wait_for(lambda: self.logind_inhibitors() == [], 'logind to have no inhibitor left')

        answer = self.glowmere('status')
        self.assertEqual(answer.stdout, 'Off · battery 82% · 30.5°C · thermal normal\n')
        self.assertEqual(self.events()[-2:], ['stopped', 'level: off'])

    def test_urls_from_a_second_process_in_order(self):
        self.launch()
        self.assertEqual(self.glowmere('glowmere://start?hours=1').returncode, 0)
        wait_for(lambda: 'level: screenAndSystem' in self.events(), 'the first session')
        answer = self.glowmere('glowmere://stop', 'glowmere://start?hours=2')
        self.assertEqual(answer.returncode, 0, answer.stderr)

        wait_for(lambda: len(self.events()) >= 6, 'the stop and the new start')
        events = self.events()
        self.assertEqual([event.split(' ')[0] for event in events[:6]],
                         ['started', 'level:', 'stopped', 'level:', 'started', 'level:'])
        # Two hours less the time since the start, which may be under a millisecond.
        self.assertIn(self.status()['minutesLeft'], (119, 120))
        self.assertIsNone(self.primary.poll(), 'the first process keeps running')

    def test_heat_guard_follows_the_battery_temperature(self):
        self.assertEqual(self.glowmere('keep-awake', '4').returncode, 0)
        self.assert_held()

        self.testbed.set_attribute(self.battery, 'temp', '423')
        self.assertEqual(self.glowmere('glowmere://tick').returncode, 0)

        wait_for(lambda: 'heat guard: none -> screen' in self.events(), 'the heat guard line')
        self.assertEqual(self.events()[-2:], ['heat guard: none -> screen', 'level: systemOnly'])
        wait_for(lambda: ('Glowmere', 0, 'Your computer is running warm',
                          'Glowmere is letting the screen rest (42°C). Your computer stays awake.') in self.notifications(),
                 'the warm notification')
        wait_for(lambda: self.screensaver_inhibitors() == [], 'the display inhibitor to be released')
        self.assertEqual(self.logind_inhibitors(), [('idle', 'Glowmere', REASON, 'block')])
        self.assertEqual(self.status()['heatBackoff'], 'screen')

    def test_a_session_survives_kill_9(self):
        self.assertEqual(self.glowmere('keep-awake', '2').returncode, 0)
        self.assert_held()
        os.kill(self.owner_pid(), signal.SIGKILL)
        wait_for(lambda: self.owner_pid() is None, 'the program to be gone')
        wait_for(lambda: self.logind_inhibitors() == [], 'logind to drop the dead process\'s lock')

        self.launch()
        wait_for(lambda: any(event.startswith('resumed until ') for event in self.events()), 'the resumed line')
        wait_for(lambda: self.logind_inhibitors() == [('idle', 'Glowmere', REASON, 'block')], 'the lock again')
        # The mock screen saver does not notice a dead client, so the old cookie is still listed.
        wait_for(lambda: len(self.screensaver_inhibitors()) == 2, 'a new screen saver inhibitor')

    def test_sigterm_quits_cleanly_and_keeps_the_session(self):
        self.launch()
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)
        self.primary.send_signal(signal.SIGTERM)
        self.assertEqual(self.primary.wait(timeout=15), 0)
        self.primary = None
        self.assertTrue(self.settings()['active'])

        self.launch()
        wait_for(lambda: any(event.startswith('resumed until ') for event in self.events()), 'the resumed line')

    def test_runs_alone_without_a_session_bus(self):
        self.env['DBUS_SESSION_BUS_ADDRESS'] = 'unix:path=/nonexistent/session-bus'
        alone = subprocess.Popen([GLOWMERE, 'glowmere://start?hours=1'], env=self.env, stdout=subprocess.DEVNULL)
        try:
            wait_for(lambda: 'level: screenAndSystem' in self.events(), 'the session')
            # Without the screen saver, logind's idle lock stands in for the display inhibitor too.
            wait_for(lambda: self.logind_inhibitors() == [('idle', 'Glowmere', REASON, 'block')] * 2,
                     'two logind idle locks')
            self.assertIsNone(self.owner_pid())
        finally:
            alone.terminate()
        self.assertEqual(alone.wait(timeout=15), 0)

    def test_bad_input_gets_a_clear_answer_and_never_a_crash(self):
        self.launch()

        unknown = self.glowmere('frobnicate')
        self.assertEqual(unknown.returncode, 2)
        self.assertIn('Usage:', unknown.stderr)
        self.assertEqual(self.glowmere('keep-awake', 'lots').returncode, 2)

        # Malformed URLs only tick, a malformed truth value reads as false, and a malformed hours
        # value starts the 12-hour fallback.
        odd_urls = ['glowmere://start?hours=%zz', 'glowmere:///', 'glowmere://[::1', 'glowmere://%00%ff?x=%',
                    'glowmere://settings?screen=%E2%80', 'glowmere://' + 'x' * 100_000, 'glowmere://start?hours=abc']
        self.assertEqual(self.glowmere(*odd_urls).returncode, 0)
        wait_for(lambda: 'level: systemOnly' in self.events(), 'the start with a malformed hours value')
        self.assertEqual(len(self.events()), 2)
        self.assertFalse(self.status()['keepScreenOn'])
        # Twelve hours less the time since the start, which may be under a millisecond.
        self.assertRegex(self.status()['summary'], r'^Awake \((11h 59m|12h) left\)')

        glowmere = self.session.get_object(BUS_NAME, OBJECT_PATH)
        with self.assertRaises(dbus.exceptions.DBusException):
            glowmere.KeepAwake('two', dbus_interface=BUS_NAME, signature='s')
        with self.assertRaises(dbus.exceptions.DBusException):
            glowmere.Open(dbus.Array([1, 2], signature='i'), {}, dbus_interface='org.freedesktop.Application',
                          signature='aia{sv}')
        with self.assertRaises(dbus.exceptions.DBusException):
            glowmere.ActivateAction('no-such-action', dbus.Array([], signature='v'), {},
                                    dbus_interface='org.freedesktop.Application')
        glowmere.KeepAwake(float('nan'), dbus_interface=BUS_NAME)
        answer = glowmere.GetStatus(dbus_interface=BUS_NAME)
        self.assertTrue(answer.startswith('Awake (indefinitely)'), answer)
        self.assertIsNone(self.primary.poll())

    def test_starts_on_a_full_log_that_rotates_while_it_is_read(self):
        # Just past 3,000,000 bytes: the start's first line cuts the log while the history reads it.
        data = os.path.join(self.env['XDG_DATA_HOME'], 'Glowmere')
        os.makedirs(data)
        log = os.path.join(data, 'glowmere.log')
        line = '2025-03-{:02d} {:02d}:{:02d}:00 sample Off · battery 80% · 30.5°C · thermal normal\n'
        lines, size = [], 0
        while size <= 3_000_000:
            n = len(lines)
            lines.append(line.format(1 + n // 1440 % 28, n // 60 % 24, n % 60))
            size += len(lines[-1].encode())
        with open(log, 'w', encoding='utf-8') as file:
            file.writelines(lines)

        answer = self.glowmere('keep-awake', '2')
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertRegex(answer.stdout, r'^Awake \((1h 59m|2h) left\)')
        wait_for(lambda: os.path.getsize(log) <= 1_501_000, 'the log to be cut')
        with open(log, encoding='utf-8') as file:
            kept = file.read().splitlines()
        self.assertIn(kept[0] + '\n', lines, 'the kept part begins with a whole line')
        events = self.events()
        self.assertTrue(events and events[0].startswith('started until '), events)
        self.assertIn('level: screenAndSystem', events)

        running = self.owner_pid()
        self.assertEqual(self.glowmere('status').returncode, 0)
        self.assertEqual(self.owner_pid(), running, 'the same program answers again')


if __name__ == '__main__':
    unittest.main()
