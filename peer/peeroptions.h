// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "arenachoices.h"
#include "level.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tamo::qbbl::peer {

// The longest match the command line takes: a day.
constexpr int max_seconds = 24 * 60 * 60;

struct Options
{
    bool host = false;
    // The host's address to listen on: loopback unless asked, so that a try on one machine
    // opens nothing to the network.
    std::string listen_address = "127.0.0.1";
    std::uint16_t port = 0; // the host's; 0 lets the system pick (printed)
    std::string join_address;
    std::string code;
    std::string name;
    Level level = Level::hard;
    int seconds = 10; // frames played: this many seconds of them
    std::uint64_t seed = 1;
    ArenaChoices arena;
    bool json = false;
    bool help = false; // the usage, and nothing played
};

struct Parsed
{
    std::optional<Options> options;
    std::string error;
};
[[nodiscard]] Parsed ParseArguments(const std::vector<std::string>& arguments);

[[nodiscard]] std::string Usage();

} // namespace tamo::qbbl::peer
