'''Glowmere on KDE's KWin and on GNOME Shell, each a Wayland compositor running headless with XWayland
beside it, and with a StatusNotifierWatcher stand-in for the tray host, whose click reaches the item
as Activate on the bus.

KWin offers the layer shell: the program is a Wayland client there, its main window drawn at the
output's scale 2; Activate with a point inside the icon opens the panel, a layer surface, in the top
right corner at its own size; Escape and a click elsewhere close it; `glowmere toggle` starts and ends
a session with the confirmation at the bottom centre. Input comes from KWin's fake input device
(wayland_input.py), what is on screen from KWin's screenshot interface.

GNOME Shell offers no layer shell: the program runs through XWayland there, where its main window
shows; Activate with a point on the top bar opens the panel under it, with a point that is no place
on the screen in the top right corner, below the bar, each time undecorated, bypassing the window
manager and so in no task list, focused; Escape and a second Activate close it; the confirmation of
`glowmere toggle` shows at the bottom centre. xdotool types on XWayland, Xlib reads its windows;
logind is a stand-in on a private system bus, and a small extension of the tests' own keeps the
shell still (test_x11_hosts.py).

Skipped where the compositor is not installed.
'''

import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from harness import (PANEL_DEADLINE, OnPrivateSystemBus, owner_pid, spawn_desktop_mocks,  # noqa: E402
                     start_for_class, stop, store_settings, wait_for, xdg_env)
from screenshots import PanelOnScreen, Screenshot  # noqa: E402
from test_x11_hosts import STILL_SHELL, write  # noqa: E402
from wayland_input import WaylandInput  # noqa: E402
import Xlib.error  # noqa: E402
from Xlib import X, Xatom, display  # noqa: E402

GLOWMERE = os.environ['GLOWMERE']
HERE = os.path.dirname(os.path.abspath(__file__))
WATCHER = 'org.kde.StatusNotifierWatcher'
WATCHER_SCRIPT = os.path.join(HERE, '..', 'tray', 'status_notifier_watcher.py')
ITEM = 'org.kde.StatusNotifierItem'
WIDTH, HEIGHT = 1280, 800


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

    @classmethod
    def tearDownClass(cls):
        # The desktop goes before the system bus it is on.
        cls.doClassCleanups()
        super().tearDownClass()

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
        return start_for_class(cls, command, env or cls.desktop_env)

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
class KwinTest(PanelOnScreen, OnWaylandDesktop, unittest.TestCase):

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
            x_display, *authority = file.read().split()
        cls.desktop_env.update(WAYLAND_DISPLAY='wayland-glowmere', DISPLAY=x_display)
        if authority:
            cls.desktop_env['XAUTHORITY'] = authority[0]
        cls.input = WaylandInput(os.path.join(cls.runtime, 'wayland-glowmere'))
        cls.addClassCleanup(cls.input.close)
        cls.park_pointer()

    def screenshot(self, region=(0, 0, WIDTH, HEIGHT), native=False):
        '''The region through KWin's screenshot interface: in logical pixels, or at the output's
        resolution where `native`.'''
        x, y, width, height = region
        screenshots = self.bus.get_object('org.kde.KWin.ScreenShot2', '/org/kde/KWin/ScreenShot2')
        read, write = os.pipe()
        try:
            result = screenshots.CaptureArea(x, y, dbus.UInt32(width), dbus.UInt32(height),
                                             {'native-resolution': native}, dbus.types.UnixFd(write),
                                             dbus_interface='org.kde.KWin.ScreenShot2')
        finally:
            os.close(write)
        with os.fdopen(read, 'rb') as pipe:
            data = pipe.read()
        return Screenshot.from_32_bits(data, int(result['width']), int(result['height']), int(result['stride']),
                                       KWIN_SCALE if native else 1, (x, y))

    @classmethod
    def park_pointer(cls):
        '''The pointer to the bottom left corner, away from where the program draws.'''
        cls.input.move_to(0, HEIGHT - 1, WIDTH, HEIGHT)

    def open_panel(self, point, desktop, probe):
        '''Activates the item at `point` as a tray host would; the panel's box once drawn, and the
        time from Activate to the panel on screen.'''
        return self.open_panel_by(lambda: self.activate(*point), desktop, probe)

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
        shot = self.screenshot((x + 8, y + 8, min(width - 16, 400), min(height - 16, 200)), native=True)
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
        # Taken as it shows: it fades out after a moment, which may have passed by the next picture.
        x, y, width, height = wait_for(lambda: self.screenshot().changed_box(desktop), 'the confirmation')
        print(f'\nconfirmation {width}x{height} at {x},{y}', file=sys.stderr)
        self.assertAlmostEqual(x + width / 2, WIDTH / 2, delta=2, msg='at the centre')
        self.assertGreater(y, HEIGHT / 2, 'at the bottom')
        self.assertLessEqual(max(width, height), 220)
        self.assertEqual(self.glowmere('toggle').returncode, 0)
        wait_for(lambda: self.status().startswith('Off'), 'the session to end')


# GNOME Shell's top bar, whose height the work area leaves out.
TOP_BAR = 32
GNOME_SETTINGS = f'''[org/gnome/shell]
enabled-extensions=['{STILL_SHELL}']
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-animations=false
'''


@unittest.skipUnless(shutil.which('gnome-shell') and shutil.which('Xwayland'),
                     'gnome-shell or Xwayland is not installed')
class GnomeTest(OnWaylandDesktop, OnPrivateSystemBus):

    @classmethod
    def start_compositor(cls):
        for process, _ in spawn_desktop_mocks(cls):
            cls.addClassCleanup(stop, process)
        cls.desktop_env.update(XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_TYPE='wayland', GSETTINGS_BACKEND='keyfile',
                               LIBGL_ALWAYS_SOFTWARE='1')
        write(os.path.join(cls.desktop_env['XDG_CONFIG_HOME'], 'glib-2.0', 'settings', 'keyfile'), GNOME_SETTINGS)
        shell_data = os.path.join(cls.desktop_env['XDG_DATA_HOME'], 'gnome-shell')
        shutil.copytree(os.path.join(HERE, 'fixtures', STILL_SHELL),
                        os.path.join(shell_data, 'extensions', STILL_SHELL))
        write(os.path.join(shell_data, 'lock-warning-shown'), '')
        log = os.path.join(cls.home, 'gnome-shell.log')
        with open(log, 'w', encoding='utf-8') as output:
            process = subprocess.Popen(['gnome-shell', '--headless', '--wayland', '--virtual-monitor',
                                        f'{WIDTH}x{HEIGHT}', '--wayland-display', 'wayland-glowmere'],
                                       env=cls.desktop_env, stdout=output, stderr=output)
        cls.addClassCleanup(stop, process)

        def x_display():
            with open(log, encoding='utf-8', errors='replace') as file:
                found = re.search(r'Using public X11 display (:\d+)', file.read())
            return found and found.group(1)
        display_name = wait_for(x_display, "GNOME Shell's XWayland", timeout=30)
        cls.desktop_env.update(WAYLAND_DISPLAY='wayland-glowmere', DISPLAY=display_name,
                               XAUTHORITY=glob.glob(os.path.join(cls.runtime, '.mutter-Xwaylandauth.*'))[0])
        wait_for(lambda: cls.bus.name_has_owner('org.glowmere.test.StillShell'), 'the shell started', timeout=60)
        # Read by Xlib from the environment.
        previous = os.environ.get('XAUTHORITY')
        os.environ['XAUTHORITY'] = cls.desktop_env['XAUTHORITY']
        cls.addClassCleanup(lambda: os.environ.pop('XAUTHORITY') if previous is None else
                            os.environ.update(XAUTHORITY=previous))
        cls.x = display.Display(display_name)
        cls.addClassCleanup(cls.x.close)
        cls.root = cls.x.screen().root

    def atom(self, name):
        return self.x.intern_atom(name)

    def unmanaged(self):
        '''The program's mapped windows that bypass the window manager, each with its geometry.'''
        found = []
        for window in self.root.query_tree().children:
            try:
                pid = window.get_full_property(self.atom('_NET_WM_PID'), Xatom.CARDINAL)
                attributes = window.get_attributes()
                if not pid or pid.value[0] != self.program.pid or attributes.map_state != X.IsViewable or \
                        not attributes.override_redirect:
                    continue
                geometry = window.get_geometry()
                found.append((window, (geometry.x, geometry.y, geometry.width, geometry.height)))
            except Exception:  # gone meanwhile
                continue
        return found

    def managed(self):
        '''The program's windows in the window manager's list.'''
        clients = self.root.get_full_property(self.atom('_NET_CLIENT_LIST'), Xatom.WINDOW)
        windows = [self.x.create_resource_object('window', id) for id in (clients.value if clients else [])]
        pids = (window.get_full_property(self.atom('_NET_WM_PID'), Xatom.CARDINAL) for window in windows)
        return [window for window, pid in zip(windows, pids) if pid and pid.value[0] == self.program.pid]

    def drawn(self, window, width, height):
        '''Whether the window shows more than one colour.'''
        try:
            pixels = window.get_image(0, 0, width, height, X.ZPixmap, 0xffffffff).data
        except Xlib.error.BadMatch:  # not viewable yet
            return False
        return pixels.count(pixels[:4]) * 4 != len(pixels)

    def open_panel(self, point):
        '''Activates the item at `point`; the panel's window and geometry once drawn, and the time
        from Activate to the panel mapped.'''
        started = time.monotonic()
        self.activate(*point)
        ((window, geometry),) = wait_for(self.unmanaged, 'the panel', timeout=PANEL_DEADLINE)
        took = time.monotonic() - started
        wait_for(lambda: self.drawn(window, *geometry[2:]), 'the panel drawn')
        return window, geometry, took

    def press_escape_until_closed(self):
        '''Escape, again every 0.3 s while the panel stays open, for at most 3 s: a key pressed at
        once after the X focus moves to the panel is now and then lost on its way through XWayland
        (seen here under load), which a person, slower, does not meet. Fails if none closes it.'''
        for _ in range(10):
            subprocess.run(['xdotool', 'key', 'Escape'], env=self.env, check=True)
            try:
                wait_for(lambda: not self.unmanaged(), 'the panel closed by Escape', timeout=0.3)
                return
            except AssertionError:
                continue
        self.fail('Escape did not close the panel')

    # The tests

    def test_the_program_runs_through_xwayland_and_its_main_window_shows(self):
        self.assertTrue(self.loaded('libqxcb'), 'an X11 client')
        self.assertFalse(self.loaded('libQt6WaylandClient'), 'no Wayland client')
        self.assertEqual(self.glowmere().returncode, 0)
        (window,) = wait_for(self.managed, 'the main window')
        geometry = window.get_geometry()
        wait_for(lambda: self.drawn(window, geometry.width, geometry.height), 'the main window drawn')

    def test_the_panel_opens_at_the_point_or_in_the_corner_undecorated_and_escape_and_a_second_activate_close_it(self):
        # A point on the top bar, where the shell's tray extension says its icon is; then points
        # that are no place on the screen: inside the icon, nothing, off every screen.
        for point, on_screen in (((1150, 12), True), ((10, 15), False), ((0, 0), False), ((-4000, 9000), False)):
            with self.subTest(point=point):
                window, (x, y, width, height), took = self.open_panel(point)
                print(f'\nActivate{point} to panel mapped: {took * 1000:.0f} ms; panel {width}x{height} at {x},{y}',
                      file=sys.stderr)
                self.assertEqual(self.managed(), [], 'undecorated and in no task list')
                self.assertLess(width, 500, 'at its own size')
                self.assertLess(height, 600)
                self.assertTrue(TOP_BAR <= y < TOP_BAR + 10, 'just below the top bar')
                if on_screen:
                    self.assertTrue(x <= point[0] < x + width, 'under the point')
                else:
                    self.assertEqual(x + width, WIDTH, 'in the top right corner')
                wait_for(lambda: self.x.get_input_focus().focus.id == window.id, 'the panel focused')
                self.press_escape_until_closed()

        self.open_panel((1150, 12))
        time.sleep(0.5)  # a second Activate, not the second half of a double click
        self.activate(1150, 12)
        wait_for(lambda: not self.unmanaged(), 'the panel closed by a second Activate')

    def test_glowmere_toggle_starts_and_ends_a_session_with_its_confirmation(self):
        self.assertEqual(self.glowmere('toggle').returncode, 0)
        wait_for(lambda: self.status().startswith('Awake'), 'the session')
        ((window, (x, y, width, height)),) = wait_for(self.unmanaged, 'the confirmation')
        wait_for(lambda: self.drawn(window, width, height), 'the confirmation drawn')
        print(f'\nconfirmation {width}x{height} at {x},{y}', file=sys.stderr)
        self.assertEqual(self.managed(), [], 'the confirmation is no window of the task list')
        self.assertAlmostEqual(x + width / 2, WIDTH / 2, delta=2, msg='at the centre')
        self.assertGreater(y, HEIGHT / 2, 'at the bottom')
        self.assertEqual(self.glowmere('toggle').returncode, 0)
        wait_for(lambda: self.status().startswith('Off'), 'the session to end')


if __name__ == '__main__':
    unittest.main()
