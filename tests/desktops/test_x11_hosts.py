'''Glowmere in the trays of real X11 desktops, each on an X server of its own: under openbox,
xfce4-panel's notification area, lxqt-panel's status notifier and plasmashell's system tray (hosts
of StatusNotifierItems) and tint2's XEmbed tray; and GNOME Shell, its own window manager, with the
AppIndicator extension. For each: the item is drawn, a click on it opens the panel next to it
promptly, undecorated, at its own size and in no task list, a second click and Escape close it,
and the drawn item changes for a session and comes back when it ends; on GNOME, which draws the
item's label, the time left shows beside the icon. A host that is not installed is skipped.

The item is found as what the host draws when Glowmere starts; GLOWMERE_SHOTS names a folder to keep
screenshots of each step in.
'''

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

from Xlib import X, Xatom, display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'e2e'))
from harness import (PANEL_DEADLINE, OnPrivateSystemBus, owner_pid, spawn_desktop_mocks,  # noqa: E402
                     start_for_class, start_xvfb, stop, store_settings, wait_for, xdg_env)

GLOWMERE = os.environ['GLOWMERE']
HERE = os.path.dirname(os.path.abspath(__file__))
WATCHER = 'org.kde.StatusNotifierWatcher'
WIDTH, HEIGHT = 1280, 800
XFCONFD = '/usr/lib/x86_64-linux-gnu/xfce4/xfconf/xfconfd'
PLASMA_SHELL = '/usr/share/plasma/shells/org.kde.plasma.desktop'
APPINDICATOR = '/usr/share/gnome-shell/extensions/ubuntu-appindicators@ubuntu.com'

STILL_SHELL = 'still-shell@glowmere.test'

GNOME_SETTINGS = f'''[org/gnome/shell]
enabled-extensions=['ubuntu-appindicators@ubuntu.com', '{STILL_SHELL}']
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
enable-animations=false
'''

XFCE_PANEL = '''<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-panel" version="1.0">
  <property name="configver" type="int" value="2"/>
  <property name="panels" type="array">
    <value type="int" value="1"/>
    <property name="panel-1" type="empty">
      <property name="position" type="string" value="p=6;x=0;y=0"/>
      <property name="length" type="uint" value="100"/>
      <property name="position-locked" type="bool" value="true"/>
      <property name="size" type="uint" value="30"/>
      <property name="plugin-ids" type="array">
        <value type="int" value="1"/>
        <value type="int" value="2"/>
        <value type="int" value="3"/>
      </property>
    </property>
  </property>
  <property name="plugins" type="empty">
    <property name="plugin-1" type="string" value="tasklist"/>
    <property name="plugin-2" type="string" value="separator">
      <property name="expand" type="bool" value="true"/>
    </property>
    <property name="plugin-3" type="string" value="systray"/>
  </property>
</channel>
'''

LXQT_PANEL = '''[General]
__userfile__=true
panels=panel1

[panel1]
plugins=taskbar, spacer, statusnotifier
position=Top
panelSize=30
alignment=0
width=100
width-percent=true
background-color=#dcdcdc
opacity=100

[taskbar]
type=taskbar

[spacer]
type=spacer
expandable=true

[statusnotifier]
type=statusnotifier
'''


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as file:
        file.write(text)


def save_png(path, pixels, width, height):
    '''The BGRX screen image as an RGB PNG.'''
    rows = b''.join(b'\0' + bytes(channel for i in range(y * width * 4, (y + 1) * width * 4, 4)
                                  for channel in (pixels[i + 2], pixels[i + 1], pixels[i]))
                    for y in range(height))

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))
    with open(path, 'wb') as file:
        file.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0)) +
                   chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b''))


class X11Host:
    '''Put before OnPrivateSystemBus: a host's class starts its panel in `start_host`, once for all
    its tests; each test starts the program afresh, in XDG folders of its own.'''

    activating_click = ['1']
    still_for = 0.3  # seconds without change that tell the host has drawn

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.home = tempfile.TemporaryDirectory()
        cls.addClassCleanup(cls.home.cleanup)
        for process, _ in spawn_desktop_mocks(cls):
            cls.addClassCleanup(stop, process)
        cls.xvfb, screen = start_xvfb(f'{WIDTH}x{HEIGHT}x24')
        cls.addClassCleanup(stop, cls.xvfb)
        cls.host_env = xdg_env(cls.home.name, HOME=cls.home.name, DISPLAY=screen,
                               XDG_CACHE_HOME=os.path.join(cls.home.name, 'cache'))
        for variable in ('WAYLAND_DISPLAY', 'QT_QPA_PLATFORM', 'XDG_CURRENT_DESKTOP'):
            cls.host_env.pop(variable, None)
        cls.x = display.Display(screen)
        cls.addClassCleanup(cls.x.close)
        cls.root = cls.x.screen().root
        cls.start_window_manager()
        empty = cls.grab()
        cls.start_host()
        cls.bare = cls.settled('the host drawn', differs_from=empty)
        cls.save('1-host')

    def setUp(self):
        super().setUp()
        folders = tempfile.TemporaryDirectory()
        self.addCleanup(folders.cleanup)
        self.env = xdg_env(folders.name, **{name: value for name, value in self.host_env.items()
                                            if name not in ('XDG_CONFIG_HOME', 'XDG_DATA_HOME')})
        store_settings(self.env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
        # The pointer where a new X server puts it, away from the tray: a host may draw the item
        # under it highlighted.
        subprocess.run(['xdotool', 'mousemove', str(WIDTH // 2), str(HEIGHT // 2)], env=self.env, check=True)
        # The next test starts on the bare host again: the item gone, the panel closed.
        self.addCleanup(wait_for, lambda: self.grab() == self.bare, 'the host bare again')
        self.program = subprocess.Popen([GLOWMERE, '--background'], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        self.addCleanup(stop, self.program)
        wait_for(lambda: owner_pid(self.session) == self.program.pid, 'Glowmere on the bus')
        self.idle = self.settled('the item drawn')
        self.save('2-item')

    @classmethod
    def start_window_manager(cls):
        cls.spawn(['openbox', '--sm-disable'])
        cls.wait_for_window_manager('openbox')

    @classmethod
    def wait_for_window_manager(cls, name):
        wait_for(lambda: cls.root.get_full_property(cls.atom('_NET_SUPPORTING_WM_CHECK'), Xatom.WINDOW), name)

    @classmethod
    def share_with_bus_services(cls, *prefixes):
        '''Gives the services the session bus starts for the host this class's display, home and
        variables that start with one of `prefixes`.'''
        shared = {name: value for name, value in cls.host_env.items()
                  if name.startswith(('XDG_', 'DBUS_', *prefixes)) or
                  name in ('DISPLAY', 'HOME', 'LIBGL_ALWAYS_SOFTWARE')}
        cls.session.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
                                  'UpdateActivationEnvironment', 'a{ss}', [shared])

    @classmethod
    def spawn(cls, command, env=None):
        '''Starts a part of the host, which lives as long as the class.'''
        return start_for_class(cls, command, env or cls.host_env)

    @classmethod
    def atom(cls, name):
        return cls.x.intern_atom(name)

    @classmethod
    def grab(cls):
        return cls.root.get_image(0, 0, WIDTH, HEIGHT, X.ZPixmap, 0xffffffff).data

    @classmethod
    def save(cls, step):
        folder = os.environ.get('GLOWMERE_SHOTS')
        if folder:
            os.makedirs(folder, exist_ok=True)
            save_png(os.path.join(folder, f'{cls.__name__}-{step}.png'), cls.grab(), WIDTH, HEIGHT)

    def changed(self, before, after, gap=4):
        '''The rectangle (x, y, width, height) around the widest run of columns that differ, no more
        than `gap` apart, or None: a host may shift a separator by a pixel or two as it makes room
        for an item.'''
        stride = WIDTH * 4

        def differs(x, y):
            start = y * stride + x * 4
            return before[start:start + 3] != after[start:start + 3]
        rows = [y for y in range(HEIGHT) if before[y * stride:(y + 1) * stride] != after[y * stride:(y + 1) * stride]]
        columns = [x for x in range(WIDTH) if any(differs(x, y) for y in rows)]
        if not columns:
            return None
        runs = [[columns[0], columns[0]]]
        for x in columns[1:]:
            if x - runs[-1][1] <= gap:
                runs[-1][1] = x
            else:
                runs.append([x, x])
        left, right = max(runs, key=lambda run: run[1] - run[0])
        rows = [y for y in rows if any(differs(x, y) for x in range(left, right + 1))]
        return left, rows[0], right - left + 1, rows[-1] - rows[0] + 1

    @staticmethod
    def area(image, x, y, width, height):
        '''The pixels of a rectangle of the screen image.'''
        return b''.join(image[(row * WIDTH + x) * 4:(row * WIDTH + x + width) * 4] for row in range(y, y + height))

    @classmethod
    def settled(cls, what, differs_from=None):
        '''The screen once it differs from `differs_from` (the bare host by default) and holds still.'''
        reference = cls.bare if differs_from is None else differs_from
        last = wait_for(lambda: (lambda image: image if image != reference else None)(cls.grab()), what)
        while True:  # a host may draw in steps
            time.sleep(cls.still_for)
            image = cls.grab()
            if image == last:
                return image
            last = image

    def item_centre(self):
        x, y, width, height = self.changed(self.bare, self.idle)
        return x + width // 2, y + height // 2

    def click_item(self):
        x, y = self.item_centre()
        subprocess.run(['xdotool', 'mousemove', str(x), str(y), 'click', *self.activating_click], env=self.env,
                       check=True)

    def glowmere(self, *arguments):
        return subprocess.run([GLOWMERE, *arguments], env=self.env, capture_output=True, text=True, timeout=30)

    def panels(self):
        '''The program's managed windows that are mapped, each with its root geometry.'''
        clients = self.root.get_full_property(self.atom('_NET_CLIENT_LIST'), Xatom.WINDOW)
        found = []
        for window in (self.x.create_resource_object('window', id) for id in (clients.value if clients else [])):
            try:
                pid = window.get_full_property(self.atom('_NET_WM_PID'), Xatom.CARDINAL)
                if not pid or pid.value[0] != self.program.pid or \
                        window.get_attributes().map_state != X.IsViewable:
                    continue
                geometry = window.get_geometry()
                origin = self.root.translate_coords(window, 0, 0)
                found.append((window, (origin.x, origin.y, geometry.width, geometry.height)))
            except Exception:  # gone meanwhile
                continue
        return found

    def outermost_size(self, window):
        '''The size of the window's ancestor just below the root: its frame, if the window manager
        drew one.'''
        while (parent := window.query_tree().parent).id != self.root.id:
            window = parent
        geometry = window.get_geometry()
        return geometry.width, geometry.height

    def cardinals(self, window, name):
        value = window.get_full_property(self.atom(name), X.AnyPropertyType)
        return list(value.value) if value else []

    def open_panel(self):
        self.click_item()
        ((window, geometry),) = wait_for(self.panels, 'the panel', timeout=PANEL_DEADLINE)
        return window, geometry

    def test_a_click_opens_the_panel_next_to_the_item_and_a_second_click_and_escape_close_it(self):
        item_x, item_y = self.item_centre()
        window, (x, y, width, height) = self.open_panel()

        def drawn():
            self.assertTrue(self.panels(), 'the panel closed before it was drawn')
            return self.area(self.grab(), x, y, width, height) != self.area(self.idle, x, y, width, height)
        wait_for(drawn, 'the panel drawn')
        self.save('3-panel')
        # A window manager that draws no frame may leave the extents unset.
        self.assertIn(self.cardinals(window, '_NET_FRAME_EXTENTS'), ([], [0, 0, 0, 0]), 'undecorated')
        self.assertEqual(self.outermost_size(window), (width, height), 'in no frame')
        states = self.cardinals(window, '_NET_WM_STATE')
        self.assertIn(self.atom('_NET_WM_STATE_SKIP_TASKBAR'), states, 'in no task list')
        self.assertLess(width, 500)
        self.assertLess(height, 600)
        self.assertTrue(x <= item_x < x + width or x + width == WIDTH, 'under the item, or kept on screen')
        self.assertTrue(item_y < y < item_y + 40 or item_y - 40 < y + height < item_y, 'just beside the item')

        time.sleep(0.5)  # a second click, not a double click
        self.click_item()
        wait_for(lambda: not self.panels(), 'the panel closed by a second click')

        time.sleep(0.5)
        window, _ = self.open_panel()
        wait_for(lambda: self.x.get_input_focus().focus.id == window.id, 'the panel focused')
        subprocess.run(['xdotool', 'key', 'Escape'], env=self.env, check=True)
        wait_for(lambda: not self.panels(), 'the panel closed by Escape')

    def test_the_drawn_item_changes_for_a_session_and_comes_back_when_it_ends(self):
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)
        session = self.settled('the item changed', differs_from=self.idle)
        self.save('4-session')
        x, y, width, height = self.changed(self.idle, session)
        item_x, item_y = self.item_centre()
        self.assertTrue(x <= item_x < x + width and y <= item_y < y + height, 'the item itself changed')
        self.assertEqual(self.glowmere('let-sleep').returncode, 0)
        wait_for(lambda: self.grab() == self.idle, 'the idle item back')


@unittest.skipUnless(shutil.which('xfce4-panel') and os.access(XFCONFD, os.X_OK) and shutil.which('openbox'),
                     'xfce4-panel or openbox is not installed')
class XfceTest(X11Host, OnPrivateSystemBus):
    @classmethod
    def start_host(cls):
        write(os.path.join(cls.host_env['XDG_CONFIG_HOME'], 'xfce4', 'xfconf', 'xfce-perchannel-xml',
                           'xfce4-panel.xml'), XFCE_PANEL)
        cls.spawn([XFCONFD])
        wait_for(lambda: cls.session.name_has_owner('org.xfce.Xfconf'), 'xfconfd')
        cls.spawn(['xfce4-panel'])
        wait_for(lambda: cls.session.name_has_owner(WATCHER), "xfce4-panel's notification area")


@unittest.skipUnless(shutil.which('lxqt-panel') and shutil.which('openbox'), 'lxqt-panel or openbox is not installed')
class LxqtTest(X11Host, OnPrivateSystemBus):
    @classmethod
    def start_host(cls):
        write(os.path.join(cls.host_env['XDG_CONFIG_HOME'], 'lxqt', 'panel.conf'), LXQT_PANEL)
        cls.spawn(['lxqt-panel'], env=dict(cls.host_env, XDG_CURRENT_DESKTOP='LXQt'))
        wait_for(lambda: cls.session.name_has_owner(WATCHER), "lxqt-panel's status notifier")


@unittest.skipUnless(shutil.which('tint2') and shutil.which('openbox'), 'tint2 or openbox is not installed')
class Tint2Test(X11Host, OnPrivateSystemBus):
    @classmethod
    def start_host(cls):
        with open('/etc/xdg/tint2/tint2rc', encoding='utf-8') as file:
            config = file.read()
        config = '\n'.join('panel_items = TS' if line.startswith('panel_items') else line
                           for line in config.splitlines())
        path = os.path.join(cls.home.name, 'tint2rc')
        write(path, config)
        cls.spawn(['tint2', '-c', path])
        tray = cls.atom('_NET_SYSTEM_TRAY_S0')
        wait_for(lambda: cls.x.get_selection_owner(tray) != X.NONE, "tint2's tray")
        if cls.session.name_has_owner(WATCHER):
            raise AssertionError('a StatusNotifierWatcher runs, so the item would not be an XEmbed icon')



@unittest.skipUnless(shutil.which('plasmashell') and os.path.isdir(PLASMA_SHELL) and shutil.which('openbox'),
                     'plasmashell (plasma-desktop) or openbox is not installed')
class PlasmaTest(X11Host, OnPrivateSystemBus):
    @classmethod
    def start_host(cls):
        cls.host_env.update(XDG_CURRENT_DESKTOP='KDE', KDE_FULL_SESSION='true', KDE_SESSION_VERSION='5',
                            QT_QUICK_BACKEND='software', LIBGL_ALWAYS_SOFTWARE='1')
        # The activity manager and the other services plasmashell needs are started by the bus.
        cls.share_with_bus_services('KDE_', 'QT_')
        # Else plasmashell's word to the splash screen starts a waiter through the bus, which outlives
        # the test by a minute.
        cls.session.request_name('org.kde.KSplash')
        cls.spawn(['plasmashell', '--no-respawn'])
        wait_for(lambda: cls.session.name_has_owner(WATCHER), "plasmashell's system tray", timeout=60)
        wait_for(lambda: cls.session.name_has_owner('org.kde.plasmashell'), 'plasmashell', timeout=60)
        # The clock would change the screen every minute.
        cls.session.call_blocking('org.kde.plasmashell', '/PlasmaShell', 'org.kde.PlasmaShell', 'evaluateScript',
                                  's', ['panels().forEach(panel => panel.widgets("org.kde.plasma.digitalclock")'
                                        '.forEach(clock => clock.remove()))'])


@unittest.skipUnless(shutil.which('gnome-shell') and os.path.isdir(APPINDICATOR), 'gnome-shell or its AppIndicator '
                     'extension (gnome-shell-extension-appindicator) is not installed')
class GnomeTest(X11Host, OnPrivateSystemBus):
    # The AppIndicator extension activates an item on a double click; a single click opens the
    # item's menu, which this item does not export.
    activating_click = ['--repeat', '2', '--delay', '100', '1']
    # The AppIndicator extension shows a placeholder until it has read the icon.
    still_for = 1

    @classmethod
    def start_window_manager(cls):
        pass  # the shell is its own

    @classmethod
    def start_host(cls):
        cls.host_env.update(XDG_CURRENT_DESKTOP='GNOME', XDG_SESSION_TYPE='x11', GSETTINGS_BACKEND='keyfile',
                            LIBGL_ALWAYS_SOFTWARE='1')
        write(os.path.join(cls.host_env['XDG_CONFIG_HOME'], 'glib-2.0', 'settings', 'keyfile'), GNOME_SETTINGS)
        shell_data = os.path.join(cls.host_env['XDG_DATA_HOME'], 'gnome-shell')
        shutil.copytree(os.path.join(HERE, 'fixtures', STILL_SHELL),
                        os.path.join(shell_data, 'extensions', STILL_SHELL))
        write(os.path.join(shell_data, 'lock-warning-shown'), '')  # no display manager here to lock the screen
        cls.share_with_bus_services('GSETTINGS_')
        cls.spawn(['gnome-shell', '--x11', '--replace'])
        cls.wait_for_window_manager('gnome-shell')
        wait_for(lambda: cls.session.name_has_owner(WATCHER), 'the AppIndicator extension', timeout=60)
        wait_for(lambda: cls.session.name_has_owner('org.glowmere.test.StillShell'), 'the shell started', timeout=60)

    def test_the_time_left_shows_beside_the_icon_during_a_session(self):
        item = self.changed(self.bare, self.idle)
        self.assertEqual(self.glowmere('keep-awake', '1').returncode, 0)
        drawn = self.settled('the label drawn', differs_from=self.idle)
        self.save('5-label')
        # The shell lays out the text's glyphs a few pixels apart.
        session = self.changed(self.idle, drawn, gap=12)
        self.assertGreater(session[2], item[2] + 20, 'the item widened by its label')


if __name__ == '__main__':
    unittest.main()
