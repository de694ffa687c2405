// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchending.h"

#include "match.h"

#include <utility>

namespace tamo::qbbl {

// Holds at most one result, and its presence tells play from the ending. AfterFrame and CloseAsked
// answer none once it exists, and keys and pad buttons are looked up in it only from then on.
MatchEnding::MatchEnding(std::vector<QString> names) : m_names(std::move(names)) {}

MatchEnding::Step MatchEnding::AfterFrame(const Match& match)
{
    if (m_result || !match.IsOver()) {
        return Step::none;
    }
    ShowResult(match);
    return Step::show_result;
}

MatchEnding::Step MatchEnding::CloseAsked(const Match& match)
{
    if (m_result) {
        return Step::none;
    }
    const auto [red, blue] = match.GetGame().GetScore();
    // At 0 - 0 the window just closes; 1 - 0 makes a result even in mid-match.
    if (red == 0 && blue == 0) {
        return Step::close;
    }
    ShowResult(match);
    return Step::show_result;
}

void MatchEnding::ShowResult(const Match& match)
{
    // Called again, this replaces the result, and lines or buttons added to the old one go with
    // it.
    m_result.emplace(match, m_names);
}

const MatchResult* MatchEnding::Result() const
{
    return m_result ? &*m_result : nullptr;
}

MatchResult* MatchEnding::Result()
{
    return m_result ? &*m_result : nullptr;
}

std::optional<ResultChoice> MatchEnding::KeyPressed(int key) const
{
    return m_result ? m_result->ChoiceOfKey(key) : std::nullopt;
}

std::optional<ResultChoice> MatchEnding::PadPressed(PadButton button) const
{
    return m_result ? m_result->ChoiceOfPad(button) : std::nullopt;
}

} // namespace tamo::qbbl
