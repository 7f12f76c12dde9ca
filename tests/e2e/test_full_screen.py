'''End-to-end tests of "Keep awake while a window is full screen": the program on an X server of
its own with openbox as the window manager, and a window of the test's own that a pager's
requests bring in front and make full screen. The rest of the staging is GlowmereTest's.
'''

import os
import signal
import subprocess
import time
import unittest

from Xlib import X
from Xlib.protocol import event

from harness import OnXvfb, wait_for
from test_glowmere import GLOWMERE, GlowmereTest

TITLE = 'Big Buck Bunny — Mozilla Firefox'


class FullScreenTest(OnXvfb, GlowmereTest):
    def setUp(self):
        super().setUp()
        self.window_manager = None
        try:
            self.start_window_manager()
        except BaseException:
            self.tearDown()
            raise

    def tearDown(self):
        self.stop_window_manager()
        super().tearDown()

    # Helpers

    def start_window_manager(self):
        check = self.x.intern_atom('_NET_SUPPORTING_WM_CHECK')
        # openbox now and then hangs in its start, in the child it forks; another start goes through.
        for _ in range(3):
            self.window_manager = subprocess.Popen(['openbox', '--sm-disable'], env=self.env, start_new_session=True,
                                                   stdout=subprocess.DEVNULL)
            try:
                wait_for(lambda: self.root.get_full_property(check, X.AnyPropertyType), 'openbox to run', timeout=5)
                return
            except AssertionError:
                self.stop_window_manager()
        raise AssertionError('openbox did not start')

    def stop_window_manager(self):
        if self.window_manager:
            os.killpg(self.window_manager.pid, signal.SIGKILL)
            self.window_manager.wait()
            self.window_manager = None

    def launch_quietly(self):
        # Without a window of its own that could take the focus from the test's.
        self.primary = subprocess.Popen([GLOWMERE, '--background'], env=self.env, stdout=subprocess.DEVNULL)
        wait_for(self.owner_pid, 'Glowmere on the session bus')

    def ask(self, window, message, data):
        request = event.ClientMessage(window=window, client_type=self.x.intern_atom(message), data=(32, data))
        self.root.send_event(request, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()

    def active(self):
        active = self.root.get_full_property(self.x.intern_atom('_NET_ACTIVE_WINDOW'), X.AnyPropertyType)
        return active.value[0] if active and len(active.value) else None

    def open_in_front(self, class_name, title):
        screen = self.x.screen()
        window = self.root.create_window(0, 0, 640, 360, 0, screen.root_depth)
        window.set_wm_class('player', class_name)
        window.change_property(self.x.intern_atom('_NET_WM_NAME'), self.x.intern_atom('UTF8_STRING'), 8,
                               title.encode())
        window.map()
        self.x.sync()

        def in_front():
            if self.active() == window.id:
                return True
            self.ask(window, '_NET_ACTIVE_WINDOW', [2, X.CurrentTime, 0, 0, 0])
            time.sleep(0.05)
            return False
        wait_for(in_front, 'the window in front')
        return window

    def set_full_screen(self, window, on):
        self.ask(window, '_NET_WM_STATE', [1 if on else 0, self.x.intern_atom('_NET_WM_STATE_FULLSCREEN'), 0, 2, 0])

    def assert_released(self):
        wait_for(lambda: self.screensaver_inhibitors() == [], 'the screen saver inhibitor to go')
        wait_for(lambda: self.logind_inhibitors() == [], 'the logind idle lock to go')

    # The tests

    def test_a_full_screen_window_keeps_awake_until_it_leaves_full_screen(self):
        self.store_settings({'keepAwakeFullScreen': True})
        self.launch_quietly()
        film = self.open_in_front('firefox', TITLE)
        self.assertFalse(self.status()['active'])

        self.set_full_screen(film, True)
        self.assert_held()
        self.assertEqual(self.events()[-3:-1], ['started indefinitely', 'watching firefox full screen'])
        self.assertTrue(self.glowmere('status').stdout.startswith('Awake (indefinitely)'))

        self.set_full_screen(film, False)
        self.assert_released()
        wait_for(lambda: self.events()[-2:] == ['stopped (full screen ended)', 'level: off'], 'the session to end')

        # In front again and full screen, then closed.
        self.set_full_screen(film, True)
        self.assert_held()
        film.destroy()
        self.x.sync()
        self.assert_released()
        self.assertEqual(self.events()[-2:], ['stopped (full screen ended)', 'level: off'])

    def test_a_timed_session_outlives_the_full_screen(self):
        self.store_settings({'keepAwakeFullScreen': True})
        self.launch_quietly()
        film = self.open_in_front('firefox', TITLE)
        self.set_full_screen(film, True)
        self.assert_held()
        self.assertRegex(self.glowmere('keep-awake', '1').stdout, r'^Awake \((59m|1h 0m) left\)')

        # Another window in front: the film is no longer the full-screen active window.
        self.open_in_front('xterm', 'Terminal')
        # The program reads the change from the X server; give it the time it needs, which a
        # status answer cannot tell, as no event comes of it.
        time.sleep(0.5)
        self.assertRegex(self.glowmere('status').stdout, r'^Awake \((59m|1h 0m) left\)')
        self.assertNotIn('stopped (full screen ended)', self.events())

if __name__ == '__main__':
    unittest.main()
