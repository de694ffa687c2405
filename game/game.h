// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "action.h"
#include "arenavalues.h"
#include "control.h"
#include "frameevent.h"
#include "settings.h"
#include "sprite.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace tamo::qbbl {

// The state of one match, its arena values and score included: a copy is an independent
// match that can be played ahead without touching the original.
class Game
{
public:
    // Contacts a frame resolves at most; the rest of such a frame is flown straight, with the
    // walls at its end. Play never gets near: a frame of random play has a handful at most.
    // Only discs set down inside one another, as in arenas hardly larger than the discs, can
    // meet again and again at one moment; the bound keeps their frames affordable.
    static constexpr std::size_t max_contacts = 64;

    // Throws std::invalid_argument, naming what is wrong, when the first two obstacles (the
    // posts of the left goal, which bound the goal band) are missing.
    Game(const ArenaSettings& settings, const std::vector<SpritePlayer>& players,
         const std::vector<SpriteBall>& balls, const std::vector<SpriteNonMoving>& obstacles);
    Game(const Game&) = default;
    Game& operator=(const Game&) = default;
    Game(Game&&) = default;
    Game& operator=(Game&&) = default;
    ~Game() = default;

    // One frame. Every disc goes its straight line at its speed until the first contact
    // within the frame (two discs, a disc and an obstacle, a disc and a wall), which is
    // resolved at that moment; then on to the next, and the friction at the frame's end. So
    // discs meet at any speed, never pass through one another and never end a frame inside
    // one another.
    void Tick();
    // One push or one turn of the player; throws std::out_of_range for a player not in the
    // match. The match knows actions only: keys and pads are the windows' to map.
    void Press(std::size_t player, Action action);
    void Press(Control control) { Press(control.player, control.action); }

    [[nodiscard]] int GetWidth() const { return m_settings.screen_width; }
    [[nodiscard]] int GetHeight() const { return m_settings.screen_height; }
    // First the red player's goals (through the right wall), then the blue player's.
    [[nodiscard]] std::pair<int, int> GetScore() const
    {
        return {m_arena.goals_right, m_arena.goals_left};
    }
    [[nodiscard]] const Arena& GetArena() const { return m_arena; }
    // What the last Tick did, in the order it happened.
    [[nodiscard]] const std::vector<FrameEvent>& GetEvents() const { return m_events; }
    // For a frame in which nothing moves (a match that is over): nothing happened.
    void ClearEvents() { m_events.clear(); }

    [[nodiscard]] const std::vector<SpritePlayer>& GetPlayers() const { return m_players; }
    [[nodiscard]] const std::vector<SpriteBall>& GetBalls() const { return m_balls; }
    [[nodiscard]] const std::vector<SpriteNonMoving>& GetObstacles() const { return m_obstacles; }

    // A hash of everything the next frames depend on: every disc's place, size and speed,
    // the players' headings, the arena's values and the score, each to the last bit. Equal
    // on every machine that played the same match. The key bindings and names are left out:
    // two machines may bind different keys to the same match.
    [[nodiscard]] std::uint64_t Hash() const;

private:
    // Players first, then balls: the order every frame moves and pairs them in.
    [[nodiscard]] std::size_t MovingCount() const { return m_players.size() + m_balls.size(); }
    [[nodiscard]] SpriteMoving& Moving(std::size_t index);
    [[nodiscard]] Disc MovingDisc(std::size_t index) const;
    // The first contact within the rest of a frame.
    struct NextContact
    {
        enum class Kind
        {
            none,
            discs,    // moving discs `first` and `second`
            obstacle, // moving disc `first` and obstacle `second`
            wall,     // moving disc `first` and the walls across x, y or both
        };
        Kind kind = Kind::none;
        double time = 0.0; // from now
        std::size_t first = 0;
        std::size_t second = 0;
        bool wall_x = false;
        bool wall_y = false;
    };
    [[nodiscard]] NextContact FindContact(double limit);
    void Advance(double part);
    void Resolve(const NextContact& contact, double at);
    void Record(Disc disc, const MoveOutcome& outcome, double at);

    std::vector<SpritePlayer> m_players;
    std::vector<SpriteBall> m_balls;
    std::vector<SpriteNonMoving> m_obstacles;
    ArenaSettings m_settings;
    Arena m_arena;
    // Kept between frames, so that a frame in play allocates nothing.
    std::vector<FrameEvent> m_events;
};

} // namespace tamo::qbbl
