# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the seed corpus writers share: the smallest arena side the targets map sizes onto, and
the steps that play frames, which every target reads alike (fuzz/fuzzinput.h)."""

MIN_SIZE = 64


def frames(n):
    """Steps that play n frames (rounded to what the steps can say)."""
    out = bytearray()
    while n >= 4:
        chunk = min(n // 4, 64)
        out.append(0x3f + chunk)
        n -= chunk * 4
    out += bytes([0x00] * n)
    return bytes(out)
