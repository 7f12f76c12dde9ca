#!/usr/bin/python3
'''Counts how often the running program wakes: the context switches of all its threads per minute,
with no session and no window, in a session with no window, and with the main window open, on an
X server of its own with an idle tray host. Beside
each figure, the same count for a reference process that only sleeps, measured over the same
stretch, shows what the machine itself adds.

Run under dbus-run-session (it starts a private system bus and mocks of logind, the screen saver and
the notification daemon itself):
    dbus-run-session -- /usr/bin/python3 bench/wakeups_bench.py build/glowmere [SECONDS]
'''

import glob
import os
import subprocess
import sys
import tempfile
import time

import dbusmock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
from harness import spawn_desktop_mocks, start_xvfb, store_settings, xdg_env  # noqa: E402


WATCHER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'tray',
                              'status_notifier_watcher.py')


def switches(pid):
    '''Voluntary and involuntary context switches so far of each thread of `pid`, by thread id.'''
    counts = {}
    for status in glob.glob(f'/proc/{pid}/task/*/status'):
        try:
            with open(status) as file:
                total = sum(int(line.split()[1]) for line in file
                            if line.startswith(('voluntary_ctxt_switches', 'nonvoluntary_ctxt_switches')))
        except FileNotFoundError:  # a thread that ended meanwhile
            continue
        counts[status.split('/')[4]] = total
    return counts


def per_minute(pids, seconds):
    '''Threads come and go (Qt's pool lets an idle one end), so each is read every second, and one
    that ends counts with what it had at its last reading.'''
    first = [switches(pid) for pid in pids]
    last = [dict(counts) for counts in first]
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        time.sleep(1)
        for seen, pid in zip(last, pids):
            seen.update(switches(pid))
    return [sum(count - start.get(thread, 0) for thread, count in seen.items()) * 60 / seconds
            for start, seen in zip(first, last)]


def main():
    program = os.path.abspath(sys.argv[1])
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 120

    bus = dbusmock.DBusTestCase
    bus.start_system_bus()
    mocks = [process for process, _ in spawn_desktop_mocks(bus)]

    # An X server of its own, so that the main window is a real one, and a tray host that only
    # registers the item and then sits idle.
    server, display = start_xvfb()
    watcher = subprocess.Popen(['/usr/bin/python3', WATCHER_SCRIPT])
    time.sleep(1)
    home = tempfile.TemporaryDirectory()
    env = xdg_env(home.name, DISPLAY=display, QT_QPA_PLATFORM='xcb')
    store_settings(env, {'didShowWelcome': True, 'openWindowAtLaunch': False})
    process = subprocess.Popen([program, '--background'], env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    reference = subprocess.Popen(['sleep', str(10 * seconds)])
    time.sleep(5)  # past the start-up

    def measure(what):
        program_rate, reference_rate = per_minute([process.pid, reference.pid], seconds)
        print(f'{what}: {program_rate:.1f} wakeups a minute (a sleeping process: {reference_rate:.1f})',
              flush=True)

    measure('no session, no window')
    subprocess.run([program, 'keep-awake', '12'], env=env, check=True, stdout=subprocess.DEVNULL)
    time.sleep(2)
    measure('in a session, no window')
    subprocess.run([program, 'let-sleep'], env=env, check=True, stdout=subprocess.DEVNULL)
    subprocess.run([program], env=env, check=True, stdout=subprocess.DEVNULL)  # brings the window
    time.sleep(2)
    measure('no session, the main window open')

    for child in (process, reference, *mocks, watcher, server):
        child.terminate()
        child.wait()


if __name__ == '__main__':
    main()
