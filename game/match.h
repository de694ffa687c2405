// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "computer.h"
#include "game.h"
#include "keyrepeat.h"
#include "level.h"
#include "matchrule.h"
#include "matchstats.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace tamo::qbbl {

// A match and whoever plays it, one frame at a time, as the game window and the duel tool
// both play it: the computers decide, held controls repeat, the match moves on. A computer's
// presses go through the same repeat as a held key, so it never acts faster than one.
class Match
{
public:
    // The source the computers hold their controls as, beside the keyboard's and the pads'.
    static constexpr unsigned computer_source = 0x80000000U;

    // Computer i is seeded from SEED and i, so that two computers never share their luck.
    // RULE says when the match ends.
    Match(const Game& game, const Pilots& pilots, std::uint64_t seed,
          KeyRepeat repeat = KeyRepeat(), MatchRule rule = MatchRule());

    // A person's control goes down (acting at once when nobody held it yet) or up. The
    // controls of a player the computer steers are not the person's: they do nothing.
    void Press(int control, unsigned source);
    void Release(int control, unsigned source);
    // Every control held by a person lets go, as when the window loses the keyboard.
    void ReleasePeople();

    // One frame of 20 ms. Once the match is over it does nothing: nothing moves, no control
    // acts and the game has no events.
    void Frame();

    [[nodiscard]] const Game& GetGame() const { return m_game; }
    // The game's hash (Game::Hash) with the held controls and their repeats, which players
    // the computers steer, the rule and the statistics. The computers' own memory is not in it:
    // what they decide shows in the game's state from the next frame on.
    [[nodiscard]] std::uint64_t Hash() const;
    [[nodiscard]] bool IsComputer(std::size_t player) const;

    [[nodiscard]] const MatchRule& GetRule() const { return m_rule; }
    // Whether it is over, in golden goal, and who won or leads, after the last frame.
    [[nodiscard]] const Verdict& GetVerdict() const { return m_verdict; }
    [[nodiscard]] bool IsOver() const { return m_verdict.over; }
    [[nodiscard]] const MatchStats& GetStats() const { return m_stats; }
    // The controls that acted since the frame before the last one ended: the presses of people
    // in between, then what the last frame pressed and repeated, in that order.
    [[nodiscard]] const std::vector<int>& GetActed() const { return m_acted; }

private:
    void Act(int control);

    Game m_game;
    KeyRepeat m_repeat;
    MatchRule m_rule;
    MatchStats m_stats;
    Verdict m_verdict;
    std::vector<std::optional<Computer>> m_computers;
    // What each person's source holds, to let go of it.
    std::vector<std::pair<int, unsigned>> m_held_by_people;
    std::vector<int> m_acted;
    std::vector<int> m_acting;
};

} // namespace tamo::qbbl
