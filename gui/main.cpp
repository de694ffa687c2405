// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

int main(int argc, char* argv[])
{
    return tamo::qbbl::RunQuabble(argc, argv);
}
