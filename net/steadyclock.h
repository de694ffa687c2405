// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "link.h"

#include <chrono>

namespace tamo::qbbl::net {

// The machine's monotonic clock, as sessions outside the tests read it.
class SteadyClock final : public Clock
{
public:
    [[nodiscard]] std::int64_t NowUs() const override
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(
                   std::chrono::steady_clock::now() - m_start)
            .count();
    }

private:
    std::chrono::steady_clock::time_point m_start = std::chrono::steady_clock::now();
};

} // namespace tamo::qbbl::net
