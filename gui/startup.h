// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// Everything main does: the application object, the style sheet, the menu and the event
// loop. Returns the loop's exit code. Kept apart from main so that tests run the very same
// start-up.
int RunQuabble(int& argc, char** argv);

} // namespace tamo::qbbl
