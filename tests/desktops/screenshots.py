'''What a compositor shows of a region of its output, as the desktop tests read it: the box of what
changed between two pictures, and whether a picture was drawn at the output's scale or enlarged.
Pictures come from grim (wlroots), KWin's screenshot interface or an X server.
'''

import time

from harness import PANEL_DEADLINE, wait_for


class PanelOnScreen:
    '''Put before a test case whose screenshot(region) reads the output: the panel seen coming and
    going on screen, where no window list tells of it (a layer surface).'''

    def open_panel_by(self, action, desktop, probe):
        '''Runs `action` (a click, an Activate); the panel's box once drawn, and the time from the
        action to the panel on screen, told by a small region of the screen (`probe`) it covers.'''
        empty = self.screenshot(probe)
        started = time.monotonic()
        action()
        wait_for(lambda: self.screenshot(probe).pixels != empty.pixels, 'the panel', timeout=PANEL_DEADLINE)
        took = time.monotonic() - started
        time.sleep(0.2)  # its first frames drawn
        return self.screenshot().changed_box(desktop), took

    def assert_closed(self, desktop, how):
        wait_for(lambda: self.screenshot().changed_box(desktop) is None, f'the panel closed by {how}', timeout=5)


class Screenshot:
    '''A region whose top left corner is `origin` (logical pixels), `scale` output pixels to a
    logical one, as rows of pixels `depth` bytes each: RGB from grim, and from KWin and X servers
    blue, green, red and a byte that is alike in all pixels.'''

    def __init__(self, width, height, pixels, depth=3, scale=1, origin=(0, 0)):
        self.width, self.height, self.pixels, self.depth = width, height, pixels, depth
        self.scale, self.origin = scale, origin

    @classmethod
    def from_ppm(cls, data, scale=1, origin=(0, 0)):
        '''A binary PPM: P6, the size, 255, the pixels.'''
        _, size, _, pixels = data.split(b'\n', 3)
        width, height = (int(value) for value in size.split())
        return cls(width, height, pixels, 3, scale, origin)

    @classmethod
    def from_32_bits(cls, data, width, height, stride, scale=1, origin=(0, 0)):
        '''Four bytes a pixel, rows `stride` bytes apart.'''
        if stride != width * 4:
            data = b''.join(data[y * stride:y * stride + width * 4] for y in range(height))
        return cls(width, height, data, 4, scale, origin)

    def row(self, y):
        return self.pixels[y * self.width * self.depth:(y + 1) * self.width * self.depth]

    def changed_box(self, other):
        '''The box (logical x, y, width, height on the output) of the pixels that differ from
        `other`, a picture of the same region, or None.'''
        rows = [y for y in range(self.height) if self.row(y) != other.row(y)]
        if not rows:
            return None
        left, right = self.width, 0
        for y in rows:
            difference = int.from_bytes(self.row(y), 'big') ^ int.from_bytes(other.row(y), 'big')
            # Bytes from the row's end to its first and last differing byte.
            last = (difference & -difference).bit_length() // 8
            first = len(self.row(y)) - (difference.bit_length() + 7) // 8
            left, right = min(left, first // self.depth), max(right, self.width - 1 - last // self.depth)
        scale = self.scale
        return (self.origin[0] + left // scale, self.origin[1] + rows[0] // scale, (right - left + 1) // scale,
                (rows[-1] - rows[0] + 1) // scale)

    def doubled_share(self):
        '''The share of 2×2 blocks whose pixels are not all alike: none in a picture drawn at 1× and
        enlarged.'''
        blocks = differing = 0
        size = self.depth
        for y in range(0, self.height - 1, 2):
            top, bottom = self.row(y), self.row(y + 1)
            for x in range(0, self.width * size - 2 * size + 1, 2 * size):
                blocks += 1
                pair = slice(x, x + size), slice(x + size, x + 2 * size)
                if not top[pair[0]] == top[pair[1]] == bottom[pair[0]] == bottom[pair[1]]:
                    differing += 1
        return differing / blocks

    def sharp_share(self, step=120):
        '''The share of pixels that differ from their right neighbour by more than `step` (of 255) in
        a channel: almost none in a picture enlarged with smoothing, as KWin enlarges X windows,
        where no two neighbours differ by much more than half the range.'''
        pairs = sharp = 0
        size = self.depth
        for y in range(self.height):
            row = self.row(y)
            for x in range(0, (self.width - 1) * size, size):
                pairs += 1
                if any(abs(row[x + channel] - row[x + size + channel]) > step for channel in range(3)):
                    sharp += 1
        return sharp / pairs
