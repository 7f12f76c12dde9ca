'''Glowmere on sway (headless, wlroots' headless backend) with waybar as the tray host: the item is
drawn in waybar's tray, the panel opens through XWayland next to the point the host gives, at
its own size, floating above the tiles and in no task list, and a second click closes it; the
toggle confirmation shows at the bottom centre; a window made full screen keeps the computer awake
until it leaves full screen, told by sway's list of toplevels. Skipped where sway, waybar or Xwayland
is missing.

Without input devices the headless seat has no keyboard, so Escape and the focus are not checked
here.
'''

import json
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

import dbus
from Xlib import X, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from harness import PANEL_DEADLINE, logged_events, wait_for  # noqa: E402

GLOWMERE = os.environ['GLOWMERE']
TEST_WINDOW = os.environ['GLOWMERE_TEST_WINDOW']
WATCHER = 'org.kde.StatusNotifierWatcher'
WIDTH, HEIGHT = 1280, 800


@unittest.skipUnless(all(shutil.which(tool) for tool in ('sway', 'waybar', 'Xwayland')),
                     'sway, waybar and Xwayland are not installed')
class SwayTest(unittest.TestCase):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        runtime = os.path.join(self.home.name, 'runtime')
        os.mkdir(runtime, 0o700)
        config = os.path.join(self.home.name, 'sway.conf')
        with open(config, 'w', encoding='utf-8') as file:
            file.write(f'xwayland enable\noutput HEADLESS-1 resolution {WIDTH}x{HEIGHT}\n'
                       'bar {\n    swaybar_command waybar\n}\n')
        settings = os.path.join(self.home.name, 'config', 'Glowmere')
        os.makedirs(settings)
        with open(os.path.join(settings, 'settings.json'), 'w', encoding='utf-8') as file:
            json.dump({'didShowWelcome': True, 'openWindowAtLaunch': False, 'keepAwakeFullScreen': True}, file)
        self.env = dict(os.environ, HOME=self.home.name, XDG_RUNTIME_DIR=runtime, WLR_BACKENDS='headless',
                        WLR_LIBINPUT_NO_DEVICES='1', WLR_RENDERER='pixman',
                        XDG_CONFIG_HOME=os.path.join(self.home.name, 'config'),
                        XDG_DATA_HOME=os.path.join(self.home.name, 'data'))
        for variable in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM'):
            self.env.pop(variable, None)
        self.sway = subprocess.Popen(['sway', '-c', config], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(self.stop_sway)
        self.socket = wait_for(lambda: next((os.path.join(runtime, name) for name in os.listdir(runtime)
                                             if name.startswith('sway-ipc')), None), 'sway')
        self.bus = dbus.SessionBus()
        wait_for(lambda: self.bus.name_has_owner(WATCHER), "waybar's tray")
        # Started by sway, as from a launcher: with sway's WAYLAND_DISPLAY and XWayland's DISPLAY.
        self.swaymsg('exec', f'{GLOWMERE} --background')
        wait_for(lambda: self.bus.name_has_owner('org.glowmere.Glowmere'), 'Glowmere on the bus')
        self.program = int(self.bus.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus',
                                                  'org.freedesktop.DBus', 'GetConnectionUnixProcessID', 's',
                                                  ['org.glowmere.Glowmere']))
        self.x = display.Display(self.program_env()['DISPLAY'])

    def tearDown(self):
        os.kill(self.program, signal.SIGTERM)

    def stop_sway(self):
        self.sway.terminate()
        try:
            self.sway.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.sway.kill()
            self.sway.wait()

    def swaymsg(self, *arguments):
        return subprocess.run(['swaymsg', '-s', self.socket, *arguments], capture_output=True, text=True,
                              check=True).stdout

    def program_env(self):
        with open(f'/proc/{self.program}/environ', encoding='utf-8') as file:
            return dict(entry.split('=', 1) for entry in file.read().split('\0') if '=' in entry)

    def sway_views(self):
        '''The names of the windows sway manages, tiled or floating.'''
        names = []

        def walk(node):
            if node.get('pid'):
                names.append(node.get('name'))
            for child in node.get('nodes', []) + node.get('floating_nodes', []):
                walk(child)
        walk(json.loads(self.swaymsg('-t', 'get_tree', '-r')))
        return names

    def focused_app(self):
        def walk(node):
            if node.get('focused'):
                return node.get('app_id')
            return next(filter(None, map(walk, node.get('nodes', []) + node.get('floating_nodes', []))), None)
        return walk(json.loads(self.swaymsg('-t', 'get_tree', '-r')))

    def events(self):
        return logged_events(self.env['XDG_DATA_HOME'])

    def status(self):
        return subprocess.run([GLOWMERE, 'status'], env=self.program_env(), capture_output=True, text=True,
                              check=True, timeout=30).stdout

    def shown(self):
        '''The X windows on screen, each as (geometry, whether it bypasses the window manager).'''
        found = []
        for window in self.x.screen().root.query_tree().children:
            try:
                attributes = window.get_attributes()
                if attributes.map_state == X.IsViewable:
                    found.append((window.get_geometry(), bool(attributes.override_redirect)))
            except Exception:  # gone meanwhile
                continue
        return found

    def item(self):
        watcher = self.bus.get_object(WATCHER, '/StatusNotifierWatcher')
        entry = wait_for(lambda: list(watcher.Get(WATCHER, 'RegisteredStatusNotifierItems',
                                                  dbus_interface='org.freedesktop.DBus.Properties')),
                         'the item in the tray')[0]
        service, path = str(entry).split('/', 1)
        return self.bus.get_object(service, '/' + path)

    def test_the_panel_opens_next_to_the_item_floating_at_its_own_size_and_a_second_click_closes_it(self):
        item = self.item()
        item.Activate(WIDTH - 30, 15, dbus_interface='org.kde.StatusNotifierItem')
        ((panel, bypasses),) = wait_for(self.shown, 'the panel', timeout=PANEL_DEADLINE)
        self.assertTrue(bypasses, 'sway would tile or centre a managed window')
        self.assertEqual(self.sway_views(), [], 'the panel is in no task list')
        self.assertLess(panel.width, 500)
        self.assertLess(panel.height, 600)
        self.assertEqual(panel.x + panel.width, WIDTH, 'kept on screen at the right edge')
        self.assertTrue(15 < panel.y < 40, 'just below the point')

        time.sleep(0.5)  # a second click, not the second half of a double click
        item.Activate(WIDTH - 30, 15, dbus_interface='org.kde.StatusNotifierItem')
        wait_for(lambda: self.shown() == [], 'the panel closed')

    def test_the_toggle_confirmation_shows_at_the_bottom_centre(self):
        self.item()
        subprocess.run([GLOWMERE, 'glowmere://toggle'], env=self.program_env(), check=True, timeout=30)
        ((hud, bypasses),) = wait_for(self.shown, 'the confirmation')
        self.assertTrue(bypasses)
        self.assertEqual(self.sway_views(), [])
        self.assertAlmostEqual(hud.x + hud.width / 2, WIDTH / 2, delta=2)
        self.assertGreater(hud.y, HEIGHT / 2)

    def test_a_full_screen_window_keeps_awake_until_it_leaves_full_screen(self):
        self.swaymsg('exec', f'env QT_QPA_PLATFORM=wayland {TEST_WINDOW} firefox Film')
        wait_for(lambda: self.focused_app() == 'firefox', 'the window in front')
        self.assertFalse(self.status().startswith('Awake'))

        self.swaymsg('[app_id=firefox]', 'fullscreen', 'enable')
        wait_for(lambda: self.status().startswith('Awake (indefinitely)'), 'the session')
        self.assertIn('watching firefox full screen', self.events())

        self.swaymsg('[app_id=firefox]', 'fullscreen', 'disable')
        wait_for(lambda: self.events()[-2:] == ['stopped (full screen ended)', 'level: off'], 'the session to end')
        self.assertFalse(self.status().startswith('Awake'))


if __name__ == '__main__':
    unittest.main()
