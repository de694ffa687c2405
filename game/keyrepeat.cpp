// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyrepeat.h"

#include "statehash.h"

#include <algorithm>
#include <cmath>

namespace tamo::qbbl {

namespace {

// Beyond a repeat a millisecond nothing is a key any more; the cap keeps the counting in range.
constexpr double max_rate = 1000.0;

} // namespace

KeyRepeat::KeyRepeat(int delay_ms, double rate)
    : m_delay_ms(std::max(delay_ms, frame_ms)),
      m_rate_milli(rate > 0.0 ? std::llround(std::min(rate, max_rate) * 1000.0) : 0)
{
}

bool KeyRepeat::Press(Control control, Source source)
{
    auto [it, inserted] = m_held.try_emplace(control);
    auto& sources = it->second.sources;
    if (std::find(sources.begin(), sources.end(), source) == sources.end()) {
        sources.push_back(source);
    }
    return inserted;
}

void KeyRepeat::Release(Control control, Source source)
{
    const auto it = m_held.find(control);
    if (it == m_held.end()) {
        return;
    }
    auto& sources = it->second.sources;
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
    if (sources.empty()) {
        m_held.erase(it);
    }
}

void KeyRepeat::ReleaseAll()
{
    m_held.clear();
}

int KeyRepeat::GetDelayFrames() const
{
    return static_cast<int>((m_delay_ms + frame_ms - 1) / frame_ms);
}

std::int64_t KeyRepeat::RepeatsAfter(std::int64_t frames) const
{
    const std::int64_t elapsed_ms = frames * frame_ms;
    if (m_rate_milli == 0 || elapsed_ms < m_delay_ms) {
        return 0;
    }
    // The first repeat at the delay, then one every 1000 / rate ms.
    return 1 + (elapsed_ms - m_delay_ms) * m_rate_milli / 1'000'000;
}

std::uint64_t KeyRepeat::Hash() const
{
    StateHash hash;
    hash.Add(m_delay_ms);
    hash.Add(m_rate_milli);
    hash.Add(static_cast<std::int64_t>(m_held.size()));
    for (const auto& [control, held] : m_held) {
        // The number the controls had as plain integers, so that hashes stay as they were.
        hash.Add(static_cast<std::int64_t>(control.player) * 2 +
                 static_cast<std::int64_t>(control.action));
        hash.Add(static_cast<std::int64_t>(held.sources.size()));
        hash.Add(held.frames);
    }
    return hash.Value();
}

std::vector<std::pair<Control, int>> KeyRepeat::Step()
{
    std::vector<std::pair<Control, int>> due;
    for (auto& [control, held] : m_held) {
        const std::int64_t before = RepeatsAfter(held.frames);
        ++held.frames;
        const std::int64_t count = RepeatsAfter(held.frames) - before;
        if (count > 0) {
            due.emplace_back(control, static_cast<int>(count));
        }
    }
    return due;
}

} // namespace tamo::qbbl
