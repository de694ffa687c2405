// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "matchresult.h"

#include <QString>
#include <optional>
#include <vector>

namespace tamo::qbbl {

class Match;
enum class PadButton;

// How a match window's match ends, without the window: while the match is played, whether it
// just ended or a request to close shows the result first; once the result shows, which of its
// buttons a key or a pad's button presses. Nothing is dropped unseen: a match in which a goal
// fell shows its result before the window closes.
class MatchEnding
{
public:
    enum class Step
    {
        none,
        show_result, // the result has just been made (Result()): show it
        close,       // the window closes, with nothing to show
    };

    // NAMES are the players', red's first, for the result.
    explicit MatchEnding(std::vector<QString> names);

    // After each frame: a match that has just ended shows its result.
    [[nodiscard]] Step AfterFrame(const Match& match);
    // Escape or a pad's Back while the match is played: the result when a goal fell, otherwise
    // the window closes at once. Once the result shows, its buttons answer instead.
    [[nodiscard]] Step CloseAsked(const Match& match);
    // Shows the result of MATCH now, whatever the score (a match that cannot go on, say).
    void ShowResult(const Match& match);

    [[nodiscard]] bool IsShowingResult() const { return m_result.has_value(); }
    // The result while it shows: add lines and buttons to it here. Null while playing.
    [[nodiscard]] const MatchResult* Result() const;
    [[nodiscard]] MatchResult* Result();

    // What a key or a pad's button presses on the result; nothing while playing.
    [[nodiscard]] std::optional<ResultChoice> KeyPressed(int key) const;
    [[nodiscard]] std::optional<ResultChoice> PadPressed(PadButton button) const;

    // A new match is played: the result is gone.
    void Restart() { m_result.reset(); }

private:
    std::vector<QString> m_names;
    std::optional<MatchResult> m_result;
};

} // namespace tamo::qbbl
