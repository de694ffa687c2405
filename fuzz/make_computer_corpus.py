#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of fuzz_computer into fuzz/corpus_computer/. Run by hand when the
input layout changes; the files it writes are kept in the repository."""

import pathlib
import struct

from corpussteps import MIN_SIZE, frames

PERSON, EASY, NORMAL, HARD = 0, 1, 2, 3
FRICTION_NONE, FRICTION_LOW, FRICTION_MEDIUM = 0, 1, 2
LINE, INWARD, OUTWARD = 0, 1, 2


def header(width, height, balls, obstacles, formation, friction, red, blue, seed):
    return (struct.pack("<HH", width - MIN_SIZE, height - MIN_SIZE)
            + bytes([balls - 1, obstacles // 2, formation, friction, red, blue])
            + struct.pack("<Q", seed))


def press(player, turn):
    return bytes([0x80 | player | (2 if turn else 0)])


def main():
    corpus = pathlib.Path(__file__).resolve().parent / "corpus_computer"
    corpus.mkdir(exist_ok=True)
    seeds = {
        # An untouched arena dialog, Hard against a person who pushes and turns now and then.
        "hard-against-a-person": header(640, 400, 1, 0, INWARD, FRICTION_NONE, HARD, PERSON, 1)
        + (press(1, False) * 3 + frames(20) + press(1, True)) * 40 + frames(2000),
        # Two computers, two balls and obstacles, medium friction.
        "easy-against-normal-crowded": header(640, 400, 2, 2, LINE, FRICTION_MEDIUM, EASY, NORMAL, 7)
        + frames(3000),
        # The smallest arena: a goal mouth too narrow for the keeper to move in.
        "smallest": header(64, 64, 2, 2, OUTWARD, FRICTION_NONE, NORMAL, HARD, 3) + frames(2000),
        # A full-screen arena with low friction; a person's presses for the computer's player
        # do nothing.
        "full-screen": header(1912, 1030, 1, 0, INWARD, FRICTION_LOW, PERSON, EASY, 99)
        + (press(0, False) + press(1, True) + frames(7)) * 50 + frames(1500),
    }
    for name, data in seeds.items():
        (corpus / name).write_bytes(data)


if __name__ == "__main__":
    main()
