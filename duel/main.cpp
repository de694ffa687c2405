// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quabble-duel: plays computer players against each other without a window and prints who won.

#include "duel.h"
#include "strengthtable.h"

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Turns the command line into options and ends in one of three ways: the usage text, the strength
// table or a single duel. Reports go to standard output and complaints to standard error, so
// redirected output holds only the report. The exit status is 2 for arguments that do not parse, 1
// when a single duel throws a std::runtime_error, and 0 otherwise.
constexpr char usage[] =
    "usage: quabble-duel --red LEVEL --blue LEVEL --matches N --minutes M --seed S [--json]\n"
    "       quabble-duel --table --matches N --minutes M --seed S\n"
    "       quabble-duel --help\n"
    "  and for either: [--balls 1|2] [--obstacles 0|2] [--friction none|low|medium]\n"
    "                  [--formation line|inward|outward]\n"
    "                  [--save-replay FOLDER] (one duel only)\n"
    "                  [--match endless|first-to-3|first-to-5|first-to-10|3-minutes|5-minutes]\n"
    "LEVEL: idle, easy, normal, hard or masher\n";

} // namespace

int main(int argc, char** argv)
{
    // Skips argv[0], the program's own name.
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = tamo::qbbl::duel::ParseArguments(arguments);
    if (!parsed.options) {
        std::cerr << "quabble-duel: " << parsed.error << "\n" << usage;
        return 2;
    }
    // Tested before the table and the duel, so help wins when the options hold it along with
    // either.
    if (parsed.options->help) {
        std::cout << usage;
        return 0;
    }
    const auto& options = *parsed.options;
    if (options.table) {
        std::cout << tamo::qbbl::duel::StrengthTable(options);
        return 0;
    }
    // Declared outside the try block because the printing below still needs it.
    tamo::qbbl::duel::Result result;
    try {
        result = tamo::qbbl::duel::Play(options);
    } catch (const std::runtime_error& error) {
        std::cerr << "quabble-duel: " << error.what() << "\n";
        return 1;
    }
    std::cout << (options.json ? tamo::qbbl::duel::Json(options, result)
                               : tamo::qbbl::duel::Table(options, result));
    return 0;
}
