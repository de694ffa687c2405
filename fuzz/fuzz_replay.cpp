// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes reading a replay: any bytes either decode or give a reason (never a crash, never an
// allocation larger than the bytes describe). What decodes must encode to bytes that decode to
// the same replay, and a short one is played through (its recorded end need not be reached:
// the fuzzer cannot forge the hash), then moved about in: a frame reached through a snapshot
// gives the same match as one played straight there. A broken rule aborts, so libFuzzer keeps
// the input.

#include "fuzzinput.h"
#include "replay.h"
#include "replaycodec.h"
#include "replayplayer.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

using namespace tamo::qbbl;
using tamo::qbbl::fuzz::Fail;

namespace {

// Longer replays are only decoded: playing them would make the fuzzer slow.
constexpr std::int64_t max_frames_played = 3000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const DecodedReplay decoded = DecodeReplay(std::span<const std::uint8_t>(data, size));
    if (!decoded.replay) {
        if (decoded.error.kind == ReplayError::Kind::damaged && decoded.error.byte > size) {
            Fail("damage found past the end of the bytes", 0);
        }
        return 0;
    }
    const Replay& replay = *decoded.replay;
    const DecodedReplay again = DecodeReplay(EncodeReplay(replay));
    if (!again.replay || !(*again.replay == replay)) {
        Fail("a decoded replay does not encode to itself", 0);
    }
    if (replay.summary.frames > max_frames_played) {
        return 0;
    }
    ReplayPlayer player(replay);
    ReplayPlayer straight(replay);
    const std::int64_t middle = replay.summary.frames / 2;
    straight.Seek(middle);
    player.Seek(replay.summary.frames);
    player.Seek(middle);
    if (player.GetMatch().Hash() != straight.GetMatch().Hash()) {
        Fail("a frame reached back through a snapshot differs", middle);
    }
    return 0;
}
