// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "matchrule.h"
#include "settings.h"
#include "translatable.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tamo::qbbl {

// The rows of the arena dialog that the model has no word for.
enum class ScreenSize : std::int32_t
{
    full_screen, // the free desktop area, less room for the window's frame
    standard     // standard_arena_size
};

enum class Friction : std::int32_t
{
    none,
    low,
    medium
};

enum class SoundMode : std::int32_t
{
    on,
    off
};

[[nodiscard]] constexpr double FrictionFactor(Friction friction)
{
    switch (friction) {
    case Friction::none:
        return no_friction;
    case Friction::low:
        return low_friction;
    case Friction::medium:
        return medium_friction;
    }
    return no_friction;
}

// Everything the arena dialog offers, one field per row. A default-made one holds what the
// dialog shows when it first opens. The arena dialog, the duel tool and the kept choices all
// speak this.
struct ArenaChoices
{
    ScreenSize screen_size = ScreenSize::standard;
    BallCount balls = BallCount::one;
    ObstacleCount obstacles = ObstacleCount::none;
    Formation formation = Formation::circle_inward;
    Friction friction = Friction::none;
    SoundMode sound = SoundMode::on;
    MatchLength match_length = MatchLength::endless;

    friend bool operator==(const ArenaChoices&, const ArenaChoices&) = default;
};

// One item of a row: its value, the word that names it on a command line or in a file, and the
// text the dialog shows, translated there in the dialog's context. The tables list the items in
// the dialog's order.
template <typename Value> struct Choice
{
    Value value;
    std::string_view key;
    std::string_view text;
};

inline constexpr Choice<ScreenSize> screen_size_choices[] = {
    {ScreenSize::full_screen, "full", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Full screen")},
    {ScreenSize::standard, "640x400", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "640x400")},
};
inline constexpr Choice<BallCount> ball_choices[] = {
    {BallCount::one, "1", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "One")},
    {BallCount::two, "2", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Two")},
};
inline constexpr Choice<ObstacleCount> obstacle_choices[] = {
    {ObstacleCount::none, "0", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "None")},
    {ObstacleCount::two, "2", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Two")},
};
inline constexpr Choice<Formation> formation_choices[] = {
    {Formation::line, "line", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Line")},
    {Formation::circle_inward, "inward",
     QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Circle, inward")},
    {Formation::circle_outward, "outward",
     QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Circle, outward")},
};
inline constexpr Choice<Friction> friction_choices[] = {
    {Friction::none, "none", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "None")},
    {Friction::low, "low", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Low")},
    {Friction::medium, "medium", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Medium")},
};
inline constexpr Choice<SoundMode> sound_choices[] = {
    {SoundMode::on, "on", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "On")},
    {SoundMode::off, "off", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Off")},
};
inline constexpr Choice<MatchLength> match_length_choices[] = {
    {MatchLength::endless, "endless", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "Endless")},
    {MatchLength::first_to_3, "first-to-3",
     QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "First to 3")},
    {MatchLength::first_to_5, "first-to-5",
     QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "First to 5")},
    {MatchLength::first_to_10, "first-to-10",
     QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "First to 10")},
    {MatchLength::minutes_3, "3-minutes", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "3 minutes")},
    {MatchLength::minutes_5, "5-minutes", QT_TRANSLATE_NOOP("QtQuabbleArenaDialog", "5 minutes")},
};

// The value a word names in a row, if any.
template <typename Value, std::size_t n>
[[nodiscard]] constexpr std::optional<Value> ValueOfKey(const Choice<Value> (&choices)[n],
                                                        std::string_view key)
{
    for (const Choice<Value>& choice : choices) {
        if (choice.key == key) {
            return choice.value;
        }
    }
    return std::nullopt;
}

// The value of the item that KEY names, into VALUE; false, and VALUE left alone, when no item
// has that name.
template <typename Value, std::size_t n>
[[nodiscard]] constexpr bool ParseChoice(std::string_view key, const Choice<Value> (&choices)[n],
                                         Value& value)
{
    const std::optional<Value> named = ValueOfKey(choices, key);
    if (named) {
        value = *named;
    }
    return named.has_value();
}

// The item of a row that holds a value; nullptr for a value the row does not offer.
template <typename Value, std::size_t n>
[[nodiscard]] constexpr const Choice<Value>* ChoiceOf(const Choice<Value> (&choices)[n],
                                                      Value value)
{
    for (const Choice<Value>& choice : choices) {
        if (choice.value == value) {
            return &choice;
        }
    }
    return nullptr;
}

// The arena the choices give; "Full screen" takes `full_screen`, the room the screen leaves.
[[nodiscard]] ArenaSettings ArenaSettingsFor(const ArenaChoices& choices, ArenaSize full_screen);

} // namespace tamo::qbbl
