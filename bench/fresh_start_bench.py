#!/usr/bin/python3
'''Measures what a full activity log costs a fresh start: the first answer of `glowmere status` when no
Glowmere runs yet (the verb starts the program and waits for its answer), with a full log and with an empty
one, in alternating pairs; and the history's read of the full log alone, at once and in the background,
each in a process of its own.
Prints the medians.

Run under dbus-run-session (it starts a private system bus and mocks of logind, the screen saver and
the notification daemon itself):
    dbus-run-session -- /usr/bin/python3 bench/fresh_start_bench.py BUILD_DIR [PAIRS]
BUILD_DIR holds `glowmere` and `bench/history_fresh_read` (a Release build).
'''

import os
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import time

import dbus
import dbusmock

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'e2e'))
from harness import owner_pid, spawn_desktop_mocks, xdg_env  # noqa: E402


def first_answer_ms(program, session, log_bytes):
    '''Milliseconds from running `glowmere status` with no Glowmere running to its answer.'''
    with tempfile.TemporaryDirectory() as home:
        data = os.path.join(home, 'data', 'Glowmere')
        os.makedirs(data)
        with open(os.path.join(data, 'glowmere.log'), 'wb') as log:
            log.write(log_bytes)
        runtime = os.path.join(home, 'runtime')
        os.mkdir(runtime, 0o700)
        env = xdg_env(home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM='offscreen')
        started = time.monotonic()
        subprocess.run([program, 'status'], env=env, check=True, stdout=subprocess.DEVNULL)
        took = (time.monotonic() - started) * 1000

        pid = owner_pid(session)
        os.kill(pid, signal.SIGTERM)
        while owner_pid(session) is not None or os.path.exists(f'/proc/{pid}'):
            time.sleep(0.005)
        return took


def main():
    build = os.path.abspath(sys.argv[1])
    pairs = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    program = os.path.join(build, 'glowmere')
    reader = os.path.join(build, 'bench', 'history_fresh_read')

    bus = dbusmock.DBusTestCase
    bus.start_system_bus()
    mocks = [process for process, _ in spawn_desktop_mocks(bus)]
    session = dbus.SessionBus()

    with tempfile.TemporaryDirectory() as scratch:
        full_log = os.path.join(scratch, 'glowmere.log')
        subprocess.run([reader, '--write-log', full_log], check=True)
        with open(full_log, 'rb') as log:
            full = log.read()

        first_answer_ms(program, session, b'')  # warms the page cache for the program and its libraries
        empty_ms, full_ms = [], []
        for pair in range(pairs):
            # Alternate which goes first, so that a drift in the machine's load falls on both alike.
            for log_bytes in ((b'', full) if pair % 2 == 0 else (full, b'')):
                (full_ms if log_bytes else empty_ms).append(first_answer_ms(program, session, log_bytes))
        differences = [f - e for f, e in zip(full_ms, empty_ms)]
        print(f'first answer of `glowmere status` on a fresh start, median of {pairs} pairs:')
        print(f'  empty log:           {statistics.median(empty_ms):6.1f} ms')
        print(f'  full log ({len(full):,} bytes): {statistics.median(full_ms):6.1f} ms')
        print(f'  cost of the full log: {statistics.median(differences):6.1f} ms (median of the pairs\' differences)')

        for mode, what in (([], 'the history\'s read of the full log'),
                           (['--in-background'], 'the same in the background, until the history has taken it over')):
            reads, cpu = [], []
            for _ in range(pairs):
                line = subprocess.run([reader, *mode, full_log], check=True, capture_output=True, text=True).stdout
                reads.append(float(re.search(r' in ([0-9.]+) ms', line).group(1)))
                cpu.append(float(re.search(r' ([0-9.]+) ms of CPU time', line).group(1)))
            median = statistics.median(reads)
            print(f'{what}, in a fresh process, median of {pairs}: {median:.1f} ms, '
                  f'{len(full) / 1e3 / median:.0f} MB/s ({statistics.median(cpu):.1f} ms of CPU time)')
        print(f'  ({line.strip()})')

    for mock in mocks:
        mock.terminate()
        mock.wait()
    bus.stop_dbus(bus.system_bus_pid)


if __name__ == '__main__':
    main()
