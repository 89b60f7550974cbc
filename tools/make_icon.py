#!/usr/bin/env python3
"""Draws the program icon: a bar chart of four upright bars (red, blue,
magenta, green) over a grey grid with black axes, in the 16 colours of the
classic palette, at 32 x 32 and 16 x 16 pixels.

Writes resources/icon/tavrin-32.png and tavrin-16.png (4-bit palette PNGs,
used on Linux) and resources/icon/tavrin.ico (the same two images as 4-bit
bitmaps with a transparency mask, used by Windows builds).

Plain python3, standard library only. Run from anywhere:
    python3 tools/make_icon.py [output-folder]
"""

import os
import struct
import sys
import zlib

# The classic 16-colour palette, in its usual index order.
PALETTE = [
    (0, 0, 0),        # 0 black
    (128, 0, 0),      # 1 maroon
    (0, 128, 0),      # 2 green
    (128, 128, 0),    # 3 olive
    (0, 0, 128),      # 4 navy
    (128, 0, 128),    # 5 purple
    (0, 128, 128),    # 6 teal
    (192, 192, 192),  # 7 silver
    (128, 128, 128),  # 8 grey
    (255, 0, 0),      # 9 red
    (0, 255, 0),      # 10 lime
    (255, 255, 0),    # 11 yellow
    (0, 0, 255),      # 12 blue
    (255, 0, 255),    # 13 magenta
    (0, 255, 255),    # 14 cyan
    (255, 255, 255),  # 15 white
]
BLACK, GREEN, SILVER, GREY, RED, BLUE, MAGENTA, WHITE = 0, 2, 7, 8, 9, 12, 13, 15
# A pixel that shows what lies behind the icon. The PNGs give this palette
# index (teal, which the drawing never uses) an alpha of 0; the icon file
# marks the pixel in its mask instead.
TRANSPARENT = None
PNG_TRANSPARENT_INDEX = 6


def blank(size, colour):
    return [[colour] * size for _ in range(size)]


def fill(image, x0, y0, x1, y1, colour):
    """Fills the rectangle from (x0, y0) to (x1, y1), both corners included."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            image[y][x] = colour


def chart(size, plot, axis_x, axis_y, grid_rows, grid_cols, bars):
    """plot: the (x0, y0, x1, y1) of the white plot area, the rest being
    transparent; axis_x: the column of the vertical axis, axis_y: the row
    of the horizontal one; bars: (x0, x1, top, colour), each standing on the
    horizontal axis."""
    image = blank(size, TRANSPARENT)
    fill(image, *plot, WHITE)
    for y in grid_rows:
        fill(image, axis_x + 1, y, plot[2], y, SILVER if size > 16 else GREY)
    for x in grid_cols:
        fill(image, x, plot[1], x, axis_y - 1, SILVER)
    for x0, x1, top, colour in bars:
        fill(image, x0, top, x1, axis_y - 1, colour)
        if x1 - x0 >= 3:
            # A dark edge on the right of a wide bar, so that neighbours
            # stay apart against the grid.
            fill(image, x1, top, x1, axis_y - 1, GREY)
    fill(image, axis_x, plot[1], axis_x, axis_y, BLACK)
    fill(image, axis_x, axis_y, plot[2], axis_y, BLACK)
    return image


def icon32():
    return chart(
        32,
        plot=(1, 1, 30, 30),
        axis_x=3,
        axis_y=28,
        grid_rows=(5, 10, 15, 20, 25),
        grid_cols=(10, 16, 22, 28),
        bars=((5, 9, 15, RED), (11, 15, 8, BLUE), (17, 21, 18, MAGENTA), (23, 27, 4, GREEN)),
    )


def icon16():
    return chart(
        16,
        plot=(0, 0, 15, 15),
        axis_x=1,
        axis_y=14,
        grid_rows=(3, 7, 11),
        grid_cols=(),
        bars=((3, 4, 7, RED), (6, 7, 3, BLUE), (9, 10, 9, MAGENTA), (12, 13, 1, GREEN)),
    )


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def to_png(image):
    size = len(image)
    rows = b""
    for row in image:
        indices = [PNG_TRANSPARENT_INDEX if p is TRANSPARENT else p for p in row]
        packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2))
        rows += b"\x00" + packed  # filter type 0 on every row
    alpha = bytes(0 if i == PNG_TRANSPARENT_INDEX else 255 for i in range(16))
    return (
        b"\x89PNG\r\n\x1a\n"
        + png_chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0))
        + png_chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
        + png_chunk(b"tRNS", alpha)
        + png_chunk(b"IDAT", zlib.compress(rows, 9))
        + png_chunk(b"IEND", b"")
    )


def padded(row_bytes):
    return row_bytes + b"\x00" * (-len(row_bytes) % 4)


def to_ico_image(image):
    """One image of an icon file: a 4-bit bitmap (rows bottom-up, each
    padded to 4 bytes) followed by its 1-bit transparency mask."""
    size = len(image)
    colours = b""
    mask = b""
    for row in reversed(image):
        indices = [BLACK if p is TRANSPARENT else p for p in row]
        colours += padded(bytes((indices[i] << 4) | indices[i + 1] for i in range(0, size, 2)))
        bits = b""
        for i in range(0, size, 8):
            byte = 0
            for j in range(8):
                if row[i + j] is TRANSPARENT:
                    byte |= 0x80 >> j
            bits += bytes([byte])
        mask += padded(bits)
    header = struct.pack(
        "<IiiHHIIiiII",
        40,          # header size
        size,        # width
        size * 2,    # height of colours and mask together
        1,           # planes
        4,           # bits per pixel
        0,           # no compression
        len(colours) + len(mask),
        0, 0,        # resolution, unused
        16,          # colours used
        0,           # all colours important
    )
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    return header + palette + colours + mask


def to_ico(images):
    entries = b""
    data = b""
    offset = 6 + 16 * len(images)
    for image in images:
        size = len(image)
        blob = to_ico_image(image)
        entries += struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(blob), offset + len(data))
        data += blob
    return struct.pack("<HHH", 0, 1, len(images)) + entries + data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "resources", "icon")
    os.makedirs(folder, exist_ok=True)
    big, small = icon32(), icon16()
    outputs = {
        "tavrin-32.png": to_png(big),
        "tavrin-16.png": to_png(small),
        "tavrin.ico": to_ico([big, small]),
    }
    for name, content in outputs.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(content)


if __name__ == "__main__":
    main()
