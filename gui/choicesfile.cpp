// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicesfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <utility>

namespace tamo::qbbl {

namespace {

constexpr char file_name[] = "quabble.ini";

} // namespace

QString ChoicesFile::StandardPath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QLatin1String(file_name));
}

ChoicesFile::ChoicesFile(QString path) : m_path(std::move(path)) {}

QString ChoicesFile::Forget() const
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) {
        return {};
    }
    if (info.isDir()) {
        return tr("%1 is a folder; it is left as it is").arg(m_path);
    }
    if (QFile file(m_path); !file.remove()) {
        return tr("cannot remove %1 (%2)").arg(m_path, file.errorString());
    }
    return {};
}

} // namespace tamo::qbbl
