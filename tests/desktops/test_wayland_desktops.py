'''Glowmere on KDE's KWin and on GNOME Shell, each a Wayland compositor running headless with XWayland
beside it, and with a StatusNotifierWatcher stand-in for the tray host, whose click reaches the item
as Activate on the bus.

KWin offers the layer shell: the program is a Wayland client there, its main window drawn at the
output's scale 2; Activate with a point inside the icon opens the panel, a layer surface, in the top
right corner at its own size; Escape and a click elsewhere close it; `glowmere toggle` starts and ends
a session with the confirmation at the bottom centre. Input comes from KWin's fake input device
(wayland_input.py), what is on screen from KWin's screenshot interface.

Skipped where the compositor is not installed.
'''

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
from harness import PANEL_DEADLINE, owner_pid, store_settings, wait_for, xdg_env  # noqa: E402
from screenshots import Screenshot  # noqa: E402
from wayland_input import WaylandInput  # noqa: E402

GLOWMERE = os.environ['GLOWMERE']
HERE = os.path.dirname(os.path.abspath(__file__))
WATCHER = 'org.kde.StatusNotifierWatcher'
WATCHER_SCRIPT = os.path.join(HERE, '..', 'tray', 'status_notifier_watcher.py')
ITEM = 'org.kde.StatusNotifierItem'
WIDTH, HEIGHT = 1280, 800


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class OnWaylandDesktop:
    '''Put before unittest.TestCase: the compositor (start_compositor) and the watcher stand-in, once
    for the class; the program afresh for each test, in folders of its own.'''

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        home = tempfile.TemporaryDirectory()
        cls.addClassCleanup(home.cleanup)
        cls.home = home.name
        cls.runtime = os.path.join(cls.home, 'runtime')
        os.mkdir(cls.runtime, 0o700)
        cls.desktop_env = xdg_env(cls.home, HOME=cls.home, XDG_RUNTIME_DIR=cls.runtime,
                                  XDG_CACHE_HOME=os.path.join(cls.home, 'cache'))
        for variable in ('DISPLAY', 'WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'XAUTHORITY'):
            cls.desktop_env.pop(variable, None)
        cls.bus = dbus.SessionBus()
        cls.start_compositor()
        cls.spawn(['/usr/bin/python3', WATCHER_SCRIPT])
        wait_for(lambda: cls.bus.name_has_owner(WATCHER), 'the watcher on the bus')

    def setUp(self):
        folders = tempfile.TemporaryDirectory()
        self.addCleanup(folders.cleanup)
        self.env = xdg_env(folders.name, **{name: value for name, value in self.desktop_env.items()
                                            if name not in ('XDG_CONFIG_HOME', 'XDG_DATA_HOME')})
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.program = subprocess.Popen([GLOWMERE, '--background'], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(stop, self.program)
        wait_for(lambda: owner_pid(self.bus) == self.program.pid, 'Glowmere on the bus')
        self.item = self.registered_item()

    @classmethod
    def spawn(cls, command, env=None):
        '''Starts a part of the desktop, which lives as long as the class.'''
        process = subprocess.Popen(command, env=env or cls.desktop_env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        cls.addClassCleanup(stop, process)
        return process

    def registered_item(self):
        watcher = self.bus.get_object(WATCHER, '/StatusNotifierWatcher')
        entry = wait_for(lambda: list(watcher.Get(WATCHER, 'RegisteredStatusNotifierItems',
                                                  dbus_interface='org.freedesktop.DBus.Properties')),
                         'the item registered')[0]
        service, path = entry.split('/', 1)
        return self.bus.get_object(service, '/' + path)

    def activate(self, x, y):
        self.item.Activate(x, y, dbus_interface=ITEM)

    def glowmere(self, *arguments):
        return subprocess.run([GLOWMERE, *arguments], env=self.env, capture_output=True, text=True,
                              timeout=30)

    def status(self):
        return self.glowmere('status').stdout

    def loaded(self, library):
        '''Whether the program has loaded a library whose file name starts with `library`.'''
        with open(f'/proc/{self.program.pid}/maps', encoding='utf-8') as maps:
            return any(os.path.basename(line.split()[-1]).startswith(library)
                       for line in maps if '/' in line)


# KWin 5.27's virtual backend at scale 2: a Wayland output of 2560×1600 pixels.
KWIN_SCALE = 2


@unittest.skipUnless(shutil.which('kwin_wayland'), 'kwin_wayland (kwin-wayland) is not installed')
class KwinTest(OnWaylandDesktop, unittest.TestCase):

    @classmethod
    def start_compositor(cls):
        # KWin's file capability (to raise its own limits) is more than a container may grant, which
        # makes the kernel refuse to run it at all; a copy runs without it.
        kwin = os.path.join(cls.home, 'kwin_wayland')
        shutil.copy(shutil.which('kwin_wayland'), kwin)
        displays = os.path.join(cls.home, 'displays')
        # KWin tells the programs it starts where XWayland is.
        tell = os.path.join(cls.home, 'tell-displays')
        with open(tell, 'w', encoding='utf-8') as file:
            file.write(f'#!/bin/sh\necho "$DISPLAY $XAUTHORITY" > {displays}.new\nmv {displays}.new {displays}\n')
        os.chmod(tell, 0o755)
        cls.desktop_env.update(XDG_CURRENT_DESKTOP='KDE', KDE_FULL_SESSION='true', KDE_SESSION_VERSION='5')
        # The fake input device and the screenshots, which KWin keeps for its own desktop's programs.
        compositor_env = dict(cls.desktop_env, KWIN_WAYLAND_NO_PERMISSION_CHECKS='1',
                              KWIN_SCREENSHOT_NO_PERMISSION_CHECKS='1')
        cls.spawn([kwin, '--virtual', '--width', str(WIDTH), '--height', str(HEIGHT), '--scale', str(KWIN_SCALE),
                    '--xwayland', '--socket', 'wayland-glowmere', '--no-lockscreen', '--no-global-shortcuts',
                    '--no-kactivities', tell], env=compositor_env)
        wait_for(lambda: os.path.exists(displays), 'KWin with XWayland', timeout=20)
        with open(displays, encoding='utf-8') as file:
            display, *authority = file.read().split()
        cls.desktop_env.update(WAYLAND_DISPLAY='wayland-glowmere', DISPLAY=display)
        if authority:
            cls.desktop_env['XAUTHORITY'] = authority[0]
        cls.input = WaylandInput(os.path.join(cls.runtime, 'wayland-glowmere'))
        cls.addClassCleanup(cls.input.close)
        cls.park_pointer()

    def screenshot(self, region=(0, 0, WIDTH, HEIGHT)):
        '''The region at the output's resolution, through KWin's screenshot interface.'''
        x, y, width, height = region
        screenshots = self.bus.get_object('org.kde.KWin.ScreenShot2', '/org/kde/KWin/ScreenShot2')
        read, write = os.pipe()
        try:
            result = screenshots.CaptureArea(x, y, dbus.UInt32(width), dbus.UInt32(height),
                                             {'native-resolution': True}, dbus.types.UnixFd(write),
                                             dbus_interface='org.kde.KWin.ScreenShot2')
        finally:
            os.close(write)
        with os.fdopen(read, 'rb') as pipe:
            data = pipe.read()
        return Screenshot.from_32_bits(data, int(result['width']), int(result['height']), int(result['stride']),
                                         KWIN_SCALE, (x, y))

    @classmethod
    def park_pointer(cls):
        '''The pointer to the bottom left corner, away from where the program draws.'''
        cls.input.move_to(0, HEIGHT - 1, WIDTH, HEIGHT)

    def open_panel(self, point, desktop, probe):
        '''Activates the item at `point` as a tray host would; the panel's box once drawn, and the
        time from Activate to the panel on screen, told by a small region of the screen (`probe`)
        that it covers.'''
        empty = self.screenshot(probe)
        started = time.monotonic()
        self.activate(*point)
        wait_for(lambda: self.screenshot(probe).pixels != empty.pixels, 'the panel', timeout=PANEL_DEADLINE)
        took = time.monotonic() - started
        time.sleep(0.2)  # its first frames drawn
        return self.screenshot().changed_box(desktop), took

    def assert_closed(self, desktop, how):
        wait_for(lambda: self.screenshot().changed_box(desktop) is None, f'the panel closed by {how}', timeout=5)

    # The tests

    def test_the_panel_is_a_layer_surface_in_the_corner_or_at_the_point_and_escape_and_a_click_close_it(self):
        self.assertTrue(self.loaded('libQt6WaylandClient'), 'a Wayland client')
        self.assertFalse(self.loaded('libqxcb'), 'no X11 client')
        desktop = self.screenshot()
        corner = (WIDTH - 60, 40, 8, 8)
        capture_alone = time.monotonic()
        self.screenshot(corner)
        capture_alone = time.monotonic() - capture_alone
        # Points that are no place on the screen: inside the icon, nothing, off every screen.
        for point in ((10, 15), (0, 0), (-4000, 9000)):
            with self.subTest(point=point):
                (x, y, width, height), took = self.open_panel(point, desktop, corner)
                print(f'\nActivate{point} to panel on screen: {took * 1000:.0f} ms (one capture: '
                      f'{capture_alone * 1000:.0f} ms); panel {width}x{height} at {x},{y}', file=sys.stderr)
                self.assertEqual((x + width, y), (WIDTH - 4, 4), 'in the top right corner')
                self.assertLess(width, 500, 'at its own size')
                self.assertLess(height, 600)
                self.input.press('Escape')
                self.assert_closed(desktop, 'Escape')
        # A point on the screen, as a host with a bar on the left might send it.
        box, _ = self.open_panel((40, 300), desktop, (40, 330, 8, 8))
        x, y, width, height = box
        self.assertTrue(x <= 40 < x + width and 300 < y < 340, f'below the point: {box}')
        time.sleep(0.5)  # a second Activate, not the second half of a double click
        self.activate(40, 300)
        self.assert_closed(desktop, 'a second Activate')

        self.open_panel((10, 15), desktop, corner)
        self.input.move_to(WIDTH // 3, HEIGHT // 2, WIDTH, HEIGHT)
        self.input.click()
        self.park_pointer()
        self.assert_closed(desktop, 'a click elsewhere')

    def test_the_main_window_is_drawn_at_the_outputs_scale(self):
        desktop = self.screenshot()
        self.assertEqual(self.glowmere().returncode, 0)
        wait_for(lambda: self.screenshot().changed_box(desktop), 'the main window')
        time.sleep(0.5)  # drawn
        x, y, width, height = self.screenshot().changed_box(desktop)
        # Its menu bar, sidebar and the top of the page.
        shot = self.screenshot((x + 8, y + 8, min(width - 16, 400), min(height - 16, 200)))
        doubled, sharp = shot.doubled_share(), shot.sharp_share()
        print(f'\nin the main window, 2×2 blocks not alike: {doubled:.1%} (0 % when enlarged from 1×), pixels '
              f'with a sharp edge: {sharp:.2%} (0.01 % enlarged by KWin through XWayland); window {width}x{height} '
              f'at {x},{y}', file=sys.stderr)
        self.assertGreater(doubled, 0.01, 'not drawn at 1× and doubled')
        self.assertGreater(sharp, 0.001, 'not drawn at 1× and enlarged with smoothing')

    def test_glowmere_toggle_starts_and_ends_a_session_with_its_confirmation(self):
        desktop = self.screenshot()
        self.assertEqual(self.glowmere('toggle').returncode, 0)
        wait_for(lambda: self.status().startswith('Awake'), 'the session')
        wait_for(lambda: self.screenshot().changed_box(desktop), 'the confirmation')
        time.sleep(0.3)  # faded in
        x, y, width, height = self.screenshot().changed_box(desktop)
        print(f'\nconfirmation {width}x{height} at {x},{y}', file=sys.stderr)
        self.assertAlmostEqual(x + width / 2, WIDTH / 2, delta=2, msg='at the centre')
        self.assertGreater(y, HEIGHT / 2, 'at the bottom')
        self.assertLessEqual(max(width, height), 220)
        self.assertEqual(self.glowmere('toggle').returncode, 0)
        wait_for(lambda: self.status().startswith('Off'), 'the session to end')


if __name__ == '__main__':
    unittest.main()
