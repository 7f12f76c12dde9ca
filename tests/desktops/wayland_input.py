'''A pointer and a keyboard for a headless compositor, which has no input devices of its own: a
Wayland client that speaks the wire protocol itself and creates, on a wlroots compositor, a virtual
pointer (zwlr_virtual_pointer_manager_v1) and a virtual keyboard (zwp_virtual_keyboard_manager_v1),
and on KWin, which has neither, a fake input device (org_kde_kwin_fake_input, which KWin offers to
any client when started with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1). The devices exist while the
client is connected, so that the clients of the seat have both all along.
'''

import array
import os
import socket
import struct
import tempfile
import time

# Linux input codes.
BTN_LEFT = 0x110
KEYS = {'Escape': 1, 'Tab': 15, 'Return': 28, 'space': 57, 'Up': 103, 'Left': 105, 'Right': 106, 'Down': 108}


def _keymap():
    '''An XKB keymap with the keys above at their usual codes.'''
    codes = ''.join(f'<K{code}> = {code + 8};\n' for code in KEYS.values())
    symbols = ''.join(f'key <K{code}> {{[ {name} ]}};\n' for name, code in KEYS.items())
    return (f'xkb_keymap {{\nxkb_keycodes "glowmere" {{\nminimum = 8;\nmaximum = 255;\n{codes}}};\n'
            'xkb_types "glowmere" { include "complete" };\nxkb_compat "glowmere" { include "complete" };\n'
            f'xkb_symbols "glowmere" {{\n{symbols}}};\n}};\n').encode() + b'\0'


def _string(text):
    data = text.encode() + b'\0'
    return struct.pack('<I', len(data)) + data + b'\0' * (-len(data) % 4)


class WaylandInput:
    def __init__(self, socket_path):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(socket_path)
        self.next_id = 2
        self.buffer = b''
        registry = self._new_id()
        self._send(1, 1, struct.pack('<I', registry))  # wl_display.get_registry
        globals_ = {}
        self._roundtrip(lambda sender, opcode, body: self._global(globals_, sender, registry, opcode, body))
        self.fake = None
        if 'org_kde_kwin_fake_input' in globals_:
            self._fake_input(registry, globals_)
        else:
            self._virtual_devices(registry, globals_)
        self._roundtrip()

    def _virtual_devices(self, registry, globals_):
        seat = self._bind(registry, globals_, 'wl_seat', 1)
        pointers = self._bind(registry, globals_, 'zwlr_virtual_pointer_manager_v1', 1)
        keyboards = self._bind(registry, globals_, 'zwp_virtual_keyboard_manager_v1', 1)
        self.pointer = self._new_id()
        self._send(pointers, 0, struct.pack('<II', seat, self.pointer))  # create_virtual_pointer
        self.keyboard = self._new_id()
        self._send(keyboards, 0, struct.pack('<II', seat, self.keyboard))  # create_virtual_keyboard
        with tempfile.TemporaryFile() as keymap:
            keymap.write(_keymap())
            keymap.flush()
            size = keymap.tell()
            # keymap(format xkb_v1, fd, size)
            self._send(self.keyboard, 0, struct.pack('<II', 1, size), fds=[keymap.fileno()])

    def _fake_input(self, registry, globals_):
        '''Its keys go through the compositor's own keymap, where the kernel's codes are the usual
        ones.'''
        self.fake = self._bind(registry, globals_, 'org_kde_kwin_fake_input', 4)
        self._send(self.fake, 0, _string('glowmere tests') + _string('input for the tests'))  # authenticate

    def close(self):
        self.socket.close()

    def move_to(self, x, y, width, height):
        '''The pointer to (x, y) of the layout, whose size is width × height.'''
        if self.fake:
            self._send(self.fake, 9, struct.pack('<ii', x * 256, y * 256))  # pointer_motion_absolute, fixed
        else:
            self._send(self.pointer, 1, struct.pack('<IIIII', self._time(), x, y, width, height))  # motion_absolute
            self._send(self.pointer, 4, b'')  # frame
        self._roundtrip()

    def click(self, button=BTN_LEFT):
        for state in (1, 0):
            if self.fake:
                self._send(self.fake, 2, struct.pack('<II', button, state))  # button
            else:
                self._send(self.pointer, 2, struct.pack('<III', self._time(), button, state))  # button
                self._send(self.pointer, 4, b'')
            self._roundtrip()
            time.sleep(0.05)

    def press(self, name):
        for state in (1, 0):
            if self.fake:
                self._send(self.fake, 10, struct.pack('<II', KEYS[name], state))  # keyboard_key
            else:
                self._send(self.keyboard, 1, struct.pack('<III', self._time(), KEYS[name], state))  # key
            self._roundtrip()
            time.sleep(0.05)

    # The wire

    def _time(self):
        return int(time.monotonic() * 1000) & 0xffffffff

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def _send(self, sender, opcode, body, fds=()):
        message = struct.pack('<II', sender, (8 + len(body)) << 16 | opcode) + body
        ancillary = [(socket.SOL_SOCKET, socket.SCM_RIGHTS, array.array('i', fds))] if fds else []
        self.socket.sendmsg([message], ancillary)

    def _bind(self, registry, globals_, interface, version):
        if interface not in globals_:
            raise AssertionError(f'the compositor offers no {interface}')
        new = self._new_id()
        self._send(registry, 0, struct.pack('<I', globals_[interface]) + _string(interface) +
                   struct.pack('<II', version, new))
        return new

    def _global(self, globals_, sender, registry, opcode, body):
        if sender == registry and opcode == 0:
            name, length = struct.unpack_from('<II', body)
            globals_[body[8:8 + length - 1].decode()] = name

    def _roundtrip(self, handle=lambda sender, opcode, body: None):
        callback = self._new_id()
        self._send(1, 0, struct.pack('<I', callback))  # wl_display.sync
        while True:
            while len(self.buffer) < 8 or len(self.buffer) < struct.unpack_from('<I', self.buffer, 4)[0] >> 16:
                data = self.socket.recv(65536)
                if not data:
                    raise AssertionError('the compositor closed the connection')
                self.buffer += data
            sender, size_opcode = struct.unpack_from('<II', self.buffer)
            size = size_opcode >> 16
            body, self.buffer = self.buffer[8:size], self.buffer[size:]
            if sender == 1 and size_opcode & 0xffff == 0:
                raise AssertionError(f'protocol error: {body!r}')
            if sender == callback:
                return
            handle(sender, size_opcode & 0xffff, body)


if __name__ == '__main__':
    runtime = os.environ['XDG_RUNTIME_DIR']
    WaylandInput(os.path.join(runtime, os.environ.get('WAYLAND_DISPLAY', 'wayland-1'))).close()
