// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match.h"

#include "statehash.h"

#include <algorithm>
#include <utility>

namespace tamo::qbbl {

// Turns what people and computers press into frames of one Game, and keeps what a replay and the
// statistics need. A person's press or release passes IsPersonal, then waits in m_held_back or
// goes to Take, which updates the holders, the repeat and m_inputs_next. Computers go from Play
// straight to m_repeat. Both ways end in Act, which feeds the game and m_acting. Frame calls Play,
// which ticks, records and judges the game, then hands the waiting inputs back to Press and
// Release. What is taken between two frames counts towards the next one.
Match::Match(const Game& game, const Pilots& pilots, std::uint64_t seed, KeyRepeat repeat,
             MatchRule rule)
    : m_game(game), m_repeat(std::move(repeat)), m_rule(rule), m_stats(game.GetBalls().size()),
      m_verdict(Judge(rule, game.GetScore(), 0))
{
    for (std::size_t i = 0; i != pilots.size(); ++i) {
        if (pilots[i]) {
            // Seed 5 gives the two players 10 and 11 and seed 6 gives 12 and 13, so neighbouring
            // seeds share none between two players.
            m_computers.emplace_back(Computer(i, *pilots[i], seed * 2 + i));
        } else {
            // The empty entry keeps the list's index equal to the player's number, which
            // IsComputer relies on.
            m_computers.emplace_back();
        }
    }
}

bool Match::IsComputer(std::size_t player) const
{
    return player < m_computers.size() && m_computers[player].has_value();
}

std::uint64_t Match::Hash() const
{
    StateHash hash;
    hash.Add(m_game.Hash());
    hash.Add(m_repeat.Hash());
    hash.Add(static_cast<std::int32_t>(m_rule.kind));
    hash.Add(m_rule.count);
    m_stats.AddTo(hash);
    for (const auto& computer : m_computers) {
        // The flag goes in before the level, so a person and an easy computer do not add the same
        // values.
        hash.Add(static_cast<std::int64_t>(computer.has_value()));
        if (computer) {
            hash.Add(static_cast<std::int64_t>(computer->GetLevel()));
        }
    }
    return hash.Value();
}

bool Match::IsPersonal(Control control, Source source) const
{
    return source != Source::computer && control.player < m_game.GetPlayers().size() &&
           !IsComputer(control.player);
}

bool Match::IsHeldBack(Control control, Source source) const
{
    const std::pair pair(control, source);
    return std::find(m_pressed_now.begin(), m_pressed_now.end(), pair) != m_pressed_now.end() ||
           std::any_of(m_held_back.begin(), m_held_back.end(), [pair](const InputEvent& input) {
               return std::pair(input.control, input.source) == pair;
           });
}

void Match::Press(Control control, Source source)
{
    if (!IsPersonal(control, source)) {
        return;
    }
    const InputEvent press{InputEvent::Kind::press, control, source};
    if (IsHeldBack(control, source)) {
        m_held_back.push_back(press);
        return;
    }
    Take(press);
}

void Match::Release(Control control, Source source)
{
    if (!IsPersonal(control, source)) {
        return;
    }
    const InputEvent release{InputEvent::Kind::release, control, source};
    // Only what comes after a held-back press waits: a release before any press is taken.
    const bool after_held_back =
        std::any_of(m_held_back.begin(), m_held_back.end(), [&release](const InputEvent& input) {
            return input.control == release.control && input.source == release.source;
        });
    // For press, release, press, release between two frames, the first two are taken and the last
    // two wait, in that order.
    if (after_held_back) {
        m_held_back.push_back(release);
        return;
    }
    Take(release);
}

void Match::ReleasePeople()
{
    // m_pressed_now stays, so a control pressed before this and again after it still waits for the
    // next frame.
    m_held_back.clear();
    Take({InputEvent::Kind::release_people, {}, Source::keyboard});
}

void Match::Take(const InputEvent& input)
{
    const std::pair held(input.control, input.source);
    const auto holder = std::find(m_held_by_people.begin(), m_held_by_people.end(), held);
    switch (input.kind) {
    case InputEvent::Kind::press:
        if (holder != m_held_by_people.end()) {
            return;
        }
        m_held_by_people.push_back(held);
        m_pressed_now.push_back(held);
        // Noted even when the press does not act because another source holds the control, since a
        // replay needs that holder too.
        m_inputs_next.push_back(input);
        if (m_repeat.Press(input.control, input.source)) {
            Act(input.control);
        }
        return;
    case InputEvent::Kind::release:
        if (holder == m_held_by_people.end()) {
            return;
        }
        m_held_by_people.erase(holder);
        m_inputs_next.push_back(input);
        m_repeat.Release(input.control, input.source);
        return;
    case InputEvent::Kind::release_people:
        if (m_held_by_people.empty()) {
            return;
        }
        m_inputs_next.push_back(input);
        for (const auto& [control, source] : m_held_by_people) {
            m_repeat.Release(control, source);
        }
        m_held_by_people.clear();
        return;
    }
}

void Match::Frame()
{
    Play();
    // What waited is taken now, before what comes next, and may wait again.
    m_pressed_now.clear();
    // Press and Release may append to m_held_back again, so the loop walks a list of its own.
    std::vector<InputEvent> waiting;
    waiting.swap(m_held_back);
    for (const InputEvent& input : waiting) {
        if (input.kind == InputEvent::Kind::press) {
            Press(input.control, input.source);
        } else {
            Release(input.control, input.source);
        }
    }
}

void Match::Play()
{
    m_inputs.swap(m_inputs_next);
    m_inputs_next.clear();
    if (IsOver()) {
        m_game.ClearEvents();
        m_acted.clear();
        return;
    }
    for (auto& computer : m_computers) {
        if (!computer) {
            continue;
        }
        const Hands hands = computer->Decide(m_game);
        const std::size_t player = computer->GetPlayer();
        const std::pair<Control, bool> controls[] = {
            {{player, Action::accelerate}, hands.push},
            {{player, Action::turn}, hands.turn},
        };
        for (const auto& [control, held] : controls) {
            if (!held) {
                // Computers bypass Take, so their presses are in GetActed but not in GetInputs,
                // and ReleasePeople leaves them alone.
                m_repeat.Release(control, Source::computer);
            } else if (m_repeat.Press(control, Source::computer)) {
                Act(control);
            }
        }
    }
    m_repeat.Advance([this](Control control) { Act(control); });
    m_game.Tick();
    // Record must come between Tick and Judge: it reads the events of this tick and raises
    // FramesPlayed, which a timed rule is judged by.
    m_stats.Record(m_game);
    m_verdict = Judge(m_rule, m_game.GetScore(), m_stats.FramesPlayed());
    m_acted.swap(m_acting);
    m_acting.clear();
}

void Match::Act(Control control)
{
    if (IsOver()) {
        return;
    }
    m_acting.push_back(control);
    m_game.Press(control);
}

} // namespace tamo::qbbl
