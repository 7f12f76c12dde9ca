'''The glowmere executable against MATE's real screen saver.

mate-screensaver runs under its own Xvfb on the private session bus that CTest's dbus-run-session
gives; logind is mocked on a private system bus; the XDG folders and HOME are temporary.
mate-screensaver offers only org.mate.ScreenSaver, and lists exactly the inhibitors of clients
still connected, so its own list is the judge of what Glowmere holds.
'''

import os
import signal
import subprocess
import tempfile
import unittest

import dbus

from harness import BUS_NAME, OnPrivateSystemBus, owner_pid, start_xvfb, wait_for, xdg_env

GLOWMERE = os.environ['GLOWMERE']
REASON = 'Glowmere is keeping your computer awake'
MATE = 'org.mate.ScreenSaver'


class RealMateScreenSaverTest(OnPrivateSystemBus):
    def setUp(self):
        self.home = tempfile.TemporaryDirectory()
        self.xvfb, display = start_xvfb()
        self.daemon_env = dict(os.environ, HOME=self.home.name, DISPLAY=display,
                               XDG_CONFIG_HOME=os.path.join(self.home.name, 'config'))
        self.screensaver = None
        self.start_screensaver()
        self.logind, self.logind_obj = self.spawn_server_template('logind', {}, stdout=subprocess.DEVNULL)
        self.env = xdg_env(self.home.name, QT_QPA_PLATFORM='offscreen')
        for variable in ('DISPLAY', 'WAYLAND_DISPLAY'):
            self.env.pop(variable, None)

    def tearDown(self):
        pid = self.owner_pid(BUS_NAME)
        if pid:
            os.kill(pid, signal.SIGKILL)
        for process in (self.screensaver, self.logind, self.xvfb):
            process.terminate()
            process.wait()
        self.home.cleanup()

    def start_screensaver(self):
        self.screensaver = subprocess.Popen(['mate-screensaver', '--no-daemon'], env=self.daemon_env,
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: self.inhibitors() is not None, 'mate-screensaver on the session bus')

    def stop_screensaver(self):
        self.screensaver.terminate()
        self.screensaver.wait()
        wait_for(lambda: self.owner_pid(MATE) is None, 'mate-screensaver to leave the bus')

    def owner_pid(self, name):
        return owner_pid(self.session, name)

    def glowmere(self, *arguments):
        answer = subprocess.run([GLOWMERE, *arguments], env=self.env, capture_output=True, text=True, timeout=60)
        self.assertEqual(answer.returncode, 0, answer.stderr)

    def inhibitors(self):
        '''mate-screensaver's own list, or None while it does not answer.'''
        try:
            listed = self.session.call_blocking(MATE, '/org/mate/ScreenSaver', MATE, 'GetInhibitors', '', [])
        except dbus.exceptions.DBusException:
            return None
        return [str(inhibitor) for inhibitor in listed]

    def holds_ours(self):
        held = self.inhibitors() or []
        return len(held) == 1 and 'Application="Glowmere"' in held[0] and f'Reason="{REASON}"' in held[0]

    def logind_inhibitors(self):
        '''Ours only: mate-screensaver takes a sleep delay lock of its own.'''
        listed = self.logind_obj.ListInhibitors(dbus_interface='org.freedesktop.login1.Manager')
        return [tuple(str(field) for field in inhibitor[:4]) for inhibitor in listed if inhibitor[1] == 'Glowmere']

    def test_the_screen_saver_holds_one_inhibitor_while_awake_and_again_after_a_restart(self):
        self.glowmere('keep-awake', '2')
        wait_for(self.holds_ours, 'the inhibitor in mate-screensaver')
        wait_for(lambda: self.logind_inhibitors() == [('idle', 'Glowmere', REASON, 'block')],
                 'the system one at logind')

        self.stop_screensaver()
        self.start_screensaver()
        wait_for(self.holds_ours, 'the inhibitor in the restarted mate-screensaver')
        # The idle lock that stood in for the screen meanwhile is gone again.
        wait_for(lambda: self.logind_inhibitors() == [('idle', 'Glowmere', REASON, 'block')],
                 'only the system one at logind')

        self.glowmere('let-sleep')
        wait_for(lambda: self.inhibitors() == [], 'mate-screensaver to hold nothing')
        wait_for(lambda: self.logind_inhibitors() == [], 'logind to hold nothing')


if __name__ == '__main__':
    unittest.main()
