#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of fuzz_game into fuzz/corpus/. Run by hand when the input layout
changes; the files it writes are kept in the repository."""

import pathlib
import struct

from corpussteps import MIN_SIZE, frames


# Keys as fuzz_game numbers them: 0-3 W, Up, D, Right; 4 on the unbound keys.
W, UP, D, RIGHT, A, S, SPACE = 0, 1, 2, 3, 4, 5, 6
FRICTION_NONE, FRICTION_LOW, FRICTION_MEDIUM = 0, 1, 2


def header(width, height, balls, obstacles, formation, friction, keys=(W, UP, D, RIGHT)):
    return (struct.pack("<HH", width - MIN_SIZE, height - MIN_SIZE)
            + bytes([balls - 1, obstacles // 2, formation, friction])
            + bytes(keys))


def bound(index):
    return bytes([0x80 + index])


def unbound(index):
    return bytes([0xc0 + index])


def raw_key(code):
    return bytes([0xf0]) + struct.pack("<i", code)


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus"
    corpus.mkdir(exist_ok=True)
    seeds = {
        # An untouched arena dialog; red charges, blue turns and follows.
        "dialog-default": header(640, 400, 1, 0, 1, FRICTION_NONE)
        + (bound(0) * 3 + frames(5) + bound(3) + bound(1)) * 8 + frames(400),
        # The smallest arena, crowded and frictionless.
        "smallest-crowded": header(64, 64, 2, 2, 0, FRICTION_NONE)
        + (bound(0) + bound(1) + frames(1)) * 40 + frames(2000),
        # A full-screen arena with medium friction and a held key.
        "full-screen": header(1912, 1030, 2, 0, 2, FRICTION_MEDIUM)
        + bound(0) * 60 + frames(3000),
        # Odd sizes, low friction, unbound keys and key code 0 between the bound ones.
        "odd-unbound": header(641, 401, 1, 2, 1, FRICTION_LOW)
        + (unbound(0) + unbound(14) + bound(2) + bound(0) + frames(3)) * 20 + frames(1000),
        # One key for all four actions, and key codes no keyboard sends.
        "one-key-raw-codes": header(333, 211, 2, 2, 0, FRICTION_NONE, keys=(SPACE,) * 4)
        + raw_key(0x20) * 10 + raw_key(-1) + raw_key(0x7fffffff) + raw_key(0) + frames(500),
    }
    for name, data in seeds.items():
        (corpus / name).write_bytes(data)


if __name__ == "__main__":
    main()
