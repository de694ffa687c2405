// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the kept choices' file: the bytes are the file. Whatever it holds, reading it must give
// choices the dialogs offer (every row's value in its table, four distinct player keys, names no
// longer than kept) and one-line complaints; writing those choices and reading them back must
// give the same choices without a complaint. A broken rule aborts, so libFuzzer keeps the input.

#include "choicesfile.h"
#include "keyname.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>

using namespace tamo::qbbl;

namespace {

[[noreturn]] void Fail(const char* fault)
{
    std::fprintf(stderr, "broken rule: %s\n", fault);
    std::abort();
}

template <typename Value, std::size_t n>
bool Offered(const Choice<Value> (&choices)[n], Value value)
{
    return ChoiceOf(choices, value) != nullptr;
}

void CheckSound(const KeptChoices& choices)
{
    const ArenaChoices& arena = choices.arena;
    if (!Offered(screen_size_choices, arena.screen_size) || !Offered(ball_choices, arena.balls) ||
        !Offered(obstacle_choices, arena.obstacles) ||
        !Offered(formation_choices, arena.formation) ||
        !Offered(friction_choices, arena.friction) || !Offered(sound_choices, arena.sound) ||
        !Offered(match_length_choices, arena.match_length)) {
        Fail("an arena row holds a value it does not offer");
    }
    const Controls& controls = choices.controls;
    if (choices.players.size() != kept_player_count || controls.names.size() != kept_player_count ||
        controls.keys_accel.size() != kept_player_count ||
        controls.keys_turn.size() != kept_player_count) {
        Fail("not one entry a player");
    }
    std::set<int> keys;
    for (std::size_t i = 0; i != kept_player_count; ++i) {
        for (const int key : {controls.keys_accel[i], controls.keys_turn[i]}) {
            if (!IsPlayerKey(key) || !keys.insert(key).second) {
                Fail("a key no player may have, or a key two controls share");
            }
        }
        if (QString::fromStdString(controls.names[i]).size() > ChoicesFile::longest_name) {
            Fail("a name longer than kept");
        }
        const Level level = choices.players[i].level;
        if (level != Level::easy && level != Level::normal && level != Level::hard) {
            Fail("a level that does not exist");
        }
    }
}

// Removed when the fuzzer exits.
std::unique_ptr<QTemporaryDir> g_folder;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A write syncs the file to the disk three times over (QSettings' scratch file, its lock and
    // the file itself), which on a disk holds the fuzzer to a few inputs a second; in memory,
    // where there is one, syncing costs nothing.
    const QString in_memory = QStringLiteral("/dev/shm");
    g_folder =
        QDir(in_memory).exists()
            ? std::make_unique<QTemporaryDir>(in_memory + QStringLiteral("/quabble-fuzz-XXXXXX"))
            : std::make_unique<QTemporaryDir>();
    if (!g_folder->isValid()) {
        Fail("no scratch folder");
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = QDir(g_folder->path()).filePath(QStringLiteral("quabble.ini"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size)) {
            Fail("cannot write the input");
        }
    }
    const ChoicesFile choices_file(path);
    const ChoicesFile::Reading reading = choices_file.Read();
    CheckSound(reading.choices);
    for (const QString& complaint : reading.complaints) {
        if (complaint.contains(QLatin1Char('\n')) || !complaint.startsWith(path)) {
            Fail("a complaint that is not one line naming the file");
        }
    }

    if (!choices_file.Write(reading.choices).isEmpty()) {
        Fail("the choices read cannot be written");
    }
    const ChoicesFile::Reading again = choices_file.Read();
    if (!again.complaints.isEmpty()) {
        Fail("the file written draws complaints");
    }
    if (!(again.choices == reading.choices)) {
        Fail("the file written gives other choices");
    }
    return 0;
}
