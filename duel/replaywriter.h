// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <filesystem>

namespace tamo::qbbl::duel {

// Writes REPLAY to PATH through a temporary file beside it, renamed into place once whole, so
// that PATH never holds half a replay. Throws std::runtime_error naming the file when it
// cannot.
void WriteReplay(const Replay& replay, const std::filesystem::path& path);

} // namespace tamo::qbbl::duel
