'''GNOME's session manager: its inhibitors only.'''

import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from cookie_inhibitors import add_cookie_inhibitors  # noqa: E402

BUS_NAME = 'org.gnome.SessionManager'
MAIN_OBJ = '/org/gnome/SessionManager'
MAIN_IFACE = 'org.gnome.SessionManager'
SYSTEM_BUS = False


def load(mock, parameters):
    add_cookie_inhibitors(mock, parameters, MAIN_IFACE, 'susu', 'Uninhibit')
