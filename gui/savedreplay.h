// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QString>

namespace tamo::qbbl {

// "Save replay" on a match's result: keeps REPLAY for good among the replays in FOLDER (the
// platform's data place when empty), named by its date and players, and gives the line the
// result shows: where it went, or why it did not.
[[nodiscard]] QString SaveReplayForGood(const Replay& replay, const QString& folder);

} // namespace tamo::qbbl
