// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match.h"

#include "statehash.h"

#include <algorithm>
#include <utility>

namespace tamo::qbbl {

Match::Match(const Game& game, const Pilots& pilots, std::uint64_t seed, KeyRepeat repeat,
             MatchRule rule)
    : m_game(game), m_repeat(std::move(repeat)), m_rule(rule), m_stats(game.GetBalls().size()),
      m_verdict(Judge(rule, game.GetScore(), 0))
{
    for (std::size_t i = 0; i != pilots.size(); ++i) {
        if (pilots[i]) {
            m_computers.emplace_back(Computer(i, *pilots[i], seed * 2 + i));
        } else {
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

void Match::Press(Control control, Source source)
{
    if (!IsPersonal(control, source)) {
        return;
    }
    const std::pair held(control, source);
    if (std::find(m_held_by_people.begin(), m_held_by_people.end(), held) ==
        m_held_by_people.end()) {
        m_held_by_people.push_back(held);
    }
    m_inputs_next.push_back({InputEvent::Kind::press, control, source});
    if (m_repeat.Press(control, source)) {
        Act(control);
    }
}

void Match::Release(Control control, Source source)
{
    if (!IsPersonal(control, source)) {
        return;
    }
    std::erase(m_held_by_people, std::pair(control, source));
    m_inputs_next.push_back({InputEvent::Kind::release, control, source});
    m_repeat.Release(control, source);
}

void Match::ReleasePeople()
{
    m_inputs_next.push_back({InputEvent::Kind::release_people, {}, Source::keyboard});
    for (const auto& [control, source] : m_held_by_people) {
        m_repeat.Release(control, source);
    }
    m_held_by_people.clear();
}

void Match::Frame()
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
                m_repeat.Release(control, Source::computer);
            } else if (m_repeat.Press(control, Source::computer)) {
                Act(control);
            }
        }
    }
    m_repeat.Advance([this](Control control) { Act(control); });
    m_game.Tick();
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
