// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "duel.h"

#include "action.h"
#include "arena.h"
#include "arenachoices.h"
#include "control.h"
#include "frame.h"
#include "game.h"
#include "level.h"
#include "match.h"
#include "modelversion.h"
#include "replay.h"
#include "replayrecorder.h"
#include "replaywriter.h"
#include "source.h"
#include "wholenumber.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace tamo::qbbl::duel {

namespace {

// The longest match the options allow counts its frames in an int.
static_assert(max_minutes <= std::numeric_limits<int>::max() / frames_per_minute);

struct Side
{
    const char* name;
    std::optional<Level> level; // empty: a person, or nobody
    bool mashes = false;        // the person who mashes the keys; otherwise nobody
};

// SideNames lists the sides in this order. ParseArguments spells the names out in its message, so
// a new side has to be added there as well.
constexpr Side sides[] = {
    {"idle", std::nullopt}, {"easy", Level::easy},          {"normal", Level::normal},
    {"hard", Level::hard},  {"masher", std::nullopt, true},
};

// Null tells ParseArguments to refuse the name. Play uses the result without a test, so its
// options must hold names from the table.
const Side* SideOf(const std::string& name)
{
    for (const Side& side : sides) {
        if (name == side.name) {
            return &side;
        }
    }
    return nullptr;
}

// The masher: a person who knows no plan and keeps both hands busy, as people do at their first
// match. Holds push for 0.6 s, then taps turn three times, 0.1 s apart, and rests 0.5 s; over and
// over, from a point of that round that each match draws.
struct Masher
{
    // Push is held from 0 to 29, the taps go down at 30, 35 and 40 and come up one frame later,
    // and 41 to 64 are the rest.
    static constexpr int round = 65; // frames of 20 ms
    // Its hands are on the keys.
    static constexpr Source source = Source::keyboard;

    std::size_t player;
    // Where in the round the match begins, from 0 to 64. With 10, frame 0 stands at step 10 and
    // the first push goes down at frame 55.
    int phase;

    // Sends only the changes of a key, not its state, so it has to be called once for each frame,
    // in order and without gaps.
    void Play(Match& match, int frame) const
    {
        const Control push{player, Action::accelerate};
        const Control turn{player, Action::turn};
        const int t = (frame + phase) % round;
        if (t == 0) {
            match.Press(push, source);
        } else if (t == 30) {
            match.Release(push, source);
        }
        for (const int tap : {30, 35, 40}) {
            if (t == tap) {
                match.Press(turn, source);
            } else if (t == tap + 1) {
                match.Release(turn, source);
            }
        }
    }
};

// The words a row takes, as "a, b or c".
template <typename Value, std::size_t n> std::string Alternatives(const Choice<Value> (&choices)[n])
{
    // The first word is tested before the last, so a single choice gets no separator. With three,
    // the second word follows a comma and the third follows "or".
    std::string words;
    for (std::size_t i = 0; i != n; ++i) {
        words += i == 0 ? "" : i + 1 == n ? " or " : ", ";
        words += choices[i].key;
    }
    return words;
}

// The division rounds down, so a match of this many minutes never has more frames than a replay
// may hold.
constexpr int longest_replay_minutes = static_cast<int>(max_replay_frames / frames_per_minute);

// What a match is made from, to replay it.
ReplaySetup SetupOf(const Options& options, const ArenaSettings& arena, const Pilots& pilots,
                    std::uint64_t seed)
{
    // An idle side and a masher both have an empty pilot; within the setup, only the names tell
    // them apart.
    ReplaySetup setup;
    setup.model = model_version;
    setup.started = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    setup.arena = arena;
    setup.rule = RuleOf(options.arena.match_length);
    setup.names = {options.red, options.blue};
    setup.pilots = pilots;
    setup.seed = seed;
    return setup;
}

// Spreads the bits of consecutive match numbers apart (splitmix64's finaliser).
std::uint64_t Mix(std::uint64_t value)
{
    // Unsigned arithmetic wraps, as is wanted here. The added constant keeps 0 from being mapped
    // to 0, and each step can be undone, so different inputs always give different results.
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30U)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27U)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31U);
}

} // namespace

std::vector<std::string> SideNames()
{
    std::vector<std::string> names;
    for (const Side& side : sides) {
        names.emplace_back(side.name);
    }
    return names;
}

// Gives back either the options or a message, never both. Flags that stand alone are handled
// first; everything after them takes the next argument as its value. Rules between options wait
// until the loop is over, so the order on the command line does not matter to them.
Parsed ParseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    bool sides_given = false;
    bool minutes_given = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--json") {
            options.json = true;
            continue;
        }
        if (option == "--table") {
            options.table = true;
            continue;
        }
        // Help ends the parsing at once: later arguments are not looked at and the checks between
        // options are skipped. A mistake before it is still reported first.
        if (option == "--help" || option == "-h") {
            options.help = true;
            return {options, {}};
        }
        // This makes the step to the next argument below stay in range. It comes before the
        // option's name is looked up, so an unknown word at the very end is also told that it
        // needs a value.
        if (i + 1 == arguments.size()) {
            return {std::nullopt, option + " needs a value"};
        }
        const std::string& value = arguments[++i];
        // What is wrong, and what the option takes.
        const auto bad = [&option, &value](const std::string& takes) {
            return Parsed{std::nullopt,
                          "bad value for " + option + ": " + value + " (" + takes + ")"};
        };
        if (option == "--red" || option == "--blue") {
            if (!SideOf(value)) {
                return bad("idle, easy, normal, hard or masher");
            }
            (option == "--red" ? options.red : options.blue) = value;
            // Noted even if the name equals the default, because --table refuses the option
            // itself, whatever its value.
            sides_given = true;
            continue;
        }
        if (option == "--matches") {
            if (!ParseWholeNumber(value, options.matches, 1, max_matches)) {
                return bad("a whole number from 1 to " + std::to_string(max_matches));
            }
            continue;
        }
        if (option == "--minutes") {
            if (!ParseWholeNumber(value, options.minutes, 1, max_minutes)) {
                return bad("a whole number from 1 to " + std::to_string(max_minutes));
            }
            minutes_given = true;
            continue;
        }
        if (option == "--save-replay") {
            if (value.empty()) {
                return bad("a folder");
            }
            options.save_replay = value;
            continue;
        }
        if (option == "--seed") {
            if (!ParseWholeNumber(value, options.seed, std::uint64_t{0},
                                  std::numeric_limits<std::uint64_t>::max())) {
                return bad("a whole number from 0 to " +
                           std::to_string(std::numeric_limits<std::uint64_t>::max()));
            }
            continue;
        }
        // The arena options do not continue the loop as the others do: they have to reach the end
        // of its body, where the option and its value are recorded.
        if (option == "--balls") {
            if (!ParseChoice(value, ball_choices, options.arena.balls)) {
                return bad(Alternatives(ball_choices));
            }
        } else if (option == "--obstacles") {
            if (!ParseChoice(value, obstacle_choices, options.arena.obstacles)) {
                return bad(Alternatives(obstacle_choices));
            }
        } else if (option == "--friction") {
            if (!ParseChoice(value, friction_choices, options.arena.friction)) {
                return bad(Alternatives(friction_choices));
            }
        } else if (option == "--match") {
            if (!ParseChoice(value, match_length_choices, options.arena.match_length)) {
                return bad(Alternatives(match_length_choices));
            }
        } else if (option == "--formation") {
            if (!ParseChoice(value, formation_choices, options.arena.formation)) {
                return bad(Alternatives(formation_choices));
            }
        } else {
            return {std::nullopt, "unknown option " + option};
        }
        // The arena as asked for, to be named where the strength table says how it was made.
        options.arena_arguments.push_back(option);
        options.arena_arguments.push_back(value);
    }
    if (options.table && (sides_given || options.json || !options.save_replay.empty())) {
        return {std::nullopt, "--table plays every pair of its own; it takes no --red, --blue, "
                              "--json or --save-replay"};
    }
    const MatchRule rule = RuleOf(options.arena.match_length);
    // A match with a rule ends by itself, so the minutes are only a limit on it, and one not asked
    // for is set to the longest match. Endless matches keep the default from Options.
    if (rule.kind != MatchRule::Kind::endless && !minutes_given) {
        options.minutes = longest_match_minutes;
    }
    // Tested after the default above is filled in, since that may have changed the minutes.
    if (!options.save_replay.empty() && options.minutes > longest_replay_minutes) {
        return {std::nullopt, "--save-replay keeps matches of at most " +
                                  std::to_string(longest_replay_minutes) + " minutes"};
    }
    // A timed match needs at least its own length: with a rule of 5 minutes, --minutes 3 would
    // stop each match before it could end.
    if (rule.kind == MatchRule::Kind::minutes && options.minutes < rule.count) {
        return {std::nullopt, "--minutes " + std::to_string(options.minutes) +
                                  " is shorter than a match of " + std::to_string(rule.count) +
                                  " minutes"};
    }
    return {options, {}};
}

// Plays the matches one after another and adds up their scores. The options must have passed
// ParseArguments: the side names are looked up without a test, and the loops stop only on reaching
// their exact count.
Result Play(const Options& options)
{
    const Side* const players[] = {SideOf(options.red), SideOf(options.blue)};
    const Pilots pilots = {players[0]->level, players[1]->level};

    // No screen here: the tool offers no full screen.
    const ArenaSettings arena = ArenaSettingsFor(options.arena, standard_arena_size);

    const MatchRule rule = RuleOf(options.arena.match_length);
    const bool saving = !options.save_replay.empty();
    // The folder is made before the first match, so that a bad path fails before time is spent
    // playing. One that already exists is no error.
    if (saving) {
        std::error_code error;
        std::filesystem::create_directories(options.save_replay, error);
        if (error) {
            throw std::runtime_error("cannot make " + options.save_replay + ": " + error.message());
        }
    }
    Result result;
    for (int i = 0; i != options.matches; ++i) {
        // A match's seed depends only on the run's seed and its own number, so a longer run begins
        // with the same seeds. The inner Mix matters: with a plain number, seed 0 in match 1 and
        // seed 1 in match 0 would both give 1.
        const std::uint64_t seed = Mix(options.seed ^ Mix(static_cast<std::uint64_t>(i)));
        // The match and its recorder are made from this one setup, so the replay describes the
        // match that was really played.
        const ReplaySetup setup = SetupOf(options, arena, pilots, seed);
        Match match = StartMatch(setup);
        std::optional<ReplayRecorder> recorder;
        if (saving) {
            recorder.emplace(setup);
        }
        // A side with a level reaches the match through the pilots in the setup; a masher's keys
        // are pressed from here instead.
        std::vector<Masher> mashers;
        for (std::size_t player = 0; player != 2; ++player) {
            if (players[player]->mashes) {
                // Adding the player before mixing gives two mashers separate draws, so they do not
                // simply mirror each other. The remainder is a step from 0 to 64.
                mashers.push_back({player, static_cast<int>(Mix(seed + player) % Masher::round)});
            }
        }
        for (int frame = 0; frame != options.minutes * frames_per_minute && !match.IsOver();
             ++frame) {
            // The keys change before the match advances, so they are in place for this frame.
            for (const Masher& masher : mashers) {
                masher.Play(match, frame);
            }
            match.Frame();
            // Recorded after the step, once for each frame played.
            if (recorder) {
                recorder->Record(match);
            }
        }
        // Written as soon as its match ends, so a failure later in the run leaves the earlier
        // files in place. The names count from 1.
        if (recorder) {
            WriteReplay(recorder->GetReplay(), std::filesystem::path(options.save_replay) /
                                                   ("match-" + std::to_string(i + 1) + ".qreplay"));
        }
        const auto [red, blue] = match.GetGame().GetScore();
        result.red_goals += red;
        result.blue_goals += blue;
        // The frames really played, not the limit, since a match may end early; MinutesPlayed
        // turns the sum into the divisor for the goal rate.
        result.frames += match.GetStats().FramesPlayed();
        // An endless match always runs to the limit, so that is not counted as unfinished. A match
        // counted here goes through the verdict below as well, so this number overlaps the wins
        // and draws and is not to be added to them.
        if (rule.kind != MatchRule::Kind::endless && !match.IsOver()) {
            ++result.unfinished;
        }
        // The match's verdict: who won, or leads where the minutes ran out.
        switch (match.GetVerdict().outcome) {
        case Outcome::red:
            ++result.red_wins;
            break;
        case Outcome::blue:
            ++result.blue_wins;
            break;
        case Outcome::draw:
            ++result.draws;
            break;
        }
    }
    return result;
}

std::string_view MatchKey(const Options& options)
{
    // Expects the match length to be one of the listed choices, as the result is used without a
    // test.
    return ChoiceOf(match_length_choices, options.arena.match_length)->key;
}

double MinutesPlayed(const Result& result)
{
    // The cast comes before the division, which would otherwise drop the fraction: at 3000 frames
    // a minute, 4500 frames are 1.5 minutes, not 1.
    return static_cast<double>(result.frames) / frames_per_minute;
}

std::string Json(const Options& options, const Result& result)
{
    // The names go between the quotes without escaping, which holds as long as the sides table has
    // plain words only. The object is one line with its own line end.
    std::ostringstream out;
    out << R"({"red": ")" << options.red << R"(", "blue": ")" << options.blue << R"(", "match": ")"
        << MatchKey(options) << R"(", "matches": )" << options.matches << R"(, "minutes": )"
        << options.minutes << R"(, "red_wins": )" << result.red_wins << R"(, "blue_wins": )"
        << result.blue_wins << R"(, "draws": )" << result.draws << R"(, "unfinished": )"
        << result.unfinished << R"(, "red_goals": )" << result.red_goals << R"(, "blue_goals": )"
        << result.blue_goals << "}\n";
    return out.str();
}

std::string Table(const Options& options, const Result& result)
{
    char per_minute[64];
    // The sign is always printed: 7 goals to 4 over 2 minutes gives +1.50, and a minus means that
    // blue scored more.
    std::snprintf(per_minute, sizeof per_minute, "%+.2f",
                  static_cast<double>(result.red_goals - result.blue_goals) /
                      MinutesPlayed(result));
    const bool endless = options.arena.match_length == MatchLength::endless;
    std::ostringstream out;
    // Endless matches last exactly the minutes given; for the others the minutes are only an upper
    // limit, and the heading says so.
    if (endless) {
        out << options.matches << " matches of " << options.minutes << " minutes";
    } else {
        out << options.matches << " matches " << MatchKey(options) << ", at most "
            << options.minutes << " minutes each";
    }
    // The player column is 8 wide: "red" style names of 4 letters get 4 spaces. Capping the length
    // at 7 leaves at least one space and keeps the unsigned subtraction from wrapping on a longer
    // name.
    out << ", seed " << options.seed << "\n\n"
        << "side  player  wins  goals\n"
        << "red   " << options.red
        << std::string(8 - std::min<std::size_t>(options.red.size(), 7), ' ') << result.red_wins
        << "  " << result.red_goals << "\n"
        << "blue  " << options.blue
        << std::string(8 - std::min<std::size_t>(options.blue.size(), 7), ' ') << result.blue_wins
        << "  " << result.blue_goals << "\n"
        << "draws " << result.draws << "\n";
    // Play never counts an endless match as unfinished, so the row would always be 0 there.
    if (!endless) {
        out << "unfinished " << result.unfinished << "\n";
    }
    out << "red's goal difference a minute: " << per_minute << "\n";
    return out.str();
}

} // namespace tamo::qbbl::duel
