// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quabble-peer: one side of an online match, played by the computer without a window, for
// trying the network code between two machines or through a relay that spoils the line.

#include "peer.h"
#include "peeroptions.h"

#include <QCoreApplication>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = tamo::qbbl::peer::ParseArguments(arguments);
    if (!parsed.options) {
        std::cerr << "quabble-peer: " << parsed.error << "\n" << tamo::qbbl::peer::Usage();
        return tamo::qbbl::peer::bad_command_line;
    }
    if (parsed.options->help) {
        std::cout << tamo::qbbl::peer::Usage();
        return 0;
    }
    return tamo::qbbl::peer::Run(*parsed.options, std::cout, std::cerr);
}
