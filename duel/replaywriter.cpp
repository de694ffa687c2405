// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "replaywriter.h"

#include "replaycodec.h"

#include <fstream>
#include <stdexcept>
#include <system_error>

namespace tamo::qbbl::duel {

// Encodes the whole replay in memory, then writes it to the target's name with ".part" added and
// renames that file. Either failure removes the temporary file before throwing.
void WriteReplay(const Replay& replay, const std::filesystem::path& path)
{
    const std::vector<std::uint8_t> bytes = EncodeReplay(replay);
    std::filesystem::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Pushes the buffered bytes out now, so that a full disk shows in the check below; the
        // destructor would close the stream without reporting it.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::error_code error;
    // The stream's block has ended by here, so the file is closed, which some platforms require
    // for a rename.
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace tamo::qbbl::duel
