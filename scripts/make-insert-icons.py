#!/usr/bin/env python3
"""Draws the insert-tool pointers Ins_Text.ico, Ins_BC.ico and Ins_Pic.ico (32 x 32, a
crosshair whose centre is the hot spot, with a small sign of the object kind below right) into
share/veltrane. Run it again after changing a drawing; the files are kept in the tree."""
import os
import struct
import sys

SIZE = 32
BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)


def blank():
    return [[None] * SIZE for _ in range(SIZE)]


def put(img, x, y, c):
    if 0 <= x < SIZE and 0 <= y < SIZE:
        img[y][x] = c


def outlined_hline(img, x0, x1, y):
    for x in range(x0, x1 + 1):
        for dy in (-1, 1):
            if img[y + dy][x] is None:
                put(img, x, y + dy, WHITE)
    for x in range(x0 - 1, x1 + 2):
        if img[y][x] is None:
            put(img, x, y, WHITE)
    for x in range(x0, x1 + 1):
        put(img, x, y, BLACK)


def outlined_vline(img, x, y0, y1):
    for y in range(y0, y1 + 1):
        for dx in (-1, 1):
            if img[y][x + dx] is None:
                put(img, x + dx, y, WHITE)
    for y in range(y0 - 1, y1 + 2):
        if img[y][x] is None:
            put(img, x, y, WHITE)
    for y in range(y0, y1 + 1):
        put(img, x, y, BLACK)


def crosshair(img):
    outlined_hline(img, 5, 13, 16)
    outlined_hline(img, 19, 27, 16)
    outlined_vline(img, 16, 5, 13)
    outlined_vline(img, 16, 19, 27)
    put(img, 16, 16, BLACK)


def box(img, x0, y0, x1, y1):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            put(img, x, y, WHITE)


def text_sign(img):
    box(img, 20, 20, 30, 30)
    for x in range(21, 30):
        put(img, x, 21, BLACK)
        put(img, x, 22, BLACK)
    for y in range(21, 30):
        put(img, 25, y, BLACK)
        put(img, 24, y, BLACK)


def barcode_sign(img):
    box(img, 19, 20, 31, 30)
    for x, w in ((20, 1), (22, 2), (25, 1), (27, 1), (29, 2)):
        for y in range(21, 30):
            for dx in range(w):
                put(img, x + dx, y, BLACK)


def picture_sign(img):
    box(img, 19, 20, 31, 30)
    for x in range(20, 31):
        put(img, x, 21, BLACK)
        put(img, x, 29, BLACK)
    for y in range(21, 30):
        put(img, 20, y, BLACK)
        put(img, 30, y, BLACK)
    # a hill and a sun
    for i, x in enumerate(range(21, 30)):
        h = 4 - abs(i - 4)
        for y in range(28 - h, 29):
            put(img, x, y, BLACK)
    put(img, 27, 23, BLACK)
    put(img, 28, 23, BLACK)
    put(img, 27, 24, BLACK)
    put(img, 28, 24, BLACK)


def ico_bytes(img):
    # One 32 x 32 image, 32 bits a pixel, bottom-up BGRA rows and a 1-bit AND mask.
    xor = bytearray()
    for row in reversed(img):
        for c in row:
            r, g, b, a = c if c else (0, 0, 0, 0)
            xor += bytes((b, g, r, a))
    mask = bytearray()
    for row in reversed(img):
        bits = 0
        line = bytearray()
        for x, c in enumerate(row):
            bits = (bits << 1) | (0 if c else 1)
            if x % 8 == 7:
                line.append(bits)
                bits = 0
        mask += line  # 32 pixels = 4 bytes, already a multiple of 4
    header = struct.pack('<IiiHHIIiiII', 40, SIZE, SIZE * 2, 1, 32, 0, len(xor) + len(mask), 0, 0, 0, 0)
    data = header + xor + mask
    icondir = struct.pack('<HHH', 0, 1, 1)
    entry = struct.pack('<BBBBHHII', SIZE, SIZE, 0, 0, 1, 32, len(data), 6 + 16)
    return icondir + entry + data


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', 'share', 'veltrane')
    for name, sign in (('Ins_Text.ico', text_sign), ('Ins_BC.ico', barcode_sign), ('Ins_Pic.ico', picture_sign)):
        img = blank()
        crosshair(img)
        sign(img)
        with open(os.path.join(out, name), 'wb') as f:
            f.write(ico_bytes(img))


if __name__ == '__main__':
    main()
