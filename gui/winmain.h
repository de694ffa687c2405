// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows start-up path that does without the C runtime's argument vector: it splits a wide
// command line itself. Kept apart from WinMain so that it can be run on any command line.

#ifndef QUABBLE_WINMAIN_H
#define QUABBLE_WINMAIN_H

#include <windows.h>

namespace tamo::qbbl {

// Splits command_line into arguments, converts each into code_page and calls main with them.
// Returns main's result, or -1 without calling main when the line cannot be split or an
// argument cannot be converted; everything allocated is freed either way.
int CallMainWithCommandLine(LPCWSTR command_line, UINT code_page);

} // namespace tamo::qbbl

#endif // QUABBLE_WINMAIN_H
