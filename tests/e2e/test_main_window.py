'''End-to-end test of the main window on a real X server (Xvfb), read and driven through the
accessibility tree (AT-SPI) as a screen reader would.

It runs in the same private session as the other end-to-end tests; the accessibility bus is
started on that session bus when pyatspi first asks for it.
'''

import unittest

import pyatspi

from harness import start_xvfb, wait_for
from test_glowmere import GlowmereTest


def find(root, role, name):
    '''The first accessible under `root` with `role` and exactly `name`, or None.'''
    return pyatspi.findDescendant(root, lambda node: node.getRole() == role and node.name == name, True)


class MainWindowTest(GlowmereTest):
    def setUp(self):
        super().setUp()
        self.xvfb, display = start_xvfb('1280x1024x24')
        self.env.update(DISPLAY=display, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                        GLOWMERE_REDUCE_MOTION='1')

    def tearDown(self):
        super().tearDown()
        self.xvfb.kill()
        self.xvfb.wait()

    def application(self):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == 'glowmere':
                return app
        return None

    def test_the_hero_reads_its_state_and_keep_awake_starts_a_session(self):
        self.launch()
        app = wait_for(self.application, 'Glowmere in the accessibility tree', timeout=30)
        window = wait_for(lambda: find(app, pyatspi.ROLE_FRAME, 'Glowmere'), 'the main window')

        wait_for(lambda: find(window, pyatspi.ROLE_LABEL, 'Your computer sleeps normally'), 'the eyebrow')
        self.assertIsNotNone(find(window, pyatspi.ROLE_LABEL, 'Choose how long to keep your computer awake.'))
        self.assertTrue(pyatspi.findDescendant(window, lambda node: node.name == 'Resting'), 'the big line')
        self.assertIsNotNone(find(window, pyatspi.ROLE_LABEL, 'What Glowmere has done for you'))
        for segment in ('1h', '2h', '4h', '8h', '12h', '∞'):
            self.assertTrue(pyatspi.findDescendant(window, lambda node, s=segment: node.name == s), segment)

        keep_awake = find(window, pyatspi.ROLE_PUSH_BUTTON, 'Keep Awake')
        self.assertIsNotNone(keep_awake)
        keep_awake.queryAction().doAction(0)

        wait_for(lambda: self.status().get('active') is True, 'the session in status.json')
        self.assertIn(self.status()['minutesLeft'], (479, 480), 'the default of 8 hours')
        wait_for(lambda: find(window, pyatspi.ROLE_PUSH_BUTTON, 'Stop'), 'the Stop button')
        self.assertIsNotNone(find(window, pyatspi.ROLE_PUSH_BUTTON, '1 Hour'))
        wait_for(lambda: find(window, pyatspi.ROLE_LABEL, 'Keeping your computer awake'), 'the new eyebrow')


if __name__ == '__main__':
    unittest.main()
