#!/usr/bin/python3
'''Measures, on each real desktop that tests/desktops/test_x11_hosts.py runs, the time from the
click on the tray item (the second click of GNOME's double click) to the panel mapped and to the
panel drawn on screen: the first open, which builds the panel, and the median and slowest of the
later ones. xfce4-panel is the reference. A desktop that is not installed is left out.

Run under dbus-run-session, as root through the tests' run_as_user.sh:
    tests/desktops/run_as_user.sh dbus-run-session -- /usr/bin/python3 bench/desktop_panel_bench.py build/glowmere
'''

import os
import statistics
import sys
import time
import unittest

os.environ['GLOWMERE'] = os.path.abspath(sys.argv[1])
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'desktops'))
import test_x11_hosts as hosts  # noqa: E402
from harness import wait_for  # noqa: E402

OPENS = 10
results = {}


def spin_until(condition, what, timeout=10):
    '''Polls without sleeping, for the timing's sake, but gives up after `timeout` seconds.'''
    deadline = time.monotonic() + timeout
    while not (value := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f'timed out waiting for {what}')
    return value


class Measure:
    def test_click_to_panel(self):
        mapped, drawn = [], []
        for _ in range(OPENS):
            self.click_item()
            clicked = time.monotonic()
            panels = spin_until(self.panels, 'the panel mapped')
            mapped.append(time.monotonic() - clicked)
            x, y, width, height = panels[0][1]
            idle = self.area(self.idle, x, y, width, height)
            spin_until(lambda: self.area(self.grab(), x, y, width, height) != idle, 'the panel drawn')
            drawn.append(time.monotonic() - clicked)
            time.sleep(0.5)  # a second click, not a double click
            self.click_item()
            wait_for(lambda: not self.panels(), 'the panel closed')
            time.sleep(0.5)
        results[type(self).__name__] = mapped, drawn


def ms(seconds):
    return f'{seconds * 1000:.0f}'


def main():
    suite = unittest.TestSuite(type(host.__name__, (Measure, host), {})('test_click_to_panel')
                               for host in (hosts.XfceTest, hosts.PlasmaTest, hosts.GnomeTest))
    unittest.TextTestRunner(stream=open(os.devnull, 'w')).run(suite)
    print(f'click to panel, ms: first open / later opens median, slowest ({OPENS - 1} opens)')
    for host, (mapped, drawn) in results.items():
        print(f'{host[:-4]:>7}: mapped {ms(mapped[0])} / {ms(statistics.median(mapped[1:]))}, {ms(max(mapped[1:]))}; '
              f'drawn {ms(drawn[0])} / {ms(statistics.median(drawn[1:]))}, {ms(max(drawn[1:]))}')


if __name__ == '__main__':
    main()
