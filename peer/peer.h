// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "peeroptions.h"

#include <iosfwd>

namespace tamo::qbbl::peer {

// Exit statuses: the match was played to its end and both sides agree; it was not (refused, no
// answer, the link lost, the states parted); the command line was wrong.
constexpr int played = 0;
constexpr int not_played = 1;
constexpr int bad_command_line = 2;

// Hosts or joins an online match in which a computer plays this side, for as many frames as
// the options say, then prints the figures (OUT) or what went wrong (ERR). A host prints the
// port it listens on first, alone on a line: "listening on PORT".
[[nodiscard]] int Run(const Options& options, std::ostream& out, std::ostream& err);

} // namespace tamo::qbbl::peer
