// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tamo::qbbl {

class Match;
enum class PadButton;

// What a button of the result does. A new button brings its own value here, a row made with
// MatchResult::AddButton and a case where the game window acts on the choice.
enum class ResultChoice
{
    play_again, // the same match anew
    menu,       // the window closes and the menu comes back
    save_replay // the match's replay is kept for good
};

struct ResultButton
{
    ResultChoice choice;
    QString text;
    // The keys (the toolkit's codes) and pad buttons that press it.
    std::vector<int> keys;
    std::vector<PadButton> pad_buttons;
};

// The result of a match as it shows over the arena, without a window: who won, the score, the
// time played and each side's statistics, lines of text below them, and the buttons with the
// keys and pad buttons that press them. "Play again" (Enter, Space, pad A) and "Menu" (Escape,
// pad B or Back) are always there.
class MatchResult
{
public:
    // NAMES are the players' names, red's first; a side without one is "Red" or "Blue".
    MatchResult(const Match& match, const std::vector<QString>& names);

    // The winner's side (0 red, 1 blue), or none for a draw.
    [[nodiscard]] std::optional<std::size_t> Winner() const { return m_winner; }
    // "Ann wins" or "Draw".
    [[nodiscard]] const QString& Title() const { return m_title; }
    // Red's goals first: "3 - 1".
    [[nodiscard]] const QString& Score() const { return m_score; }
    // "Time played 2:41".
    [[nodiscard]] const QString& TimePlayed() const { return m_time_played; }

    // The statistics as a table: the headings, then one row per side, its name first.
    [[nodiscard]] const QStringList& StatsHeadings() const { return m_headings; }
    [[nodiscard]] const std::vector<QStringList>& StatsRows() const { return m_rows; }

    // Lines shown under the statistics, in the order added.
    void AddLine(const QString& line) { m_lines.push_back(line); }
    [[nodiscard]] const QStringList& Lines() const { return m_lines; }

    // Buttons, left to right in the order added. A key or pad button already taken by an
    // earlier button stays with that one.
    void AddButton(ResultButton button) { m_buttons.push_back(std::move(button)); }
    // Takes away the button of CHOICE: a match that cannot be played again, say.
    void RemoveButton(ResultChoice choice)
    {
        std::erase_if(m_buttons,
                      [choice](const ResultButton& button) { return button.choice == choice; });
    }
    [[nodiscard]] const std::vector<ResultButton>& Buttons() const { return m_buttons; }

    // The button a key or a pad's button presses, if any.
    [[nodiscard]] std::optional<ResultChoice> ChoiceOfKey(int key) const;
    [[nodiscard]] std::optional<ResultChoice> ChoiceOfPad(PadButton button) const;

    // Minutes and seconds of FRAMES of play, "m:ss".
    [[nodiscard]] static QString Clock(std::int64_t frames);

private:
    std::optional<std::size_t> m_winner;
    QString m_title;
    QString m_score;
    QString m_time_played;
    QStringList m_headings;
    std::vector<QStringList> m_rows;
    QStringList m_lines;
    std::vector<ResultButton> m_buttons;
};

} // namespace tamo::qbbl
