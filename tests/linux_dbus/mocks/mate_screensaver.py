'''MATE's screen saver: its inhibitors only.'''

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from cookie_inhibitors import add_cookie_inhibitors  # noqa: E402

BUS_NAME = 'org.mate.ScreenSaver'
MAIN_OBJ = '/org/mate/ScreenSaver'
MAIN_IFACE = 'org.mate.ScreenSaver'
SYSTEM_BUS = False


def load(mock, parameters):
    add_cookie_inhibitors(mock, parameters, MAIN_IFACE, 'ss', 'UnInhibit')
