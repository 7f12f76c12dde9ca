'''End-to-end tests of sessions that last while something runs: `glowmere run`, `keep-awake
--while-pid`, the pid URL and D-Bus method, and the apps listed in the settings. The staging is
GlowmereTest's: a private session bus, mocked desktop services and a fake /sys.
'''

import os
import re
import shutil
import signal
import subprocess
import unittest

import dbus

from harness import BUS_NAME, wait_for
from test_glowmere import GLOWMERE, OBJECT_PATH, GlowmereTest

WATCHING = re.compile(r'^watching (?:app )?(.+) \(process (\d+)\)$')


class WatchTest(GlowmereTest):
    def setUp(self):
        super().setUp()
        # As on a desktop, where the session has one; Qt warns on stderr without it, and these
        # tests hold `run` to writing nothing of its own there.
        runtime = os.path.join(self.home.name, 'runtime')
        os.mkdir(runtime, 0o700)
        self.env['XDG_RUNTIME_DIR'] = runtime

    def assert_released(self):
        wait_for(lambda: self.screensaver_inhibitors() == [], 'the screen saver inhibitor to go')
        wait_for(lambda: self.logind_inhibitors() == [], 'the logind idle lock to go')

    def watched_pid(self):
        '''The pid of the last "watching" line, once there is one.'''
        def last():
            for event in reversed(self.events()):
                if match := WATCHING.match(event):
                    return int(match.group(2))
            return None
        return wait_for(last, 'a watching line')

    @staticmethod
    def command_name(pid):
        with open(f'/proc/{pid}/comm', encoding='utf-8') as comm:
            return comm.read().strip()

    def run_glowmere(self, *command):
        return subprocess.Popen([GLOWMERE, 'run', *command], env=self.env, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, text=True)

    def sleeper(self):
        process = subprocess.Popen(['sleep', '600'])
        self.addCleanup(process.wait)
        self.addCleanup(process.kill)
        return process

    def test_run_keeps_awake_while_the_command_runs(self):
        # No Glowmere runs yet: `run` starts it in the background, as the other verbs do.
        run = self.run_glowmere('--', 'sh', '-c', 'echo out; echo err >&2; sleep 3')
        self.assert_held()
        self.assertTrue(self.status()['active'])
        child = self.watched_pid()
        self.assertEqual(self.events()[-3:-1], ['started indefinitely', f'watching sh (process {child})'])

        out, err = run.communicate(timeout=30)
        self.assertEqual(run.returncode, 0)
        self.assertEqual((out, err), ('out\n', 'err\n'), 'the command writes to our output, nothing else does')
        self.assert_released()
        wait_for(lambda: self.events()[-2:] == ['stopped (process ended)', 'level: off'], 'the session to end')
        self.assertFalse(self.status()['active'])

    def test_run_exits_with_the_commands_status(self):
        self.launch()
        self.assertEqual(self.glowmere('run', '--', 'sh', '-c', 'exit 3').returncode, 3)
        self.assertEqual(self.glowmere('run', '--', 'sh', '-c', 'kill -9 $$').returncode, 128 + 9)
        missing = self.glowmere('run', '--', 'no-such-command-anywhere')
        self.assertEqual(missing.returncode, 127)
        self.assertEqual(missing.stderr, 'glowmere: cannot run no-such-command-anywhere: No such file or directory\n')
        not_a_program = self.glowmere('run', '--', os.devnull)
        self.assertEqual(not_a_program.returncode, 126)
        self.assertEqual(not_a_program.stderr, f'glowmere: cannot run {os.devnull}: Permission denied\n')
        no_command = self.glowmere('run')
        self.assertEqual(no_command.returncode, 2)
        self.assertTrue(no_command.stderr.startswith('glowmere: run needs a command to run\n'))

    def test_kill_9_of_the_command_ends_the_session(self):
        self.launch()
        run = self.run_glowmere('--screen', 'off', '--', 'sleep', '600')
        child = self.watched_pid()
        wait_for(lambda: self.logind_inhibitors() != [], 'the idle lock')
        self.assertEqual(self.screensaver_inhibitors(), [], '--screen off lets the screen sleep')
        os.kill(child, signal.SIGKILL)
        run.communicate(timeout=30)
        self.assertEqual(run.returncode, 128 + 9)
        self.assert_released()
        self.assertEqual(self.events()[-2:], ['stopped (process ended)', 'level: off'])

    def test_sigterm_to_run_reaches_the_command(self):
        self.launch()
        run = self.run_glowmere('--', 'sleep', '600')
        self.watched_pid()
        run.send_signal(signal.SIGTERM)
        run.communicate(timeout=30)
        self.assertEqual(run.returncode, 128 + signal.SIGTERM)
        self.assert_released()

    def test_while_pid_ends_with_the_process_and_spares_a_later_timed_session(self):
        self.launch()
        first = self.sleeper()
        answer = self.glowmere('keep-awake', '--while-pid', str(first.pid))
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertTrue(answer.stdout.startswith('Awake (indefinitely)'), answer.stdout)
        self.assert_held()
        first.kill()
        first.wait()
        self.assert_released()
        self.assertEqual(self.events()[-2:], ['stopped (process ended)', 'level: off'])

        # A timed session started while a watch runs is not ended by that watch.
        second = self.sleeper()
        self.assertEqual(self.glowmere('keep-awake', '--while-pid', str(second.pid)).returncode, 0)
        self.assertEqual(self.glowmere('keep-awake', '2').returncode, 0)
        second.kill()
        second.wait()
        answer = self.glowmere('status')
        self.assertRegex(answer.stdout, r'^Awake \((1h 59m|2h) left\)')
        self.assertNotIn('stopped (process ended)', self.events()[-4:])
        self.assert_held()

    def test_the_pid_url_and_dbus_method(self):
        self.launch()
        process = self.sleeper()
        self.assertEqual(self.glowmere(f'glowmere://start?pid={process.pid}').returncode, 0)
        wait_for(lambda: self.watched_pid() == process.pid, 'the watch the URL asked for')
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)

        # Bad input leaves the timed session alone.
        self.assertEqual(self.glowmere('glowmere://start?pid=abc', 'glowmere://start?pid=4194305').returncode, 0)
        glowmere = self.session.get_object(BUS_NAME, OBJECT_PATH)
        with self.assertRaises(dbus.exceptions.DBusException) as refused:
            glowmere.KeepAwakeWhile(dbus.UInt32(4194305), dbus_interface=BUS_NAME)
        self.assertEqual(refused.exception.get_dbus_name(), 'org.glowmere.Glowmere.Error.ProcessRefused')
        self.assertEqual(refused.exception.get_dbus_message(), 'no process 4194305 is running')
        self.assertRegex(self.glowmere('status').stdout, r'^Awake \((59m|1h) left\)')

        answer = glowmere.KeepAwakeWhile(dbus.UInt32(process.pid), dbus_interface=BUS_NAME)
        self.assertTrue(answer.startswith('Awake (indefinitely)'), answer)
        process.kill()
        wait_for(lambda: self.events()[-2:] == ['stopped (process ended)', 'level: off'], 'the session to end')

    def test_while_pid_refuses_bad_processes_with_one_line(self):
        self.launch()
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)
        events = self.events()
        for pid, message in (('4194305', 'glowmere: no process 4194305 is running\n'),):
            answer = self.glowmere('keep-awake', '--while-pid', pid)
            self.assertEqual((answer.returncode, answer.stderr, answer.stdout), (1, message, ''))
        if os.getuid() == 0:
            other = subprocess.Popen(['setpriv', '--reuid=65534', '--regid=65534', '--clear-groups', 'sleep', '600'])
            self.addCleanup(other.wait)
            self.addCleanup(other.kill)
            wait_for(lambda: self.command_name(other.pid) == 'sleep', 'setpriv to become the other user')
            answer = self.glowmere('keep-awake', '--while-pid', str(other.pid))
            self.assertEqual((answer.returncode, answer.stderr),
                             (1, f'glowmere: process {other.pid} belongs to another user\n'))
        not_a_pid = self.glowmere('keep-awake', '--while-pid', 'abc')
        self.assertEqual(not_a_pid.returncode, 2)
        self.assertTrue(not_a_pid.stderr.startswith('glowmere: not a process id: abc\n'))
        self.assertEqual(self.events(), events, 'the running session is untouched')

    def test_a_listed_app_keeps_awake_while_it_runs(self):
        app = os.path.join(self.home.name, 'glowmere-e2e-player')
        shutil.copy(shutil.which('sleep'), app)
        self.store_settings({'keepAwakeApps': 'glowmere-e2e-player'})
        self.launch()
        player = subprocess.Popen([app, '600'])
        self.addCleanup(player.wait)
        self.addCleanup(player.kill)
        # The next tick sees it; `status` ticks at once.
        self.assertTrue(self.glowmere('status').stdout.startswith('Awake (indefinitely)'))
        self.assert_held()
        self.assertEqual(self.watched_pid(), player.pid)
        self.assertIn(f'watching app glowmere-e2e-player (process {player.pid})', self.events())
        player.kill()
        player.wait()
        self.assert_released()
        self.assertEqual(self.events()[-2:], ['stopped (app closed)', 'level: off'])


if __name__ == '__main__':
    unittest.main()
