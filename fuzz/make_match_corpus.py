#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of fuzz_match into fuzz/corpus_match/. Run by hand when the input
layout changes; the files it writes are kept in the repository."""

import pathlib
import struct

from corpussteps import MIN_SIZE, frames

WIDTH, HEIGHT = 640, 400  # the window's arena
PERSON, EASY, NORMAL, HARD = 0, 1, 2, 3
ENDLESS, FIRST_TO_3 = 0, 1
KEYBOARD, PAD, COMPUTER = 0, 1, 2
PUSH, TURN = 0, 1
LET_GO_OF_ALL = 0xf0
FLOOD_RATE = 0xff


def header(balls, obstacles, formation, friction, length, red, blue, seed, delay_ms, rate):
    return (struct.pack("<HH", WIDTH - MIN_SIZE, HEIGHT - MIN_SIZE)
            + bytes([balls - 1, obstacles // 2, formation, friction, length, red, blue])
            + struct.pack("<QHB", seed, delay_ms, rate))


def control(press, action, player, source):
    return bytes([0x80 | int(press) | action << 1 | player << 2 | source << 4])


def hold(action, player, source, n):
    return control(True, action, player, source) + frames(n) + control(False, action, player,
                                                                       source)


SEEDS = {
    # Both people hold keys at the desktop's repeat, and both let go at once.
    "two-people-holding": header(1, 0, 0, 1, ENDLESS, PERSON, PERSON, 1, 500, 120)
    + control(True, PUSH, 0, KEYBOARD) + control(True, TURN, 1, PAD) + frames(120)
    + bytes([LET_GO_OF_ALL]) + frames(40),
    # The keyboard and a pad hold one control; one lets go, then the other.
    "two-sources-one-control": header(2, 2, 1, 0, FIRST_TO_3, PERSON, EASY, 7, 250, 60)
    + control(True, PUSH, 0, KEYBOARD) + control(True, PUSH, 0, PAD) + frames(60)
    + control(False, PUSH, 0, KEYBOARD) + frames(60) + control(False, PUSH, 0, PAD)
    + control(True, TURN, 1, KEYBOARD) + frames(30),
    # A repeat faster than the frames, and presses for nobody.
    "flood-and-strangers": header(1, 2, 2, 2, ENDLESS, HARD, PERSON, 42, 0, FLOOD_RATE)
    + hold(TURN, 1, KEYBOARD, 50) + control(True, PUSH, 3, PAD) + control(True, PUSH, 1, COMPUTER)
    + frames(400),
}


def main():
    out = pathlib.Path(__file__).resolve().parent / "corpus_match"
    out.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main()
