// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "frameinput.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace tamo::qbbl::net {

// The inputs of the last frames, by frame number. A session never looks further back or
// ahead than its prediction, input delay and the packets' lead allow, far less than this.
class FrameRing
{
public:
    static constexpr std::size_t capacity = 256;

    [[nodiscard]] FrameInput operator[](std::uint32_t frame) const
    {
        return m_inputs[frame % capacity];
    }
    FrameInput& operator[](std::uint32_t frame) { return m_inputs[frame % capacity]; }

private:
    std::array<FrameInput, capacity> m_inputs{};
};

} // namespace tamo::qbbl::net
