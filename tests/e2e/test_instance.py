'''One Glowmere per session, and the verbs without a usable display.

However many starts and verbs race, one process serves the session and no start opens a window
it was not asked for; the verbs and the URLs for a running Glowmere are plain bus clients, and a
program that a verb starts where no display opens runs headless.
'''

import os
import subprocess
import unittest

from Xlib import X

from harness import OnXvfb, wait_for
from test_glowmere import GLOWMERE, GlowmereTest

STATUS_LINE = r'^Off · battery 82% · 30\.5°C · thermal normal\n$'


def glowmere_processes(env):
    '''The pids of the running glowmere executables of the test whose environment is `env`; other
    tests running beside it start their own.'''
    program = os.path.realpath(GLOWMERE)
    own_folder = f"XDG_CONFIG_HOME={env['XDG_CONFIG_HOME']}".encode()
    found = []
    for entry in os.listdir('/proc'):
        try:
            if not entry.isdigit() or os.readlink(f'/proc/{entry}/exe') != program:
                continue
            with open(f'/proc/{entry}/environ', 'rb') as environ:
                if own_folder in environ.read().split(b'\0'):
                    found.append(int(entry))
        except OSError:
            continue
    return found


class RacingStartsTest(OnXvfb, GlowmereTest):
    def test_verbs_racing_a_login_start_find_one_quiet_instance(self):
        self.store_settings({'didShowWelcome': True})
        root = self.x.screen().root
        root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()

        self.primary = subprocess.Popen([GLOWMERE, '--login'], env=self.env, stdout=subprocess.DEVNULL)
        verbs = [subprocess.Popen([GLOWMERE, 'status'], env=self.env, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True) for _ in range(10)]
        for verb in verbs:
            out, err = verb.communicate(timeout=60)
            self.assertEqual(verb.returncode, 0, err)
            self.assertRegex(out, STATUS_LINE)

        # The login start or a verb's background start may win the race; either way one serves.
        owner = self.owner_pid()
        self.assertIn(owner, glowmere_processes(self.env))
        wait_for(lambda: glowmere_processes(self.env) == [owner], 'the one process left')
        if owner != self.primary.pid:
            self.assertEqual(self.primary.wait(timeout=15), 0)
        mapped = []
        while self.x.pending_events():
            event = self.x.next_event()
            if event.type == X.MapNotify and not event.override:
                mapped.append(event.window)
        self.assertEqual(mapped, [], 'a start opened a window')

    def test_a_launcher_start_racing_a_login_start_brings_the_window(self):
        self.store_settings({'didShowWelcome': True})
        self.primary = subprocess.Popen([GLOWMERE, '--login'], env=self.env, stdout=subprocess.DEVNULL)
        launcher = subprocess.Popen([GLOWMERE], env=self.env, stdout=subprocess.DEVNULL)
        # Either start may win the race: the other hands over (the launcher) or leaves quietly.
        owner = wait_for(self.owner_pid, 'a process serving the session')
        self.assertIn(owner, (self.primary.pid, launcher.pid))
        loser = launcher if owner == self.primary.pid else self.primary
        self.assertEqual(loser.wait(timeout=30), 0)
        if owner == launcher.pid:
            self.primary = launcher  # torn down as the program
        wait_for(lambda: self.root.query_tree().children and any(
            window.get_wm_name() == 'Glowmere' and window.get_attributes().map_state == X.IsViewable
            for window in self.root.query_tree().children), 'the main window')


class WithoutDisplayTest(GlowmereTest):
    def test_a_verb_answers_and_its_program_runs_headless_without_a_usable_display(self):
        del self.env['QT_QPA_PLATFORM']
        cases = {
            'a Wayland compositor that is gone': {'WAYLAND_DISPLAY': 'wayland-9'},
            'no display at all': {},
            'an X display that is gone': {'DISPLAY': ':1234'},
            'both gone': {'DISPLAY': ':1234', 'WAYLAND_DISPLAY': 'wayland-9'},
        }
        for name, display in cases.items():
            with self.subTest(name):
                env = dict(self.env, **display)
                answer = subprocess.run([GLOWMERE, 'status'], env=env, capture_output=True, text=True, timeout=60)
                self.assertEqual(answer.returncode, 0, answer.stderr)
                self.assertRegex(answer.stdout, STATUS_LINE)
                started = self.owner_pid()
                self.assertIsNotNone(started)
                self.assertEqual(self.status()['active'], False)
                os.kill(started, 15)
                wait_for(lambda: self.owner_pid() is None, 'the program to quit')

    def test_verbs_and_urls_for_the_running_program_open_no_display(self):
        self.launch()
        # A platform that cannot open would abort any process that loads it.
        env = dict(self.env, QT_QPA_PLATFORM='xcb', DISPLAY=':1234')
        answer = subprocess.run([GLOWMERE, 'keep-awake', '1'], env=env, capture_output=True, text=True, timeout=60)
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertRegex(answer.stdout, r'^Awake ')
        forwarded = subprocess.run([GLOWMERE, 'glowmere://stop'], env=env, capture_output=True, text=True, timeout=60)
        self.assertEqual(forwarded.returncode, 0, forwarded.stderr)
        wait_for(lambda: self.status()['active'] is False, 'the stop')


if __name__ == '__main__':
    unittest.main()
