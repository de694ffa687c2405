// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "replay.h"

#include <QString>
#include <QStringList>

namespace tamo::qbbl {

// The replays a player finds in the menu: the last matches played, kept automatically (the
// oldest goes when there are more than max_recent), and those saved for good under a name.
// They live in a folder of the platform's data place (QStandardPaths' AppDataLocation), or
// wherever a test says.
class RecentReplays
{
public:
    static constexpr int max_recent = 20;

    RecentReplays(); // the platform's data place
    explicit RecentReplays(QString folder);

    [[nodiscard]] const QString& Folder() const { return m_folder; }

    // Keeps a match just played, then lets the oldest go beyond max_recent. Empty on success,
    // else what failed.
    [[nodiscard]] QString Keep(const Replay& replay);
    // Keeps REPLAY for good under NAME (a file name of its own: no folders); one saved under the
    // same name before is replaced.
    [[nodiscard]] QString KeepForGood(const Replay& replay, const QString& name);

    // Every replay file, newest first: the recent ones, then the saved ones by name.
    [[nodiscard]] QStringList Files() const;

private:
    [[nodiscard]] QString RecentFolder() const;
    [[nodiscard]] QString SavedFolder() const;

    QString m_folder;
};

} // namespace tamo::qbbl
