// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "action.h"

#include <cstddef>
#include <cstdint>

namespace tamo::qbbl {
class Match;
}

namespace tamo::qbbl::net {

// What one player did in one frame, in four bits: for each action whether it is held at the
// frame, and whether it went down since the frame before (so that a tap shorter than a frame,
// down and up again, still acts once).
using FrameInput = std::uint8_t;

inline constexpr FrameInput no_input = 0;
// Every bit a frame's input may have; a packet with any other is refused.
inline constexpr FrameInput input_mask = 0x0f;

[[nodiscard]] constexpr FrameInput HeldBit(Action action)
{
    return action == Action::accelerate ? 0x01 : 0x02;
}
[[nodiscard]] constexpr FrameInput PressedBit(Action action)
{
    return action == Action::accelerate ? 0x04 : 0x08;
}
// What a player holds, as the next frame's guess: held keys stay held, no new presses.
[[nodiscard]] constexpr FrameInput HeldPart(FrameInput input)
{
    return input & (HeldBit(Action::accelerate) | HeldBit(Action::turn));
}

// Gathers one side's key presses and releases between two frames. A key let go of and pressed
// again before the next frame counts as held all along: that is how an X11 key repeat looks
// when the toolkit does not mark it, and no person taps that fast.
class InputGatherer
{
public:
    void Press(Action action)
    {
        if ((m_taken & HeldBit(action)) == 0) {
            m_input |= PressedBit(action);
        }
        m_input |= HeldBit(action);
    }
    void Release(Action action) { m_input &= static_cast<FrameInput>(~HeldBit(action)); }
    void ReleaseAll() { m_input &= static_cast<FrameInput>(~HeldPart(input_mask)); }
    // Nothing pressed or let go since the last frame closed.
    [[nodiscard]] bool IsIdle() const { return m_input == m_taken; }
    // The input of the frame being closed; the presses start anew.
    FrameInput Take()
    {
        const FrameInput input = m_input;
        m_taken = HeldPart(m_input);
        m_input = m_taken;
        return input;
    }

private:
    FrameInput m_input = no_input;
    FrameInput m_taken = no_input; // what was held when the last frame closed
};

// Gives PLAYER's input of a frame to the match, before its Frame(): PREVIOUS is the input the
// match was given the frame before, so that only the changes press and release.
void ApplyInput(Match& match, std::size_t player, FrameInput previous, FrameInput input);

} // namespace tamo::qbbl::net
