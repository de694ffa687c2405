// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savedreplay.h"

#include "recentreplays.h"

#include <QCoreApplication>
#include <QDateTime>

namespace tamo::qbbl {

namespace {

// The texts, in the translation context "SavedReplay", for lupdate to find.
struct SavedReplayText
{
    Q_DECLARE_TR_FUNCTIONS(SavedReplay)
};

} // namespace

QString SaveReplayForGood(const Replay& replay, const QString& folder)
{
    const ReplaySetup& setup = replay.setup;
    // The three texts go in with one call to arg, so a player's name containing "%3" is not itself
    // filled in. Slashes and backslashes are replaced last, over the whole text, the translated
    // words included: "a/b" becomes "a-b".
    const QString name =
        SavedReplayText::tr("%1 %2 against %3")
            .arg(QDateTime::fromSecsSinceEpoch(setup.started)
                     .toString(QStringLiteral("yyyy-MM-dd HH.mm.ss")),
                 QString::fromStdString(setup.names[0]), QString::fromStdString(setup.names[1]))
            .replace(QLatin1Char('/'), QLatin1Char('-'))
            .replace(QLatin1Char('\\'), QLatin1Char('-'));
    RecentReplays store = folder.isEmpty() ? RecentReplays() : RecentReplays(folder);
    // An empty text means the replay was kept; otherwise it is the reason, passed on in the line
    // returned.
    const QString error = store.KeepForGood(replay, name);
    return error.isEmpty() ? SavedReplayText::tr("Replay saved as \"%1\".").arg(name)
                           : SavedReplayText::tr("The replay was not saved: %1").arg(error);
}

} // namespace tamo::qbbl
