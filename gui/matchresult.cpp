// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "matchresult.h"

#include "frame.h"
#include "match.h"
#include "pads.h"

#include <QCoreApplication>
#include <Qt>
#include <algorithm>

namespace tamo::qbbl {

namespace {

// Turns a match into ready-made texts and a list of buttons. The constructor fills everything in
// one go from the verdict, the score and the statistics, so later changes to the match don't show.
// The two lookups search the buttons in order and answer with the first that lists the key or pad
// button.
constexpr int seconds_per_minute = 60;

// The result's texts, in the translation context "MatchResult". lupdate finds them by the
// class's tr(); it cannot follow a context or a text held in a variable.
struct MatchResultText
{
    Q_DECLARE_TR_FUNCTIONS(MatchResult)
};

// A name of nothing but spaces counts as missing, as does a side past the end of the list. A name
// that is used keeps its outer spaces.
QString NameOf(const std::vector<QString>& names, std::size_t side)
{
    if (side < names.size() && !names[side].trimmed().isEmpty()) {
        return names[side];
    }
    return side == 0 ? MatchResultText::tr("Red") : MatchResultText::tr("Blue");
}

} // namespace

MatchResult::MatchResult(const Match& match, const std::vector<QString>& names)
{
    switch (match.GetVerdict().outcome) {
    // A draw leaves m_winner empty, which is not the same as 0, red's side.
    case Outcome::draw:
        break;
    case Outcome::red:
        m_winner = 0;
        break;
    case Outcome::blue:
        m_winner = 1;
        break;
    }
    // Tests whether there is a winner, not which side it is, so red's 0 still gets the winning
    // title.
    m_title = m_winner ? MatchResultText::tr("%1 wins").arg(NameOf(names, *m_winner))
                       : MatchResultText::tr("Draw");
    const auto [red, blue] = match.GetGame().GetScore();
    m_score = QStringLiteral("%1 - %2").arg(red).arg(blue);
    const MatchStats& stats = match.GetStats();
    m_time_played = MatchResultText::tr("Time played %1").arg(Clock(stats.FramesPlayed()));

    // The first heading is empty because that column holds the names. Headings and row cells match
    // by position: a new statistic needs an entry in both, at the same place.
    m_headings =
        QStringList{QString(), MatchResultText::tr("Goals"), MatchResultText::tr("Own goals"),
                    MatchResultText::tr("Shots on goal"), MatchResultText::tr("Possession")};
    for (std::size_t side = 0; side != MatchStats::sides; ++side) {
        const PlayerStats& player = stats.Player(side);
        m_rows.push_back(
            QStringList{NameOf(names, side), QString::number(player.goals),
                        QString::number(player.own_goals), QString::number(player.shots),
                        MatchResultText::tr("%1 %").arg(stats.PossessionPercent(side))});
    }

    // Both standard buttons are added before the constructor returns, so a button added later
    // cannot take over their keys.
    AddButton({ResultChoice::play_again,
               MatchResultText::tr("Play again"),
               {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space},
               {PadButton::south}});
    AddButton({ResultChoice::menu,
               MatchResultText::tr("Menu"),
               {Qt::Key_Escape},
               {PadButton::east, PadButton::back}});
}

std::optional<ResultChoice> MatchResult::ChoiceOfKey(int key) const
{
    for (const ResultButton& button : m_buttons) {
        if (std::find(button.keys.begin(), button.keys.end(), key) != button.keys.end()) {
            return button.choice;
        }
    }
    return std::nullopt;
}

std::optional<ResultChoice> MatchResult::ChoiceOfPad(PadButton pad_button) const
{
    for (const ResultButton& button : m_buttons) {
        if (std::find(button.pad_buttons.begin(), button.pad_buttons.end(), pad_button) !=
            button.pad_buttons.end()) {
            return button.choice;
        }
    }
    return std::nullopt;
}

QString MatchResult::Clock(std::int64_t frames)
{
    // A negative count shows as 0:00, and a second begun but not finished is dropped.
    const std::int64_t seconds = std::max<std::int64_t>(frames, 0) / frames_per_second;
    // Seconds are padded to two digits and minutes are not: 161 seconds give 2:41, 5 give 0:05 and
    // 3600 give 60:00.
    return QStringLiteral("%1:%2")
        .arg(seconds / seconds_per_minute)
        .arg(seconds % seconds_per_minute, 2, 10, QLatin1Char('0'));
}

} // namespace tamo::qbbl
