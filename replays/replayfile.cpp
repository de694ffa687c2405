// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replayfile.h"

#include "replaycodec.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace tamo::qbbl {

namespace {

// Turns a replay into a file and back, and puts failures into a sentence for the player. Save
// encodes the whole replay in memory before it touches the disk; Load reads the whole file, up to
// a limit, before it decodes any of it. Neither keeps state between calls. Most sentences are
// translated here, but those from the encoder and from Qt's file classes pass through as they
// come.
QString Translated(const char* text)
{
    return QCoreApplication::translate("tamo::qbbl::ReplayFile", text);
}

// The decoder's reason, in the player's language.
QString Message(const ReplayError& error)
{
    // There is no default, so that a compiler which warns of unhandled enumerators points here
    // when a kind is added.
    switch (error.kind) {
    case ReplayError::Kind::foreign:
        return Translated("This is not a Quabble replay.");
    case ReplayError::Kind::newer:
        return Translated("This replay was made by a newer Quabble.");
    case ReplayError::Kind::older:
        return Translated("This replay was made by an older Quabble, whose matches play "
                          "differently.");
    case ReplayError::Kind::damaged:
        return QCoreApplication::translate("tamo::qbbl::ReplayFile",
                                           "This replay is damaged at byte %1.")
            .arg(error.byte);
    }
    return {};
}

} // namespace

QString ReplayFile::Save(const Replay& replay, const QString& path)
{
    // Encoded first: a replay the encoder refuses leaves the path untouched.
    std::vector<std::uint8_t> bytes;
    try {
        bytes = EncodeReplay(replay);
    } catch (const std::invalid_argument& error) {
        return QString::fromStdString(error.what());
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return file.errorString();
    }
    // The result is not looked at here because QSaveFile remembers a failed write, and commit then
    // returns false and leaves the old file in place.
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    if (!file.commit()) {
        return file.errorString();
    }
    return {};
}

LoadedReplay ReplayFile::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {std::nullopt,
                QCoreApplication::translate("tamo::qbbl::ReplayFile", "Cannot open %1: %2")
                    .arg(path, file.errorString())};
    }
    // One byte more than allowed tells a file that is too large, whatever its size says
    // (a pipe or a file still growing).
    const QByteArray bytes = file.read(max_bytes + 1);
    // A file of exactly 4194304 bytes still passes; reading 4194305 shows that there is more than
    // allowed.
    if (bytes.size() > max_bytes) {
        return {std::nullopt, Translated("This file is too large to be a Quabble replay.")};
    }
    // The span only points into the byte array, which must stay alive and unchanged until the
    // decoder returns.
    DecodedReplay decoded = DecodeReplay(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size())));
    if (!decoded.replay) {
        return {std::nullopt, Message(decoded.error)};
    }
    return {std::move(decoded.replay), {}};
}

} // namespace tamo::qbbl
