// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads what SDL's disk audio driver wrote for the end-to-end walks, with the unit tests'
// reader (testsupport/diskaudio.h): the game runs with SDL_AUDIODRIVER=disk and this finds its
// sounds in the file. Positions are in frames of the game's rate (48000 a second).
//
//   soundreader frames FILE            "FRAMES": how much has been written so far
//   soundreader sound FILE FROM        "FRAME": the first sound at or after frame FROM
//   soundreader effect FILE NAME FROM  "FRAME LENGTH": the first frame at or after FROM where
//                                      the effect NAME (whistle, goal-red, goal-blue, post)
//                                      sounds alone, sample for sample as the game makes it,
//                                      and the frames it lasts from there
//
// Exit status 0 when the answer is there, 1 when it is not (silence, no such effect), 2 on
// wrong arguments.

#include "effects.h"
#include "testsupport/diskaudio.h"

#include <QByteArray>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

using namespace tamo::qbbl;

namespace {

int Usage()
{
    std::fputs("usage: soundreader frames FILE | sound FILE FROM | effect FILE NAME FROM\n",
               stderr);
    return 2;
}

std::optional<Effect> EffectNamed(const char* name)
{
    const struct
    {
        const char* name;
        Effect effect;
    } effects[] = {{"whistle", Effect::start},
                   {"final-whistle", Effect::final},
                   {"goal-red", Effect::goal_red},
                   {"goal-blue", Effect::goal_blue},
                   {"post", Effect::post}};
    for (const auto& known : effects) {
        if (std::strcmp(known.name, name) == 0) {
            return known.effect;
        }
    }
    return std::nullopt;
}

std::optional<qint64> Frame(const char* text)
{
    bool ok = false;
    const qint64 frame = QByteArray(text).toLongLong(&ok);
    return ok && frame >= 0 ? std::optional(frame) : std::nullopt;
}

int Answer(qint64 frame)
{
    if (frame < 0) {
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(frame));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        return Usage();
    }
    const QString file = QString::fromLocal8Bit(argv[2]);
    const char* command = argv[1];
    if (std::strcmp(command, "frames") == 0 && argc == 3) {
        return Answer(testsupport::DiskAudioFrames(file));
    }
    if (std::strcmp(command, "sound") == 0 && argc == 4) {
        const auto from = Frame(argv[3]);
        if (!from) {
            return Usage();
        }
        return Answer(testsupport::FirstSound(testsupport::ReadDiskAudio(file), *from));
    }
    if (std::strcmp(command, "effect") == 0 && argc == 5) {
        const auto effect = EffectNamed(argv[3]);
        const auto from = Frame(argv[4]);
        if (!effect || !from) {
            return Usage();
        }
        const std::vector<std::int16_t> made = SynthesiseEffect(*effect);
        const qint64 at = testsupport::FindAlone(testsupport::ReadDiskAudio(file), made, *from);
        if (at < 0) {
            return 1;
        }
        // Counted from its first sound, as the file shows it.
        const auto lead = std::find_if(made.begin(), made.end(), [](auto s) { return s != 0; });
        std::printf("%lld %lld\n", static_cast<long long>(at),
                    static_cast<long long>(made.end() - lead));
        return 0;
    }
    return Usage();
}
