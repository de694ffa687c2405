// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "recentreplays.h"

#include "replayfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QStandardPaths>
#include <QTimeZone>
#include <algorithm>
#include <utility>

namespace tamo::qbbl {

namespace {

// Matches begun in the same second (tests, duels) get numbers of their own.
constexpr int max_in_one_second = 100;

// Gives bare file names, not paths, in name order. A folder that does not exist yet yields an
// empty list, so callers need not check for it first.
QStringList ReplaysIn(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("*") + ReplayFile::suffix}, QDir::Files,
                                  QDir::Name);
}

} // namespace

// AppDataLocation is built from the organisation and application names set on QCoreApplication, so
// these must be set before this constructor runs.
RecentReplays::RecentReplays()
    : RecentReplays(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                    QStringLiteral("/replays"))
{
}

RecentReplays::RecentReplays(QString folder) : m_folder(std::move(folder)) {}

QString RecentReplays::RecentFolder() const
{
    return m_folder + QStringLiteral("/recent");
}

QString RecentReplays::SavedFolder() const
{
    return m_folder + QStringLiteral("/saved");
}

QString RecentReplays::Keep(const Replay& replay)
{
    // mkpath also succeeds when the folder is already there, so only a real failure returns here.
    const QString folder = RecentFolder();
    if (!QDir().mkpath(folder)) {
        return QCoreApplication::translate("tamo::qbbl::RecentReplays", "Cannot make %1")
            .arg(folder);
    }
    // Named by when the match began, so that the names sort as the matches were played.
    const QString stem = QDateTime::fromSecsSinceEpoch(replay.setup.started, QTimeZone::utc())
                             .toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path;
    // Takes the first free number for this second: two matches with the same stem end in -00 and
    // -01. The number is padded to two digits because names sort as text, where 10 would come
    // before 2.
    for (int i = 0; i != max_in_one_second; ++i) {
        path = QStringLiteral("%1/%2-%3%4")
                   .arg(folder, stem)
                   .arg(i, 2, 10, QLatin1Char('0'))
                   .arg(ReplayFile::suffix);
        if (!QFile::exists(path)) {
            break;
        }
    }
    // Saved before anything is removed, so a failed save costs no older replay.
    const QString error = ReplayFile::Save(replay, path);
    if (!error.isEmpty()) {
        return error;
    }
    // Listed after the save, so the new file counts. With 20 kept before, there are now 21 names
    // and the first, the oldest, goes.
    QStringList names = ReplaysIn(folder);
    while (names.size() > max_recent) {
        // The name leaves the list whether or not the file could be deleted, so the loop ends
        // either way.
        QFile::remove(folder + QLatin1Char('/') + names.takeFirst());
    }
    return {};
}

QString RecentReplays::KeepForGood(const Replay& replay, const QString& name)
{
    const QString trimmed = name.trimmed();
    // The name is joined to the folder's path, so a slash of either kind could lead out of it. A
    // file beginning with a dot is hidden on Unix, and ReplaysIn would not list it.
    if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('.')) ||
        trimmed.contains(QLatin1Char('/')) || trimmed.contains(QLatin1Char('\\'))) {
        return QCoreApplication::translate("tamo::qbbl::RecentReplays",
                                           "A replay's name cannot be empty, begin with a dot "
                                           "or hold a slash.");
    }
    const QString folder = SavedFolder();
    if (!QDir().mkpath(folder)) {
        return QCoreApplication::translate("tamo::qbbl::RecentReplays", "Cannot make %1")
            .arg(folder);
    }
    // ReplaysIn finds files by their suffix, so it is added where missing: "final" becomes
    // "final.qreplay", while "final.qreplay" stays as it is.
    const QString file = trimmed.endsWith(QLatin1String(ReplayFile::suffix))
                             ? trimmed
                             : trimmed + ReplayFile::suffix;
    return ReplayFile::Save(replay, folder + QLatin1Char('/') + file);
}

QStringList RecentReplays::Files() const
{
    QStringList files;
    QStringList recent = ReplaysIn(RecentFolder());
    // Names begin with the time of the match, so name order is oldest first and has to be turned
    // round.
    std::reverse(recent.begin(), recent.end());
    for (const QString& name : recent) {
        files.append(RecentFolder() + QLatin1Char('/') + name);
    }
    for (const QString& name : ReplaysIn(SavedFolder())) {
        files.append(SavedFolder() + QLatin1Char('/') + name);
    }
    return files;
}

} // namespace tamo::qbbl
