// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tamo::qbbl {

// A replay's file format, version 1 (docs/replays.md describes it byte by byte): a fixed
// header, the set-up, the summary, then the inputs, each a byte with the frames since the one
// before folded in where they are few.
inline constexpr std::uint16_t replay_format_version = 1;

// Why bytes are not a replay this build can play.
struct ReplayError
{
    enum class Kind
    {
        foreign, // not a Quabble replay at all
        newer,   // a newer format or model than this build's
        older,   // an older model, whose matches play differently
        damaged  // cut short or broken at `byte`
    };

    Kind kind = Kind::damaged;
    std::size_t byte = 0; // where the damage was found, counted from 0

    friend bool operator==(const ReplayError&, const ReplayError&) = default;
};

// A sentence for the player, in English; the windows translate their own.
[[nodiscard]] std::string Describe(const ReplayError& error);

struct DecodedReplay
{
    std::optional<Replay> replay; // empty when `error` says why
    ReplayError error;
};

// The replay's bytes. Throws std::invalid_argument for a replay the format cannot hold
// (not two players, a name over 255 bytes, steps out of order or past its frames).
[[nodiscard]] std::vector<std::uint8_t> EncodeReplay(const Replay& replay);

// Reads BYTES, checking every value; never allocates more than BYTES could describe.
[[nodiscard]] DecodedReplay DecodeReplay(std::span<const std::uint8_t> bytes);

} // namespace tamo::qbbl
