'''End-to-end tests of the shell on a real X server: the windows a launch opens, the tray item
registered with a StatusNotifierWatcher stand-in, the panel it drops, where the windows show,
and the URL window commands against the real windows.

Each test starts its own Xvfb and, on the private session bus of test_glowmere's fixture, the
watcher stand-in of tests/tray.
'''

import os
import subprocess
import time
import unittest

from Xlib import X, Xatom, protocol

from harness import OnXvfb, wait_for
from test_glowmere import GlowmereTest

WATCHER = 'org.kde.StatusNotifierWatcher'
WATCHER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tray',
                              'status_notifier_watcher.py')


class WithTrayWatcher:
    '''Put before a GlowmereTest: the watcher stand-in on the session bus, and the program's tray
    item registered with it.'''

    def setUp(self):
        super().setUp()
        self.watcher = subprocess.Popen(['/usr/bin/python3', WATCHER_SCRIPT])
        wait_for(lambda: self.session.name_has_owner(WATCHER), 'the watcher on the bus')

    def tearDown(self):
        super().tearDown()
        self.watcher.terminate()
        self.watcher.wait()

    def items(self):
        watcher = self.session.get_object(WATCHER, '/StatusNotifierWatcher')
        return list(watcher.Get(WATCHER, 'RegisteredStatusNotifierItems',
                                dbus_interface='org.freedesktop.DBus.Properties'))

    def item(self):
        entry = wait_for(lambda: (self.items() or [None])[0], 'the tray item registered')
        service, path = entry.split('/', 1)
        return self.session.get_object(service, '/' + path)


class ShellTest(WithTrayWatcher, OnXvfb, GlowmereTest):

    # Helpers

    def atom(self, name):
        return self.x.intern_atom(name)

    def windows(self):
        '''The mapped top-level windows: {title: window}; the panel under "panel".'''
        found = {}
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().map_state != X.IsViewable:
                    continue
                kind = window.get_full_property(self.atom('_NET_WM_WINDOW_TYPE'), Xatom.ATOM)
                name = window.get_wm_name()
            except Exception:  # a window that went away meanwhile
                continue
            if kind and self.atom('_NET_WM_WINDOW_TYPE_UTILITY') in list(kind.value):
                found['panel'] = window
            elif name:
                found[name] = window
        return found

    def wait_window(self, title, shown=True):
        return wait_for(lambda: (title in self.windows()) == shown or None,
                        f'{title} {"shown" if shown else "gone"}')

    def close(self, title):
        '''Closes a window as a window manager's close button does.'''
        window = self.windows()[title]
        event = protocol.event.ClientMessage(
            window=window, client_type=self.atom('WM_PROTOCOLS'),
            data=(32, [self.atom('WM_DELETE_WINDOW'), X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()
        self.wait_window(title, shown=False)

    def skips_taskbar(self, window):
        state = window.get_full_property(self.atom('_NET_WM_STATE'), Xatom.ATOM)
        atoms = list(state.value) if state else []
        return self.atom('_NET_WM_STATE_SKIP_TASKBAR') in atoms and self.atom('_NET_WM_STATE_SKIP_PAGER') in atoms

    def settle(self):
        '''A moment for windows the program should not open to show up if it did.'''
        time.sleep(0.5)

    # The tests

    def test_a_first_launch_opens_the_main_and_welcome_windows_and_the_tray_item(self):
        self.launch()
        self.wait_window('Glowmere')
        self.wait_window('Welcome to Glowmere')
        item = self.item()
        properties = item.GetAll('org.kde.StatusNotifierItem', dbus_interface='org.freedesktop.DBus.Properties')
        self.assertEqual(properties['Id'], 'glowmere')
        self.assertEqual(properties['Title'], 'Glowmere')
        self.assertEqual(properties['XAyatanaLabel'], '')
        self.assertEqual(self.glowmere('glowmere://start?hours=2').returncode, 0)
        wait_for(lambda: item.Get('org.kde.StatusNotifierItem', 'XAyatanaLabel',
                                  dbus_interface='org.freedesktop.DBus.Properties') == '2:00', 'the time left')

    def test_a_login_launch_opens_no_window(self):
        self.store_settings({'didShowWelcome': True})
        self.primary = subprocess.Popen([os.environ['GLOWMERE'], '--login'], env=self.env,
                                        stdout=subprocess.DEVNULL)
        wait_for(self.owner_pid, 'Glowmere on the session bus')
        self.item()
        self.settle()
        self.assertEqual(self.windows(), {})
        # A second login launch leaves the running one be.
        self.assertEqual(self.glowmere('--login').returncode, 0)
        self.settle()
        self.assertEqual(self.windows(), {})
        # Starting it again from the launcher opens the main window, made only now.
        self.assertEqual(self.glowmere().returncode, 0)
        self.wait_window('Glowmere')

    def test_a_login_launch_still_welcomes_a_new_user(self):
        self.primary = subprocess.Popen([os.environ['GLOWMERE'], '--login'], env=self.env,
                                        stdout=subprocess.DEVNULL)
        self.wait_window('Welcome to Glowmere')
        self.assertNotIn('Glowmere', self.windows())

    def test_activate_drops_the_panel_at_the_point_and_again_closes_it(self):
        self.store_settings({'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.launch()
        item = self.item()
        item.Activate(640, 2, dbus_interface='org.kde.StatusNotifierItem')
        panel = wait_for(lambda: self.windows().get('panel'), 'the panel')
        geometry = panel.get_geometry()
        self.assertLessEqual(geometry.x, 640)
        self.assertGreaterEqual(geometry.x + geometry.width, 640)
        self.assertGreaterEqual(geometry.y, 2)
        self.assertLess(geometry.y, 40)
        self.assertTrue(self.skips_taskbar(panel))
        time.sleep(0.5)  # a second click, not the second half of a double click
        item.Activate(640, 2, dbus_interface='org.kde.StatusNotifierItem')
        self.wait_window('panel', shown=False)

    def test_in_a_wayland_session_the_panel_takes_the_focus_back_once_right_after_opening(self):
        # An X11 client of a Wayland session (as through XWayland), whose panel bypasses the window
        # manager, which may yet move the focus to a window of its own just after the panel opened.
        self.env['WAYLAND_DISPLAY'] = 'wayland-none'
        self.store_settings({'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.launch()
        item = self.item()
        other = self.root.create_window(0, 0, 100, 100, 0, self.x.screen().root_depth)
        other.map()
        self.x.sync()

        def focus():
            return self.x.get_input_focus().focus

        item.Activate(640, 2, dbus_interface='org.kde.StatusNotifierItem')
        panel = self.wait_window('Glowmere') and self.windows()['Glowmere']
        wait_for(lambda: focus() == panel, 'the panel focused', timeout=3)
        other.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()
        wait_for(lambda: focus() == panel, 'the panel focused again', timeout=3)

        # Later the focus is the user's to move: the panel stays open without it.
        time.sleep(2.5)
        other.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.x.sync()
        self.settle()
        self.assertEqual(focus(), other)
        self.assertIn('Glowmere', self.windows())

    def test_url_window_commands_reach_the_real_windows(self):
        self.store_settings({'didShowWelcome': True})
        self.launch()
        self.wait_window('Glowmere')
        self.assertEqual(self.glowmere('glowmere://preferences').returncode, 0)
        self.wait_window('Glowmere Settings')
        self.assertEqual(self.glowmere('glowmere://welcome').returncode, 0)
        self.wait_window('Welcome to Glowmere')

        self.close('Glowmere Settings')
        self.close('Glowmere')
        self.assertEqual(self.glowmere('glowmere://open?pane=activity', 'glowmere://preferences').returncode, 0)
        self.settle()
        shown = self.windows()
        self.assertNotIn('Glowmere', shown, 'open never makes a main window')
        self.assertNotIn('Glowmere Settings', shown, 'preferences need a main window')
        self.assertIsNone(self.primary.poll(), 'closing the windows did not quit')

        self.assertEqual(self.glowmere().returncode, 0)
        self.wait_window('Glowmere')
        self.assertEqual(self.glowmere('glowmere://open?pane=activity').returncode, 0)
        self.assertEqual(self.glowmere('glowmere://preferences').returncode, 0)
        self.wait_window('Glowmere Settings')

    def test_menu_bar_only_keeps_the_windows_out_of_the_taskbar(self):
        self.store_settings({'presence': 'menuBarOnly'})
        self.launch()
        self.wait_window('Glowmere')
        self.wait_window('Welcome to Glowmere')
        self.item()
        self.assertTrue(self.skips_taskbar(self.windows()['Glowmere']))
        self.assertTrue(self.skips_taskbar(self.windows()['Welcome to Glowmere']))

    def test_dock_only_has_no_tray_item_and_windows_in_the_taskbar(self):
        self.store_settings({'presence': 'dockOnly'})
        self.launch()
        self.wait_window('Glowmere')
        self.settle()
        self.assertEqual(self.items(), [])
        self.assertFalse(self.skips_taskbar(self.windows()['Glowmere']))


if __name__ == '__main__':
    unittest.main()
