// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QString>
#include <optional>

namespace tamo::qbbl {

// A replay read from a file, or the sentence that says why there is none.
struct LoadedReplay
{
    std::optional<Replay> replay;
    QString error;
};

// Replays on disk, in the format of replaycodec.h.
class ReplayFile
{
public:
    // Far more than six hours of the busiest play take; a larger file is not read.
    static constexpr qint64 max_bytes = 4 * 1024 * 1024;
    static constexpr const char* suffix = ".qreplay";

    // Writes REPLAY to PATH through a temporary file renamed into place, so that PATH holds
    // either the whole replay or what it held before. Empty on success, else what failed.
    [[nodiscard]] static QString Save(const Replay& replay, const QString& path);
    [[nodiscard]] static LoadedReplay Load(const QString& path);
};

} // namespace tamo::qbbl
