'''End-to-end tests of the global hot key and its confirmation panel on a real X server.

Each test starts its own Xvfb (the display number comes back through -displayfd, so parallel
runs never collide) and the program on it, with the fixture of test_glowmere: a private session
bus, mocked desktop services, a fake /sys and temporary XDG folders.
'''

import json
import subprocess
import time
import unittest

from Xlib import X, XK, display as xdisplay, error as xerror
from Xlib.ext import xtest

from harness import OnXvfb, wait_for
from test_glowmere import GlowmereTest

HUD_TITLES = ('Glowmere On', 'Glowmere Off')
# Control, Alt (Mod1) and Super (Mod4) in Xvfb's default keymap.
CTRL_ALT_SUPER = X.ControlMask | X.Mod1Mask | X.Mod4Mask


class HotKeyTest(OnXvfb, GlowmereTest):
    # Helpers

    def press(self, keys='ctrl+alt+super+t'):
        subprocess.run(['xdotool', 'key', keys], env=self.env, check=True)

    def status_or_none(self):
        try:
            return self.status()
        except (FileNotFoundError, json.JSONDecodeError):
            return None

    def hud(self):
        '''The confirmation window: (window, title), or None while none is mapped.'''
        for window in self.root.query_tree().children:
            name = window.get_wm_name()
            if name in HUD_TITLES and window.get_attributes().map_state == X.IsViewable:
                return window, name
        return None

    def assert_hud(self, title):
        # The status file may be written before the shown panel's new title reaches the X server.
        def saying_title():
            shown = self.hud()
            return shown if shown and shown[1] == title else None
        window, _ = wait_for(saying_title, f'the panel saying {title}')
        geometry = window.get_geometry()
        self.assertEqual((geometry.x, geometry.y, geometry.width, geometry.height), (530, 436, 220, 220))
        mapped = [child for child in self.root.query_tree().children
                  if child.get_attributes().map_state == X.IsViewable]
        self.assertEqual(mapped[-1], window, 'the panel is above every other window')
        self.assertTrue(window.get_attributes().override_redirect, 'no window manager may give it focus')
        state = window.get_full_property(self.x.intern_atom('_NET_WM_STATE'), X.AnyPropertyType)
        self.assertIn(self.x.intern_atom('_NET_WM_STATE_ABOVE'), list(state.value))
        self.assertFalse(window.get_wm_hints().input, 'it asks for no keyboard input')
        self.assertNotEqual(self.x.get_input_focus().focus, window)
        return window

    def toggle_and_wait(self, active):
        self.press()
        return wait_for(lambda: (self.status_or_none() or {}).get('active') is active,
                        f'status.json to say active {active}')

    # The tests

    def test_the_key_starts_and_stops_a_session_with_a_confirmation(self):
        self.launch()
        self.toggle_and_wait(True)
        status = self.status()
        self.assertIn(status['minutesLeft'], (479, 480), 'the default duration is 8 hours')
        self.assert_hud('Glowmere On')
        self.assertTrue(self.events()[-2].startswith('started until '), self.events())
        self.assertEqual(self.events()[-1], 'level: screenAndSystem')

        self.toggle_and_wait(False)
        self.assert_hud('Glowmere Off')
        self.assertEqual(self.events()[-2:], ['stopped', 'level: off'])
        # 1.6 s after the last toggle it fades out over 0.4 s and goes.
        wait_for(lambda: self.hud() is None, 'the panel to go', timeout=5)

    def test_the_key_starts_a_session_until_stopped_when_that_is_the_default(self):
        self.store_settings({'defaultHours': 0})
        self.launch()
        self.toggle_and_wait(True)
        self.assertNotIn('minutesLeft', self.status())
        self.assertEqual(self.events()[-2], 'started indefinitely')
        self.assert_hud('Glowmere On')

    def test_the_toggle_url_shows_the_confirmation_too(self):
        self.launch()
        self.assertEqual(self.glowmere('glowmere://toggle').returncode, 0)
        wait_for(lambda: (self.status_or_none() or {}).get('active') is True, 'the session')
        self.assert_hud('Glowmere On')

    def test_the_toggle_verb_does_what_the_key_does_and_answers_with_the_status_line(self):
        self.launch()
        answer = self.glowmere('toggle')
        self.assertEqual(answer.returncode, 0, answer.stderr)
        self.assertRegex(answer.stdout, r'^Awake \((8h|7h 59m) left\) · ')
        self.assert_hud('Glowmere On')

        answer = self.glowmere('toggle')
        self.assertTrue(answer.stdout.startswith('Off · '), answer.stdout)
        self.assert_hud('Glowmere Off')
        self.assertEqual(self.events()[-2:], ['stopped', 'level: off'])

    def test_a_stored_other_choice_holds_that_key_only(self):
        self.store_settings({'globalShortcut': 'ctrlOptT'})
        self.launch()
        self.press('ctrl+alt+super+t')
        self.toggle_after('ctrl+alt+t')
        self.assertEqual(self.events().count('level: screenAndSystem'), 1,
                         'the unused combination did nothing')

    def toggle_after(self, keys):
        self.press(keys)
        wait_for(lambda: (self.status_or_none() or {}).get('active') is True, f'{keys} to start a session')

    def test_with_the_key_off_it_does_nothing(self):
        self.store_settings({'globalShortcut': 'off'})
        self.launch()
        self.assert_inert()

    def test_a_key_another_program_holds_leaves_the_program_running_and_the_key_inert(self):
        other = xdisplay.Display(self.env['DISPLAY'])
        keycode = other.keysym_to_keycode(XK.string_to_keysym('t'))
        catcher = xerror.CatchError(xerror.BadAccess)
        other.screen().root.grab_key(keycode, CTRL_ALT_SUPER, False, X.GrabModeAsync, X.GrabModeAsync,
                                     onerror=catcher)
        other.sync()
        self.assertIsNone(catcher.get_error())
        try:
            self.launch()
            self.press()
            # The other program gets the key; Glowmere does not.
            wait_for(lambda: any(other.next_event().type == X.KeyPress for _ in range(other.pending_events())),
                     'the other program to get the key')
            self.assert_inert()
            self.assertIsNone(self.primary.poll(), 'the program keeps running')
        finally:
            other.close()

    def assert_inert(self):
        '''The key changes nothing: a later command is the first thing the program does.'''
        self.press()
        self.assertEqual(self.glowmere('glowmere://start?hours=1').returncode, 0)
        wait_for(lambda: 'level: screenAndSystem' in self.events(), 'the URL command')
        self.assertEqual(self.events()[0].split(' until ')[0], 'started')
        self.assertEqual(self.events().count('level: screenAndSystem'), 1)
        self.assertTrue(self.status()['active'])
        self.assertIsNone(self.hud())

    def wait_for_map(self, since):
        '''Milliseconds from `since` to the MapNotify of an override-redirect window (the panel) on
        the root; without a tray, a session also maps the main window minimised, which is not timed.'''
        deadline = since + 10
        while time.monotonic() < deadline:
            if not self.x.pending_events():
                time.sleep(0.001)
                continue
            event = self.x.next_event()
            if event.type == X.MapNotify and event.override:
                return (time.monotonic() - since) * 1000
        raise AssertionError('no window was mapped')

    def test_time_from_the_key_press_to_the_panel_on_screen(self):
        '''Prints the time from pressing the key to the panel's window being mapped.'''
        # No window of the launch may be the first one mapped after the key.
        self.store_settings({'openWindowAtLaunch': False, 'didShowWelcome': True})
        self.launch()
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()
        modifiers = [self.x.keysym_to_keycode(XK.string_to_keysym(name))
                     for name in ('Control_L', 'Alt_L', 'Super_L')]
        t = self.x.keysym_to_keycode(XK.string_to_keysym('t'))

        figures = []
        for attempt in range(6):
            if attempt:
                wait_for(lambda: self.hud() is None, 'the panel to go', timeout=5)
            for keycode in modifiers:
                xtest.fake_input(self.x, X.KeyPress, keycode)
            self.x.sync()
            while self.x.pending_events():
                self.x.next_event()
            pressed = time.monotonic()
            xtest.fake_input(self.x, X.KeyPress, t)
            self.x.sync()
            figures.append(self.wait_for_map(pressed))
            self.assertIsNotNone(self.hud(), 'the window mapped is the panel')
            xtest.fake_input(self.x, X.KeyRelease, t)
            for keycode in reversed(modifiers):
                xtest.fake_input(self.x, X.KeyRelease, keycode)
            self.x.sync()
        later = sorted(figures[1:])
        print(f'\nkey press to panel mapped: first {figures[0]:.1f} ms (creates the panel); '
              f'then median {later[len(later) // 2]:.1f} ms, range {later[0]:.1f} to {later[-1]:.1f} ms',
              flush=True)


if __name__ == '__main__':
    unittest.main()
