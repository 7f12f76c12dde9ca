#!/bin/sh
# Compositors refuse to run as root: started as root, the desktop tests run as nobody.
if [ "$(id -u)" = 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$@"
fi
exec "$@"
