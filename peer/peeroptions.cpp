// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "peeroptions.h"

#include "joincode.h"
#include "wholenumber.h"

#include <limits>

namespace tamo::qbbl::peer {

namespace {

// Turns the command line into Options, or into a message that says what is wrong with it.
// ParseArguments walks the arguments once from left to right, takes a value for each option that
// needs one and stops at the first error. What depends on several options, such as a missing role
// or code, is checked after the walk, so the options may come in any order. LevelOf matches a
// level's name in lower case.
std::optional<Level> LevelOf(const std::string& name)
{
    for (const Level level : all_levels) {
        std::string lower(LevelName(level));
        // Lowers the first letter by ASCII arithmetic, so E becomes e. This relies on LevelName
        // giving a name that is not empty and begins with a capital.
        lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
        if (name == lower) {
            return level;
        }
    }
    return std::nullopt;
}

} // namespace

std::string Usage()
{
    return "usage: quabble-peer --host PORT [--listen ADDRESS] --code CODE [arena options]\n"
           "       quabble-peer --join ADDRESS:PORT --code CODE\n"
           "       quabble-peer --help\n"
           "  and for either: [--level easy|normal|hard] [--seconds N] [--seed S] "
           "[--name NAME] [--json]\n"
           "  arena options (the host's): [--balls 1|2] [--obstacles 0|2] "
           "[--friction none|low|medium]\n"
           "                 [--formation line|inward|outward] [--match endless|first-to-3|...]\n"
           "A computer at LEVEL plays this side's player; both sides play N seconds of frames.\n";
}

Parsed ParseArguments(const std::vector<std::string>& arguments)
{
    Options options;
    bool role_given = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        if (option == "--json") {
            options.json = true;
            continue;
        }
        // Returns before the checks at the end, so help needs neither a role nor a code. An error
        // further left on the line is still reported first.
        if (option == "--help" || option == "-h") {
            options.help = true;
            return {options, {}};
        }
        if (i + 1 == arguments.size()) {
            return {std::nullopt, option + " needs a value"};
        }
        // Takes the next argument as the value whatever it looks like, even when it begins with
        // dashes, and moves the loop past it.
        const std::string& value = arguments[++i];
        const auto bad = [&option, &value](const std::string& takes) {
            return Parsed{std::nullopt,
                          "bad value for " + option + ": " + value + " (" + takes + ")"};
        };
        if (option == "--host" || option == "--join") {
            if (role_given) {
                return {std::nullopt, "--host and --join: one of them, once"};
            }
            role_given = true;
            options.host = option == "--host";
            std::string port = value;
            if (!options.host) {
                // Splits at the last colon, because an IPv6 address has colons of its own:
                // [::1]:7372 gives [::1] and 7372. A colon in first place would leave the address
                // empty.
                const auto colon = value.rfind(':');
                if (colon == std::string::npos || colon == 0) {
                    return bad("ADDRESS:PORT, such as 127.0.0.1:7372 or [::1]:7372");
                }
                options.join_address = value.substr(0, colon);
                // The brackets only set the address apart from the port; QHostAddress is later
                // given the bare form, ::1.
                if (options.join_address.front() == '[' && options.join_address.back() == ']') {
                    options.join_address =
                        options.join_address.substr(1, options.join_address.size() - 2);
                }
                port = value.substr(colon + 1);
            }
            // A host may ask for port 0 and let the system choose, as Run prints the port it got.
            // A joiner needs the real one.
            const std::uint16_t lowest = options.host ? 0 : 1;
            if (!ParseWholeNumber(port, options.port, lowest,
                                  std::numeric_limits<std::uint16_t>::max())) {
                return bad("a port from " + std::to_string(lowest) + " to 65535");
            }
        } else if (option == "--listen") {
            options.listen_address = value;
        } else if (option == "--code") {
            // The normal form is stored, not the text as typed.
            const auto code = net::join_code::Normal(value);
            if (!code) {
                return bad("eight letters and digits, such as 7KQ2-M9XD");
            }
            options.code = *code;
        } else if (option == "--name") {
            options.name = value;
        } else if (option == "--level") {
            const auto level = LevelOf(value);
            if (!level) {
                return bad("easy, normal or hard");
            }
            options.level = *level;
        } else if (option == "--seconds") {
            if (!ParseWholeNumber(value, options.seconds, 1, max_seconds)) {
                return bad("a whole number from 1 to " + std::to_string(max_seconds));
            }
        } else if (option == "--seed") {
            if (!ParseWholeNumber(value, options.seed, std::uint64_t{0},
                                  std::numeric_limits<std::uint64_t>::max())) {
                return bad("a whole number");
            }
        } else if (option == "--balls") {
            // The arena options are accepted with --join as well, but Run hands the setup made
            // from them only to a host's connection.
            if (!ParseChoice(value, ball_choices, options.arena.balls)) {
                return bad("1 or 2");
            }
        } else if (option == "--obstacles") {
            if (!ParseChoice(value, obstacle_choices, options.arena.obstacles)) {
                return bad("0 or 2");
            }
        } else if (option == "--friction") {
            if (!ParseChoice(value, friction_choices, options.arena.friction)) {
                return bad("none, low or medium");
            }
        } else if (option == "--formation") {
            if (!ParseChoice(value, formation_choices, options.arena.formation)) {
                return bad("line, inward or outward");
            }
        } else if (option == "--match") {
            if (!ParseChoice(value, match_length_choices, options.arena.match_length)) {
                return bad("endless, first-to-3, first-to-5, first-to-10, 3-minutes or "
                           "5-minutes");
            }
        } else {
            return {std::nullopt, "unknown option " + option};
        }
    }
    if (!role_given) {
        return {std::nullopt, "--host PORT or --join ADDRESS:PORT is needed"};
    }
    if (options.code.empty()) {
        return {std::nullopt, "--code is needed: the host's join code"};
    }
    // Filled in after the loop because the default depends on the role, which may be given after
    // other options. An empty --name gets the default too.
    if (options.name.empty()) {
        options.name = options.host ? "Host" : "Guest";
    }
    return {options, {}};
}

} // namespace tamo::qbbl::peer
