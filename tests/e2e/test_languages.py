'''End-to-end test of the program in each language it ships: what a screen reader reads in the
main and welcome windows, the tray's panel, idle and during a session, and the tray tooltip is in
that language, and Arabic lays the main window out right to left.

The language comes from GLOWMERE_TEST_LANGUAGE (a catalogue's name: de, pt_BR, ar, ...), as the
desktop gives it: LANGUAGE and LANG.
'''

import glob
import os
import re
import time
import unittest
import xml.etree.ElementTree as ET

import pyatspi

from harness import wait_for
from test_main_window import MainWindowTest
from test_shell import WithTrayWatcher

LANGUAGE = os.environ.get('GLOWMERE_TEST_LANGUAGE', 'de')
CATALOGUES = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'i18n')
# Words read in every language: the program's name and the keys' names.
NAMES = {'glowmere', 'ctrl', 'alt', 'super', 'shift', 'pid', 'url', 'urls', 'd-bus', 'dbus'}
WORD = re.compile(r"[A-Za-z][A-Za-z'-]{2,}")


def words(text):
    return {word.lower() for word in WORD.findall(text)} - NAMES


def vocabularies(language):
    '''The words of the English texts, and those of the language's own translations.'''
    english, own = set(), set()
    for path in glob.glob(os.path.join(CATALOGUES, 'glowmere_*.ts')):
        for message in ET.parse(path).getroot().iter('message'):
            english |= words(message.findtext('source') or '')
            if path.endswith(f'_{language}.ts'):
                for text in message.find('translation').itertext():
                    own |= words(text)
    return english, own


def is_english(text, english, own):
    '''Whether most of the words `text` has that tell the languages apart are English ones.'''
    told = [word for word in words(text) if (word in english) != (word in own)]
    return bool(told) and sum(word in english for word in told) * 2 > len(told)


def texts_under(node, found):
    if node is None:
        return
    for text in (node.name, node.description):
        if text:
            found.append(text)
    for child in node:
        texts_under(child, found)


class LanguagesTest(WithTrayWatcher, MainWindowTest):
    def setUp(self):
        super().setUp()
        self.env.update(LANGUAGE=LANGUAGE, LANG=f'{LANGUAGE}.UTF-8')
        for variable in ('LC_ALL', 'LC_MESSAGES'):
            self.env.pop(variable, None)

    def windows(self, app):
        return [window for window in app if window is not None]

    def read_everything(self, app, item):
        '''Every text of the open windows and the tooltip.'''
        found = []
        for window in self.windows(app):
            texts_under(window, found)
        _, _, title, text = item.Get('org.kde.StatusNotifierItem', 'ToolTip',
                                     dbus_interface='org.freedesktop.DBus.Properties')
        found += [str(title), *str(text).split('\n')]
        return found

    def test_what_a_screen_reader_reads_is_in_the_language(self):
        self.launch()
        app = wait_for(self.application, 'Glowmere in the accessibility tree', timeout=30)
        wait_for(lambda: len(self.windows(app)) >= 2, 'the main and welcome windows')
        item = self.item()

        read = []
        item.Activate(640, 2, dbus_interface='org.kde.StatusNotifierItem')
        wait_for(lambda: len(self.windows(app)) >= 3, 'the panel')
        read += self.read_everything(app, item)
        time.sleep(0.5)  # a second click, not the second half of a double click
        item.Activate(640, 2, dbus_interface='org.kde.StatusNotifierItem')

        self.assertEqual(self.glowmere('keep-awake', '2').returncode, 0)
        wait_for(lambda: self.status().get('active') is True, 'the session')
        time.sleep(0.5)
        item.Activate(640, 2, dbus_interface='org.kde.StatusNotifierItem')
        time.sleep(0.5)
        read += self.read_everything(app, item)

        english, own = vocabularies(LANGUAGE)
        # Texts that say something: not numbers, times or names alone.
        texts = [text for text in read if words(text) or re.search(r'[^\W\dA-Za-z_]', text)]
        in_english = sorted({text for text in texts if is_english(text, english, own)})
        share = sum(is_english(text, english, own) for text in texts) / len(texts)
        print(f'{LANGUAGE}: {len(texts)} texts read, {share:.1%} in English: {in_english}')
        self.assertGreater(len(texts), 50)
        self.assertLessEqual(share, 0.10, in_english)

    def tooltip_in_a_session(self, **locale):
        '''The tray tooltip during a two-hour session, with the locale's variables `locale`.'''
        for variable in ('LANGUAGE', 'LANG', 'LC_ALL', 'LC_TIME', 'LC_MEASUREMENT', 'LC_NUMERIC', 'LC_MESSAGES'):
            self.env.pop(variable, None)
        self.env.update(locale)
        self.store_settings({'didShowWelcome': True, 'openWindowAtLaunch': False})
        self.launch()
        item = self.item()
        self.assertEqual(self.glowmere('keep-awake', '2').returncode, 0)
        wait_for(lambda: self.status().get('active') is True, 'the session')

        def text():
            _, _, _, shown = item.Get('org.kde.StatusNotifierItem', 'ToolTip',
                                      dbus_interface='org.freedesktop.DBus.Properties')
            return str(shown) if '°' in str(shown) else None
        return wait_for(text, 'the tooltip with the session and the battery')

    def test_american_english_reads_fahrenheit_and_a_twelve_hour_clock(self):
        shown = self.tooltip_in_a_session(LANG='en_US.UTF-8')
        self.assertIn('°F', shown)
        self.assertRegex(shown, r'Until \d{1,2}:\d\d [AP]M')

    def test_german_reads_celsius_and_a_twenty_four_hour_clock(self):
        shown = self.tooltip_in_a_session(LANG='de_DE.UTF-8')
        self.assertIn('°C', shown)
        self.assertIn('30,5', shown, 'the decimal comma')
        self.assertNotRegex(shown, r'[AP]M')
        self.assertIn('Bis ', shown)

    def test_each_format_follows_its_own_category(self):
        shown = self.tooltip_in_a_session(LANG='de_DE.UTF-8', LC_TIME='en_US.UTF-8')
        self.assertIn('Bis ', shown, 'German texts')
        self.assertRegex(shown, r'\d{1,2}:\d\d [AP]M', 'the American clock')
        self.assertIn('°C', shown, 'the German measurement system')

    def test_the_main_window_reads_right_to_left(self):
        self.store_settings({'didShowWelcome': True})
        self.launch()
        app = wait_for(self.application, 'Glowmere in the accessibility tree', timeout=30)
        window = wait_for(lambda: (self.windows(app) or [None])[0], 'the main window')
        panes = wait_for(lambda: pyatspi.findDescendant(window, lambda node: node.getRole() == pyatspi.ROLE_LIST),
                         'the pane list')
        frame = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        sidebar = panes.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        # The sidebar leads: at the right edge.
        self.assertGreater(sidebar.x - frame.x, frame.width // 2)


if __name__ == '__main__':
    unittest.main()
