#!/usr/bin/python3
'''Measures the program living only in the tray: resident memory once its tray item is registered
and nothing else is open, on its own Xvfb with a StatusNotifierWatcher stand-in.

Run under dbus-run-session:
    dbus-run-session -- /usr/bin/python3 bench/shell_bench.py build/glowmere
'''

import os
import subprocess
import sys
import tempfile
import time

import dbus

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
from harness import start_xvfb, store_settings, wait_for, xdg_env  # noqa: E402
from program_bench import rss_kib  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
WATCHER = 'org.kde.StatusNotifierWatcher'


def main():
    program = os.path.abspath(sys.argv[1])
    xvfb, display = start_xvfb()
    watcher = subprocess.Popen(['/usr/bin/python3', os.path.join(HERE, '..', 'tests', 'tray',
                                                                 'status_notifier_watcher.py')])
    bus = dbus.SessionBus()
    wait_for(lambda: bus.name_has_owner(WATCHER), 'the watcher on the bus')

    home = tempfile.TemporaryDirectory()
    env = xdg_env(home.name, DISPLAY=display, QT_QPA_PLATFORM='xcb')
    store_settings(env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        items = lambda: bus.get_object(WATCHER, '/StatusNotifierWatcher').Get(
            WATCHER, 'RegisteredStatusNotifierItems', dbus_interface='org.freedesktop.DBus.Properties')
        wait_for(items, 'the tray item')
        time.sleep(5)
        print(f'resident memory with only the tray item: {rss_kib(process.pid) / 1024:.1f} MiB')
    finally:
        process.terminate()
        process.wait()
        watcher.terminate()
        xvfb.terminate()


if __name__ == '__main__':
    main()
