// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "computer.h"
#include "control.h"
#include "game.h"
#include "inputevent.h"
#include "keyrepeat.h"
#include "level.h"
#include "matchrule.h"
#include "matchstats.h"
#include "source.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace tamo::qbbl {

// A match and whoever plays it, one frame at a time, as the game window and the duel tool
// both play it: the computers decide, held controls repeat, the match moves on. A computer's
// presses go through the same repeat as a held key, so it never acts faster than one.
//
// Everything a match takes from its players is its controls acting: GetActed after each
// frame lists them, and pressing them on a copy of the starting Game (Game::Press) before
// each Tick plays the very same match again.
class Match
{
public:
    // Computer i is seeded from SEED and i, so that two computers never share their luck.
    // RULE says when the match ends.
    Match(const Game& game, const Pilots& pilots, std::uint64_t seed,
          KeyRepeat repeat = KeyRepeat(), MatchRule rule = MatchRule());

    // A person's control goes down (acting at once when nobody held it yet) or up. Controls
    // of a player the computer steers, or of a player not in the match, do nothing, and so
    // does Source::computer, which is the match's own, and so do a press of what the source
    // holds already and a release of what it does not hold. A source presses a control once
    // between two frames: a second press, and what that source does to that control after
    // it, is taken after the next frame (a tap 20 ms late), so that no frame takes more than
    // max_inputs_a_frame.
    void Press(Control control, Source source);
    void Release(Control control, Source source);
    // Every control held by a person lets go, as when the window loses the keyboard; presses
    // held back for the next frame are dropped too.
    void ReleasePeople();

    // The most inputs (GetInputs) one frame takes: two people with two controls each, on the
    // keyboard and a pad, each pressed once, and each let go of up to twice (held when the
    // frame began, then pressed again), by a release or by letting go of everything.
    static constexpr std::size_t max_inputs_a_frame = 2 * 2 * 2 * 3;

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
    // The controls that acted since the frame before the last one ended, in the order they
    // acted: the presses of people in between, then what the last frame pressed and repeated.
    // These are exactly what the game was given before the last frame's Tick.
    [[nodiscard]] const std::vector<Control>& GetActed() const { return m_acted; }
    // What people did since the frame before the last one ended, in order: the presses and
    // releases the match took (not those it ignores: a computer's player, a player not in the
    // match) and every letting go. Giving the same to a match made the same way before each
    // Frame plays the very same match again, repeats and computers included: a replay.
    [[nodiscard]] const std::vector<InputEvent>& GetInputs() const { return m_inputs; }

private:
    [[nodiscard]] bool IsPersonal(Control control, Source source) const;
    // Whether an input of that source on that control waits for the next frame.
    [[nodiscard]] bool IsHeldBack(Control control, Source source) const;
    void Take(const InputEvent& input);
    void Play();
    void Act(Control control);

    Game m_game;
    KeyRepeat m_repeat;
    MatchRule m_rule;
    MatchStats m_stats;
    Verdict m_verdict;
    std::vector<std::optional<Computer>> m_computers;
    // What each person's source holds, to let go of it.
    std::vector<std::pair<Control, Source>> m_held_by_people;
    std::vector<Control> m_acted;
    std::vector<Control> m_acting;
    std::vector<InputEvent> m_inputs;
    std::vector<InputEvent> m_inputs_next;
    // The controls each source pressed since the last frame, and the inputs held back for
    // the next one, in the order they came.
    std::vector<std::pair<Control, Source>> m_pressed_now;
    std::vector<InputEvent> m_held_back;
};

} // namespace tamo::qbbl
