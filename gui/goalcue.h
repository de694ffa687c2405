// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tamo::qbbl {

class Match;

// What the match window shows of a goal for about a second after it, without stopping play and
// without a window: the scoring side's colour flashing over the mouth the ball went through,
// the scorer's counter grown and settling back, and a banner that names the scorer, or says
// it was an own goal and whose. A goal within the second of another starts it anew.
class GoalCue
{
public:
    // How long the cue lasts, in frames of 20 ms.
    static constexpr int frames = 50;
    // How much larger a counter is at the goal than at rest.
    static constexpr double largest_growth = 1.6;

    enum class Mouth
    {
        left, // blue scores through it
        right // red scores through it
    };

    struct Banner
    {
        std::size_t side; // the side whose counter grew: the text's colour
        QString text;
    };

    // NAMES are the players' names, red's first.
    explicit GoalCue(std::vector<QString> names);

    // After each frame of MATCH: a goal in it starts the cue, otherwise the cue goes on one
    // frame.
    void AfterFrame(const Match& match);
    // A new match: nothing shows, and its goals are counted from nought.
    void Reset();
    // MATCH was jumped to another frame (a replay's): nothing shows, and the goals it holds
    // are not new.
    void Skip(const Match& match);

    // Whether the goal mouth's flash is lit now, and which mouth in which side's colour.
    [[nodiscard]] bool IsFlashLit() const;
    [[nodiscard]] Mouth FlashMouth() const { return m_side == 0 ? Mouth::right : Mouth::left; }
    [[nodiscard]] std::size_t FlashSide() const { return m_side; }
    // How large SIDE's counter is now, 1 at rest.
    [[nodiscard]] double Growth(std::size_t side) const;
    [[nodiscard]] std::optional<Banner> GetBanner() const;
    [[nodiscard]] bool IsShowing() const { return m_left[0] > 0 || m_left[1] > 0; }

private:
    static constexpr std::size_t sides = 2;

    [[nodiscard]] QString NameOf(std::size_t side) const;

    std::vector<QString> m_names;
    // The frames the cue of each side's last goal still shows.
    std::array<int, sides> m_left{};
    // The side of the latest goal, and its banner.
    std::size_t m_side = 0;
    QString m_banner;
    // The goals and own goals counted so far, to tell the new ones.
    std::array<std::int32_t, sides> m_goals{};
    std::array<std::int32_t, sides> m_own_goals{};
};

} // namespace tamo::qbbl
