#!/usr/bin/python3
'''Measures the program living only in the tray: resident memory once its tray item is registered
and nothing else is open, on its own Xvfb with a StatusNotifierWatcher stand-in.

Run under dbus-run-session:
    dbus-run-session -- /usr/bin/python3 bench/shell_bench.py build/glowmere
'''

import json
import os
import subprocess
import sys
import tempfile
import time

import dbus

HERE = os.path.dirname(os.path.abspath(__file__))
WATCHER = 'org.kde.StatusNotifierWatcher'


def rss_kib(pid):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    return 0


def start_xvfb():
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-nolisten', 'tcp'], pass_fds=(write,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as pipe:
        return server, ':' + pipe.readline().strip()


def wait(condition):
    deadline = time.monotonic() + 15
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit('timed out')


def main():
    program = os.path.abspath(sys.argv[1])
    xvfb, display = start_xvfb()
    watcher = subprocess.Popen(['/usr/bin/python3', os.path.join(HERE, '..', 'tests', 'tray',
                                                                 'status_notifier_watcher.py')])
    bus = dbus.SessionBus()
    wait(lambda: bus.name_has_owner(WATCHER))

    home = tempfile.TemporaryDirectory()
    os.makedirs(home.name + '/config/Glowmere')
    with open(home.name + '/config/Glowmere/settings.json', 'w') as settings:
        json.dump({'didShowWelcome': True, 'openWindowAtLaunch': False}, settings)
    env = dict(os.environ, XDG_CONFIG_HOME=home.name + '/config', XDG_DATA_HOME=home.name + '/data',
               DISPLAY=display, QT_QPA_PLATFORM='xcb')
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        items = lambda: bus.get_object(WATCHER, '/StatusNotifierWatcher').Get(
            WATCHER, 'RegisteredStatusNotifierItems', dbus_interface='org.freedesktop.DBus.Properties')
        wait(items)
        time.sleep(5)
        print(f'resident memory with only the tray item: {rss_kib(process.pid) / 1024:.1f} MiB')
    finally:
        process.terminate()
        process.wait()
        watcher.terminate()
        xvfb.terminate()


if __name__ == '__main__':
    main()
