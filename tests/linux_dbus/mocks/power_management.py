'''The power manager of KDE and XFCE: its inhibitors only.'''

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from cookie_inhibitors import add_cookie_inhibitors  # noqa: E402

BUS_NAME = 'org.freedesktop.PowerManagement'
MAIN_OBJ = '/org/freedesktop/PowerManagement/Inhibit'
MAIN_IFACE = 'org.freedesktop.PowerManagement.Inhibit'
SYSTEM_BUS = False


def load(mock, parameters):
    add_cookie_inhibitors(mock, parameters, MAIN_IFACE, 'ss', 'UnInhibit')
