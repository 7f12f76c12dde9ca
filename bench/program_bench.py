#!/usr/bin/python3
'''Measures the running program: start-up to its first tick, resident memory after a minute with a
session running, and CPU time over a stretch of idle ticking.

Run under dbus-run-session (it starts a private system bus and mocks of logind, the screen saver and
the notification daemon itself):
    dbus-run-session -- /usr/bin/python3 bench/program_bench.py build/glowmere [IDLE_SECONDS]
'''

import os
import subprocess
import sys
import tempfile
import time

import dbusmock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
from harness import spawn_desktop_mocks, xdg_env  # noqa: E402

TICKS_PER_SECOND = os.sysconf('SC_CLK_TCK')


def cpu_seconds(pid):
    with open(f'/proc/{pid}/stat') as stat:
        fields = stat.read().rsplit(')', 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND


def rss_kib(pid):
    with open(f'/proc/{pid}/status') as status:
        for line in status:
            if line.startswith('VmRSS:'):
                return int(line.split()[1])
    return 0


def main():
    program = os.path.abspath(sys.argv[1])
    idle_seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 600

    bus = dbusmock.DBusTestCase
    bus.start_system_bus()
    mocks = [process for process, _ in spawn_desktop_mocks(bus)]

    home = tempfile.TemporaryDirectory()
    env = xdg_env(home.name, QT_QPA_PLATFORM='offscreen')
    log = home.name + '/data/Glowmere/glowmere.log'

    started = time.monotonic()
    process = subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    while not os.path.exists(log):
        time.sleep(0.0005)
    print(f'start-up to first tick: {(time.monotonic() - started) * 1000:.0f} ms')

    subprocess.run([program, 'keep-awake', '12'], env=env, check=True, stdout=subprocess.DEVNULL)
    time.sleep(60)
    print(f'resident memory after a minute with a session running: {rss_kib(process.pid) / 1024:.1f} MiB')

    subprocess.run([program, 'let-sleep'], env=env, check=True, stdout=subprocess.DEVNULL)
    before = cpu_seconds(process.pid)
    time.sleep(idle_seconds)
    used = cpu_seconds(process.pid) - before
    print(f'CPU time over {idle_seconds} s of idle ticking: {used:.2f} s ({used / idle_seconds * 100:.3f} % of one core)')

    process.terminate()
    process.wait()
    for mock in mocks:
        mock.terminate()
        mock.wait()
    bus.stop_dbus(bus.system_bus_pid)


if __name__ == '__main__':
    main()
