'''The shell on a desktop without any tray (no StatusNotifierWatcher, no XEmbed tray), and
"Taskbar only": a running session is never left without a way back, and closing the main window
then minimises it to its taskbar entry (a window manager is asked with WM_CHANGE_STATE, which the
test reads on the root as one would).
'''

import signal
import subprocess
import unittest

from Xlib import X, protocol

from harness import wait_for
from test_glowmere import GLOWMERE
from test_shell import ShellTest, WithTrayWatcher

ICONIC = 3


class NoTrayTest(ShellTest):
    def setUp(self):
        # The shell's set-up without its watcher: this desktop has no tray.
        super(WithTrayWatcher, self).setUp()
        # Qt asks for iconic state with an event to the root for StructureNotify listeners.
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.StructureNotifyMask)
        self.x.sync()

    def tearDown(self):
        super(WithTrayWatcher, self).tearDown()

    def minimise_requests(self):
        '''The windows asked to be iconified since the last call.'''
        change_state = self.atom('WM_CHANGE_STATE')
        asked = []
        while self.x.pending_events():
            event = self.x.next_event()
            if event.type == X.ClientMessage and event.client_type == change_state and \
                    event.data[1][0] == ICONIC:
                asked.append(event.window.id)
        return asked

    def ask_to_close(self, title):
        '''Clicks the close button as a window manager passes it on, without waiting for the result.'''
        self.minimise_requests()
        window = self.windows()[title]
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom('WM_PROTOCOLS'),
            data=(32, [self.atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()

    def keeps_running_notices(self):
        return [n for n in self.notifications() if n[2] == 'Glowmere keeps running']

    def test_closing_the_window_during_a_session_minimises_it_and_says_so_once(self):
        self.store_settings({'didShowWelcome': True})
        self.launch()
        self.wait_window('Glowmere')
        main = self.windows()['Glowmere']
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)

        for attempt in range(2):
            if attempt:
                self.assertEqual(self.glowmere().returncode, 0)  # back from the taskbar
            self.ask_to_close('Glowmere')
            wait_for(lambda: main.id in self.minimise_requests(), 'the main window minimised')
            self.assertIn('Glowmere', self.windows(), 'the window was closed')
        wait_for(self.keeps_running_notices, 'the notice')
        self.settle()
        self.assertEqual(len(self.keeps_running_notices()), 1)
        self.assertIn('no tray', self.keeps_running_notices()[0][3])

        # Without a session there is nothing to keep in view: closing closes.
        self.assertEqual(self.glowmere('let-sleep').returncode, 0)
        self.close('Glowmere')

    def test_a_session_started_with_no_window_shows_in_the_taskbar(self):
        self.store_settings({'didShowWelcome': True})
        self.primary = subprocess.Popen([GLOWMERE, '--login'], env=self.env, stdout=subprocess.DEVNULL)
        wait_for(self.owner_pid, 'Glowmere on the session bus')
        self.settle()
        self.assertEqual(self.windows(), {})
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)
        self.wait_window('Glowmere')
        main = self.windows()['Glowmere']
        wait_for(lambda: main.id in self.minimise_requests(), 'the main window minimised')

    def test_taskbar_only_minimises_rather_than_closes_without_a_session(self):
        self.store_settings({'didShowWelcome': True, 'presence': 'dockOnly'})
        self.launch()
        self.wait_window('Glowmere')
        main = self.windows()['Glowmere']
        self.ask_to_close('Glowmere')
        wait_for(lambda: main.id in self.minimise_requests(), 'the main window minimised')
        self.settle()
        self.assertIn('Glowmere', self.windows())
        self.assertEqual(self.keeps_running_notices(), [], 'the user chose the taskbar')

    def test_quit_and_sigterm_quit_though_the_window_keeps_its_taskbar_entry(self):
        self.store_settings({'didShowWelcome': True, 'presence': 'dockOnly'})
        for quit in (self.quit_from_the_menu, lambda: self.primary.send_signal(signal.SIGTERM)):
            self.launch()
            self.wait_window('Glowmere')
            quit()
            self.assertEqual(self.primary.wait(timeout=15), 0)
            self.primary = None

    def quit_from_the_menu(self):
        window = self.windows()['Glowmere']
        subprocess.run(['xdotool', 'windowfocus', '--sync', str(window.id), 'key', 'ctrl+q'],
                       env=self.env, check=True)

    def test_a_quiet_start_with_taskbar_only_opens_the_window_minimised(self):
        self.store_settings({'didShowWelcome': True, 'presence': 'dockOnly'})
        self.primary = subprocess.Popen([GLOWMERE, '--login'], env=self.env, stdout=subprocess.DEVNULL)
        self.wait_window('Glowmere')
        main = self.windows()['Glowmere']
        wait_for(lambda: main.id in self.minimise_requests(), 'the main window minimised')


if __name__ == '__main__':
    unittest.main()
