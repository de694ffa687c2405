#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the seed corpus of fuzz_packet into fuzz/corpus_packet/: one packet of each kind,
without its code (the first byte, 1, has the fuzz target compute and add it). Run by hand when
the packets change; the files it writes are kept in the repository."""

import pathlib
import struct

SIGN = b"\x01"
MAGIC, FORMAT = 0x4251, 1
PROTOCOL = 2
HELLO, WELCOME, REFUSE, FRAMES, BYE = 1, 2, 3, 4, 5
LOW_FRICTION = 0.999


def header(kind, session, sequence):
    return struct.pack("<HBBII", MAGIC, FORMAT, kind, session, sequence)


def name(text):
    data = text.encode()
    return bytes([len(data)]) + data


def frames(frame, ack, first, inputs, checksum=None, paused=False):
    packed = bytes(inputs[i] | (inputs[i + 1] << 4 if i + 1 < len(inputs) else 0)
                   for i in range(0, len(inputs), 2))
    flags = (1 if checksum else 0) | (2 if paused else 0)
    body = struct.pack("<IIIB", frame, ack, first, len(inputs)) + packed + bytes([flags])
    if checksum:
        body += struct.pack("<IQ", *checksum)
    # pause epoch, ping, echo, echo delay, the part of the next frame gone by
    return body + struct.pack("<IIIHB", 1 if paused else 0, 1001, 950, 3, 128)


SEEDS = {
    "hello": header(HELLO, 0, 1) + struct.pack("<HIQ", PROTOCOL, 1, 42) + name("Blue"),
    "welcome": header(WELCOME, 7, 1) + struct.pack("<QHIiiBBBdBiQQ", 42, PROTOCOL, 1, 640, 400, 2, 2, 0,
                                                    LOW_FRICTION, 1, 3, 1, 0) + name("Red"),
    "refuse": header(REFUSE, 0, 2) + struct.pack("<BHI", 2, PROTOCOL, 7),
    "frames": header(FRAMES, 7, 3) + frames(4, 3, 2, [0, 5, 15, 1]),
    "frames-checksum-paused": header(FRAMES, 7, 9) + frames(20, 18, 18, [1, 1, 3, 2, 2],
                                                           (20, 0x0123456789ABCDEF), True),
    "bye": header(BYE, 7, 30),
}

if __name__ == "__main__":
    folder = pathlib.Path(__file__).parent / "corpus_packet"
    folder.mkdir(exist_ok=True)
    for seed, packet in SEEDS.items():
        (folder / seed).write_bytes(SIGN + packet)
