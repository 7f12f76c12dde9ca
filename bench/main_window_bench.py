#!/usr/bin/python3
'''Measures the program with its main window on a real X server (Xvfb) over a 3 MB activity log:
resident memory with the window open and after it is closed, and CPU over a stretch of a running
session with the window shown (countdown and flame) and with it closed.

Run in a private session bus:
    dbus-run-session -- /usr/bin/python3 bench/main_window_bench.py build-release/glowmere [SECONDS]
'''

import datetime
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
from harness import start_xvfb, xdg_env  # noqa: E402
from program_bench import cpu_seconds, rss_kib  # noqa: E402

LOG_BYTES = 3_000_000


def write_year_log(path):
    '''A year of daily sessions with samples every 2 minutes, cut to the newest 3 MB.'''
    lines = []
    today = datetime.date.today()
    for days_ago in range(365, 0, -1):
        at = datetime.datetime.combine(today - datetime.timedelta(days=days_ago), datetime.time(8, 0))
        stamp = lambda: at.strftime('%Y-%m-%d %H:%M:%S ')
        lines += [stamp() + 'event started until 4:00 PM', stamp() + 'event level: screenAndSystem']
        for i in range(180):
            lines.append(stamp() + f'sample Awake ({360 - 2 * i}m left) · battery 90% charging · '
                                   f'{32 + (i % 40) / 5:.1f}°C · thermal normal')
            at += datetime.timedelta(minutes=2)
        lines += [stamp() + 'event time limit reached', stamp() + 'event level: off']
    kept = []
    size = 0
    for line in reversed(lines):
        size += len((line + '\n').encode())
        if size > LOG_BYTES:
            break
        kept.append(line)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as log:
        log.write(''.join(line + '\n' for line in reversed(kept)))


def close_window(name, window_id):
    '''Asks the window to close as a window manager would (WM_DELETE_WINDOW).'''
    x = display.Display(name)
    window = x.create_resource_object('window', window_id)
    protocols = x.intern_atom('WM_PROTOCOLS')
    delete = x.intern_atom('WM_DELETE_WINDOW')
    event = protocol.event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event)
    x.flush()
    x.close()


def cpu_percent(pid, seconds):
    before = cpu_seconds(pid)
    time.sleep(seconds)
    return (cpu_seconds(pid) - before) / seconds * 100


def main():
    program = os.path.abspath(sys.argv[1])
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 20
    home = tempfile.TemporaryDirectory()
    xvfb, screen = start_xvfb('1280x1024x24')
    env = xdg_env(home.name, DISPLAY=screen, QT_QPA_PLATFORM='xcb')
    write_year_log(home.name + '/data/Glowmere/glowmere.log')

    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    window_id = int(subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--name', '^Glowmere$'], env=env,
                                   capture_output=True, text=True, timeout=60).stdout.split()[0])
    time.sleep(3)
    print(f'resident memory with the main window open: {rss_kib(process.pid) / 1024:.1f} MiB')

    subprocess.run([program, 'keep-awake', '12'], env=env, check=True, stdout=subprocess.DEVNULL)
    time.sleep(2)
    print(f'CPU with the overview shown and a session running: {cpu_percent(process.pid, seconds):.2f} % of one core')

    close_window(screen, window_id)
    time.sleep(3)
    print(f'resident memory after closing the main window: {rss_kib(process.pid) / 1024:.1f} MiB')
    print(f'CPU with no window shown and a session running: {cpu_percent(process.pid, seconds):.2f} % of one core')

    process.terminate()
    process.wait()
    xvfb.kill()
    xvfb.wait()


if __name__ == '__main__':
    main()
