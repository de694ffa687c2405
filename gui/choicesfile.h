// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>

namespace tamo::qbbl {

// The INI file that keeps the players' choices between runs.
class ChoicesFile
{
    Q_DECLARE_TR_FUNCTIONS(ChoicesFile)

public:
    // quabble.ini in the platform's configuration place for the application
    // (~/.config/quabble/ on Linux, %LOCALAPPDATA%\quabble\ on Windows).
    [[nodiscard]] static QString StandardPath();

    explicit ChoicesFile(QString path);

    [[nodiscard]] const QString& Path() const { return m_path; }

    // Removes the file. Empty when it is gone (or never was), else why it is not.
    [[nodiscard]] QString Forget() const;

private:
    QString m_path;
};

} // namespace tamo::qbbl
