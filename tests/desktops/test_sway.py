'''Glowmere on sway (headless, wlroots' headless backend) at output scale 2, with waybar as the tray
host, once with XWayland and once without: the main window is a Wayland window drawn at 2×; a click
on the item in waybar opens the panel, a layer surface, beside the item at its own size, in no task
list; a second click, a click elsewhere and Escape close it; the toggle confirmation shows at the
bottom centre; a window made full screen keeps the computer awake until it leaves full screen, told
by sway's list of toplevels. Input comes from a virtual pointer and keyboard (wayland_input.py), what is on screen
from grim. Skipped where sway, waybar, grim or Xwayland is missing.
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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from harness import logged_events, wait_for  # noqa: E402
from screenshots import PanelOnScreen, Screenshot  # noqa: E402
from wayland_input import WaylandInput  # noqa: E402

GLOWMERE = os.environ['GLOWMERE']
TEST_WINDOW = os.environ['GLOWMERE_TEST_WINDOW']
WATCHER = 'org.kde.StatusNotifierWatcher'
# The output in logical pixels, drawn at scale 2.
WIDTH, HEIGHT, SCALE = 1280, 800, 2
BAR_HEIGHT = 30
# waybar's tray as the only module, at the right end: the one item's icon is here.
ITEM = (WIDTH - 20, BAR_HEIGHT // 2)
WAYBAR_CONFIG = {'layer': 'bottom', 'position': 'top', 'height': BAR_HEIGHT, 'modules-right': ['tray'],
                 'tray': {'icon-size': 20}}

INSTALLED = all(shutil.which(tool) for tool in ('sway', 'waybar', 'grim', 'wtype', 'Xwayland'))
NOT_INSTALLED = 'sway, waybar, grim, wtype or Xwayland is not installed'


class OnSway(PanelOnScreen):
    '''Put before unittest.TestCase: sway with waybar and the program, with XWayland or without.'''
    XWAYLAND = True

    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.addCleanup(self.home.cleanup)
        runtime = os.path.join(self.home.name, 'runtime')
        os.mkdir(runtime, 0o700)
        waybar = os.path.join(self.home.name, 'config', 'waybar')
        os.makedirs(waybar)
        with open(os.path.join(waybar, 'config'), 'w', encoding='utf-8') as file:
            json.dump(WAYBAR_CONFIG, file)
        config = os.path.join(self.home.name, 'sway.conf')
        with open(config, 'w', encoding='utf-8') as file:
            file.write(f'xwayland {"enable" if self.XWAYLAND else "disable"}\n'
                       f'output HEADLESS-1 resolution {WIDTH * SCALE}x{HEIGHT * SCALE} scale {SCALE}\n'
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
        self.env['WAYLAND_DISPLAY'] = wait_for(
            lambda: next((name for name in os.listdir(runtime) if name.startswith('wayland-')
                          and not name.endswith('.lock')), None), "sway's socket")
        self.input = WaylandInput(os.path.join(runtime, self.env['WAYLAND_DISPLAY']))
        self.addCleanup(self.input.close)
        self.bus = dbus.SessionBus()
        wait_for(lambda: self.bus.name_has_owner(WATCHER), "waybar's tray")
        # Started by sway, as from a launcher: with sway's WAYLAND_DISPLAY, and XWayland's DISPLAY
        # where it runs.
        self.swaymsg('exec', f'{GLOWMERE} --background')
        wait_for(lambda: self.bus.name_has_owner('org.glowmere.Glowmere'), 'Glowmere on the bus')
        self.program = int(self.bus.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus',
                                                  'org.freedesktop.DBus', 'GetConnectionUnixProcessID', 's',
                                                  ['org.glowmere.Glowmere']))
        self.assertEqual('DISPLAY' in self.program_env(), self.XWAYLAND)
        self.item()
        self.park_pointer()
        time.sleep(0.3)  # the item drawn in the bar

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

    def views(self):
        '''The windows sway manages, tiled or floating: {name: node}.'''
        found = {}

        def walk(node):
            if node.get('pid'):
                found[node.get('name')] = node
            for child in node.get('nodes', []) + node.get('floating_nodes', []):
                walk(child)
        walk(json.loads(self.swaymsg('-t', 'get_tree', '-r')))
        return found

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

    def screenshot(self, region=(0, BAR_HEIGHT, WIDTH, HEIGHT - BAR_HEIGHT)):
        '''By default, what lies below the bar, where the item's icon changes.'''
        x, y, width, height = region
        shot = subprocess.run(['grim', '-g', f'{x},{y} {width}x{height}', '-t', 'ppm', '-'], env=self.env,
                              capture_output=True, check=True).stdout
        return Screenshot.from_ppm(shot, SCALE, (x, y))

    def item(self):
        watcher = self.bus.get_object(WATCHER, '/StatusNotifierWatcher')
        return wait_for(lambda: list(watcher.Get(WATCHER, 'RegisteredStatusNotifierItems',
                                                 dbus_interface='org.freedesktop.DBus.Properties')),
                        'the item in the tray')[0]

    def park_pointer(self):
        '''The pointer to the bottom left corner, where the screenshots always show it.'''
        self.input.move_to(0, HEIGHT - 1, WIDTH, HEIGHT)

    def click(self, point):
        self.input.move_to(*point, WIDTH, HEIGHT)
        self.input.click()
        self.park_pointer()

    def open_panel(self, desktop):
        '''Clicks the item; the panel's box and the time from the click to it on screen.'''
        probe = (WIDTH - 60, BAR_HEIGHT + 40, 8, 8)  # a spot inside the panel in the corner
        return self.open_panel_by(lambda: self.click(ITEM), desktop, probe)

    # The tests

    def test_the_panel_opens_beside_the_item_and_a_second_click_elsewhere_and_escape_close_it(self):
        desktop = self.screenshot()
        box, took = self.open_panel(desktop)
        x, y, width, height = box
        grim_alone = time.monotonic()
        self.screenshot((0, BAR_HEIGHT, 8, 8))
        grim_alone = time.monotonic() - grim_alone
        print(f'\nclick to panel on screen: {took * 1000:.0f} ms (one grim capture: {grim_alone * 1000:.0f} ms); '
              f'panel {width}x{height} at {x},{y}', file=sys.stderr)
        self.assertEqual(self.views(), {}, 'in no task list, nor tiled')
        self.assertLess(width, 500, 'at its own size')
        self.assertLess(height, 600)
        self.assertLessEqual(x + width, WIDTH)
        self.assertLess(y - BAR_HEIGHT, 10, 'just below the bar')
        near_x = max(x - ITEM[0], 0, ITEM[0] - (x + width))
        near_y = max(y - ITEM[1], 0, ITEM[1] - (y + height))
        self.assertLess(max(near_x, near_y), 100, 'beside the item')

        time.sleep(0.5)  # a second click, not the second half of a double click
        self.click(ITEM)
        self.assert_closed(desktop, 'a second click')

        self.open_panel(desktop)
        self.click((WIDTH // 3, HEIGHT // 2))
        self.assert_closed(desktop, 'a click elsewhere')

        self.open_panel(desktop)
        self.input.press('Escape')
        self.assert_closed(desktop, 'Escape')

@unittest.skipUnless(INSTALLED, NOT_INSTALLED)
class SwayWithXWaylandTest(OnSway, unittest.TestCase):
    '''Sway's default: an X server for X11 programs beside the Wayland ones.'''

    def test_the_main_window_is_a_wayland_window_drawn_at_the_outputs_scale(self):
        self.swaymsg('exec', GLOWMERE)
        window = wait_for(lambda: self.views().get('Glowmere'), 'the main window')
        self.assertEqual(window['shell'], 'xdg_shell')
        rect = window['rect']
        # The window's top left part, with its sidebar and heading, once drawn.
        region = (rect['x'], rect['y'], min(rect['width'], 500), min(rect['height'], 300))
        share = wait_for(lambda: (lambda share: share if share > 0.01 else None)(
            self.screenshot(region).doubled_share()), 'the window drawn at 2×', timeout=5)
        print(f'\n2×2 blocks not alike in the main window: {share:.1%} (0 % when enlarged from 1×)', file=sys.stderr)

    def press_ctrl_alt_super_t(self):
        subprocess.run(['wtype', '-M', 'ctrl', '-M', 'alt', '-M', 'logo', 't', '-m', 'logo', '-m', 'alt', '-m', 'ctrl'],
                       env=self.env, check=True, timeout=10)

    def test_a_key_bound_in_sway_to_the_toggle_verb_starts_a_session_with_its_confirmation(self):
        # The line the settings give for sway, where no program can hold a global key.
        self.swaymsg('bindsym', 'Ctrl+Mod1+Mod4+t', 'exec', f'{GLOWMERE} toggle')
        desktop = self.screenshot()
        self.press_ctrl_alt_super_t()

        # Read as soon as it shows: it fades out 1.6 s after it came, however slow the program is, and
        # while it fades in, what shows of it is already its box or a centred part of it.
        x, y, width, height = wait_for(lambda: self.screenshot().changed_box(desktop), 'the confirmation')
        self.assertEqual(self.views(), {}, 'the confirmation is no window')
        self.assertAlmostEqual(x + width / 2, WIDTH / 2, delta=2)
        self.assertGreater(y, HEIGHT / 2)
        self.assertLessEqual(max(width, height), 220)
        self.assertTrue(self.status().startswith('Awake'))

        self.press_ctrl_alt_super_t()
        wait_for(lambda: self.status().startswith('Off'), 'the session to end')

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


@unittest.skipUnless(INSTALLED, NOT_INSTALLED)
class SwayWithoutXWaylandTest(OnSway, unittest.TestCase):
    XWAYLAND = False

    def test_tab_and_space_work_the_panel_from_the_keyboard(self):
        desktop = self.screenshot()
        box, _ = self.open_panel(desktop)
        stored = self.stored_state()
        # Tab moves the focus through the panel's controls until one draws its focus ring.
        panel = self.screenshot(box)
        for _ in range(15):
            self.input.press('Tab')
            time.sleep(0.2)
            if self.screenshot(box).pixels != panel.pixels:
                break
        else:
            self.fail('Tab never moved the focus to a control that shows it')
        self.input.press('space')
        wait_for(lambda: self.stored_state() != stored, 'Space to work the focused control')

    def stored_state(self):
        with open(os.path.join(self.env['XDG_DATA_HOME'], 'Glowmere', 'status.json'), encoding='utf-8') as file:
            state = json.load(file)
        del state['updatedAt']
        return state


if __name__ == '__main__':
    unittest.main()
