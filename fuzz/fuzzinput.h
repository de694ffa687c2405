// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the fuzz targets share: reading the input's bytes, the arena at its front, and giving
// up on a broken rule.

#include "settings.h"
#include "testsupport/playinput.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tamo::qbbl::fuzz {

// The arena's width and height are mapped onto these ranges: from the smallest arena that
// still holds the discs to an 8K screen.
inline constexpr int min_size = 64;
inline constexpr int max_width = 7680;
inline constexpr int max_height = 4320;

// Reads the input front to back; past its end every byte reads as 0.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    [[nodiscard]] bool AtEnd() const { return m_position >= m_size; }

    std::uint8_t Byte() { return AtEnd() ? 0 : m_data[m_position++]; }

    unsigned Word()
    {
        const unsigned low = Byte();
        const unsigned high = Byte();
        return low | high << 8;
    }

    std::int32_t Int() { return static_cast<std::int32_t>(Bytes(4)); }
    std::uint64_t Long() { return Bytes(8); }

private:
    // COUNT bytes, little endian.
    std::uint64_t Bytes(int count)
    {
        std::uint64_t value = 0;
        for (int shift = 0; shift != count * 8; shift += 8) {
            value |= static_cast<std::uint64_t>(Byte()) << shift;
        }
        return value;
    }

    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_position = 0;
};

// The arena from the front of the input: width and height (two bytes each, little endian),
// then one byte each for balls, obstacles, formation and friction.
inline ArenaSettings ReadArena(Input& input)
{
    ArenaSettings settings;
    settings.screen_width = min_size + static_cast<int>(input.Word() % (max_width - min_size + 1));
    settings.screen_height =
        min_size + static_cast<int>(input.Word() % (max_height - min_size + 1));
    settings.n_balls = input.Byte() % 2 == 0 ? BallCount::one : BallCount::two;
    settings.n_obstacles = input.Byte() % 2 == 0 ? ObstacleCount::none : ObstacleCount::two;
    settings.formation = static_cast<Formation>(input.Byte() % 3);
    settings.friction = dialog_frictions[input.Byte() % dialog_frictions.size()];
    return settings;
}

// A broken rule: says which and when, then aborts, so that libFuzzer keeps the input.
[[noreturn]] inline void Fail(const std::string& fault, long long frame)
{
    std::fprintf(stderr, "broken rule at frame %lld: %s\n", frame, fault.c_str());
    std::abort();
}

} // namespace tamo::qbbl::fuzz
