// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "keptchoices.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

namespace tamo::qbbl {

// The INI file that keeps the players' choices between runs. Reading never fails: whatever the
// file holds, every choice it cannot give takes its default and adds one complaint naming the
// file and the key. Writing replaces the file whole or not at all, and keeps the keys of other
// versions.
class ChoicesFile
{
    Q_DECLARE_TR_FUNCTIONS(ChoicesFile)

public:
    // Larger files are not read: no real choices come near this, and a huge file must not fill
    // the memory.
    static constexpr qint64 largest_file = 64 * 1024;
    // The longest name kept; the controls dialog takes no longer one.
    static constexpr int longest_name = 32;

    // quabble/quabble.ini in the platform's configuration place: ~/.config/ on Linux (or
    // $XDG_CONFIG_HOME), %LOCALAPPDATA%\ on Windows.
    [[nodiscard]] static QString StandardPath();

    explicit ChoicesFile(QString path);

    [[nodiscard]] const QString& Path() const { return m_path; }

    struct Reading
    {
        KeptChoices choices;
        QStringList complaints; // one line each, without a line break
    };
    // A file that does not exist yet gives the defaults without a complaint.
    [[nodiscard]] Reading Read() const;

    // Empty when the choices are written, else why they are not.
    [[nodiscard]] QString Write(const KeptChoices& choices) const;

    // Removes the file. Empty when it is gone (or never was), else why it is not.
    [[nodiscard]] QString Forget() const;

private:
    QString m_path;
};

} // namespace tamo::qbbl
