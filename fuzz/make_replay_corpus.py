#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of fuzz_replay into fuzz/corpus_replay/, replays written from the
format as docs/replays.md describes it (not by the game's encoder). Their recorded hash is 0:
they decode, and play, but do not reach their recorded end. Run by hand when the format
changes; the files it writes are kept in the repository."""

import pathlib
import struct

FORMAT, MODEL = 1, 3
PERSON, EASY, NORMAL, HARD = 0, 1, 2, 3
ENDLESS, GOALS, MINUTES = 0, 1, 2
LINE, INWARD, OUTWARD = 0, 1, 2
STARTED = 1797580800  # 2026-12-18 00:00 UTC
END, RELEASE_PEOPLE, LONG_PASS = 0xff, 0xc1, 0xc0


def header(width, height, balls, obstacles, formation, friction, rule, count, pilots, names,
           frames, score, seed=24, delay_ms=500, rate=30.0):
    out = b"QBRP" + struct.pack("<HIqiiBBBdBiidQB", FORMAT, MODEL, STARTED, width, height,
                                balls, obstacles, formation, friction, rule, count, delay_ms,
                                rate, seed, 2)
    for pilot, name in zip(pilots, names):
        encoded = name.encode()
        out += bytes([pilot, len(encoded)]) + encoded
    return out + struct.pack("<IiiQ", frames, score[0], score[1], 0)


def press(player, turn=False, pad=False, after=0, release=False):
    """One input, `after` frames (0 to 7) after the one before."""
    return bytes([after << 4 | player << 3 | pad << 2 | turn << 1 | release])


def passing(frames):
    if frames <= 64:
        return bytes([0x80 | (frames - 1)])
    out = bytearray([LONG_PASS])
    while frames >= 0x80:
        out.append(frames & 0x7f | 0x80)
        frames >>= 7
    return bytes(out + bytes([frames]))


SEEDS = {
    # Two people tap and hold, on keys and pads, and let go at once.
    "two-people": header(640, 400, 1, 0, INWARD, 1.0, ENDLESS, 0, [PERSON, PERSON],
                         ["Ada", "Bö"], 400, (0, 0))
    + press(0) + press(1, turn=True, pad=True, after=3) + press(0, after=7, release=True)
    + passing(100) + bytes([RELEASE_PEOPLE]) + press(1, after=2) + passing(200) + bytes([END]),
    # A person against the computer, crowded, with frames passing in a long step.
    "person-against-hard": header(640, 400, 2, 2, LINE, 0.999, GOALS, 3, [PERSON, HARD],
                                  ["Red", "Hard"], 1500, (0, 1))
    + press(0, turn=True) + passing(700) + press(0, turn=True, release=True) + press(0, after=5)
    + bytes([END]),
    # Two computers and nothing else but a full-screen arena and a timed rule.
    "two-computers": header(1920, 1080, 1, 2, OUTWARD, 0.99, MINUTES, 3, [EASY, NORMAL],
                            ["", ""], 2000, (2, 2), rate=0.0) + bytes([END]),
}


def main():
    out = pathlib.Path(__file__).resolve().parent / "corpus_replay"
    out.mkdir(exist_ok=True)
    for name, data in SEEDS.items():
        (out / name).write_bytes(data)


if __name__ == "__main__":
    main()
