// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Reading what SDL's disk audio driver wrote instead of playing it: raw interleaved stereo
// samples, 16 bits each, in the format the game opens its device with. Positions are in
// frames (one sample of each channel).

#include <QString>
#include <cstdint>
#include <vector>

namespace testsupport {

// The samples written so far; none when the file is not there.
[[nodiscard]] std::vector<std::int16_t> ReadDiskAudio(const QString& path);

// The frames written so far.
[[nodiscard]] qint64 DiskAudioFrames(const QString& path);

// The first frame at or after FROM with sound in either channel, or -1 when all is silence.
[[nodiscard]] qint64 FirstSound(const std::vector<std::int16_t>& samples, qint64 from = 0);

// The first frame at or after FROM where MONO (an effect as made, mono) sounds alone, sample
// for sample in both channels, from its first sound to its end; -1 when it does not.
[[nodiscard]] qint64 FindAlone(const std::vector<std::int16_t>& samples,
                               const std::vector<std::int16_t>& mono, qint64 from = 0);

} // namespace testsupport
