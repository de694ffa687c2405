// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "diskaudio.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace testsupport {

namespace {

// Reads raw stereo samples from a file and searches them for sound. ReadDiskAudio loads the
// samples, FirstSound finds the next frame that is not silent, and FindAlone tries an effect at
// each such frame. Samples are interleaved, so frame f is at indices 2f and 2f + 1, while
// positions passed in and out count frames.
constexpr qint64 bytes_per_frame = 4;

} // namespace

std::vector<std::int16_t> ReadDiskAudio(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray bytes = file.readAll();
    // Whole frames only: the driver may be half way through writing one.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size() / bytes_per_frame * 2));
    // Ten bytes give two frames, so eight bytes are copied and the odd two dropped.
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

qint64 DiskAudioFrames(const QString& path)
{
    return QFile(path).size() / bytes_per_frame;
}

qint64 FirstSound(const std::vector<std::int16_t>& samples, qint64 from)
{
    // A negative start counts as 0; one past the end skips the loop and gives -1.
    for (auto i = static_cast<std::size_t>(std::max<qint64>(from, 0)) * 2; i < samples.size();
         ++i) {
        if (samples[i] != 0) {
            return static_cast<qint64>(i / 2);
        }
    }
    return -1;
}

qint64 FindAlone(const std::vector<std::int16_t>& samples, const std::vector<std::int16_t>& mono,
                 qint64 from)
{
    // Silence at the head of the effect is skipped, because candidates start at a sound. An empty
    // or silent effect has nothing to match.
    const auto lead = static_cast<std::size_t>(
        std::find_if(mono.begin(), mono.end(), [](std::int16_t s) { return s != 0; }) -
        mono.begin());
    if (lead == mono.size()) {
        return -1;
    }
    const std::size_t frames = samples.size() / 2;
    const std::size_t length = mono.size() - lead;
    for (qint64 at = FirstSound(samples, from); at >= 0; at = FirstSound(samples, at + 1)) {
        const auto start = static_cast<std::size_t>(at);
        // Later candidates would have even less room, so the search ends here.
        if (start + length > frames) {
            return -1;
        }
        bool same = true;
        for (std::size_t i = 0; i < length && same; ++i) {
            const std::int16_t want = mono[lead + i];
            same = samples[2 * (start + i)] == want && samples[2 * (start + i) + 1] == want;
        }
        if (same) {
            return at;
        }
    }
    return -1;
}

} // namespace testsupport
