// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's own SDL, with every call it makes noted: which function, on which thread, and
// for the calls that start and stop SDL's parts, which parts. Handed to the devices in place
// of Sdl(), it shows whether one thread owns SDL, as it must: SDL counts its started parts in
// plain statics, unguarded.

#include <SDL.h>
#include <string>
#include <thread>
#include <vector>

namespace tamo::qbbl {
struct SdlApi;
}

namespace testsupport {

struct SdlCall
{
    std::string function;
    std::thread::id thread;
    // For SDL_InitSubSystem that succeeded and for SDL_QuitSubSystem: the parts; else 0.
    Uint32 parts = 0;
};

// A loader for the devices: the game's SDL table, with each function noted as it is called.
// Null when SDL cannot be had.
[[nodiscard]] const tamo::qbbl::SdlApi* RecordingSdl();

// The calls noted since the last ForgetSdlCalls, in order.
[[nodiscard]] std::vector<SdlCall> RecordedSdlCalls();
void ForgetSdlCalls();

// What is wrong with the calls noted, in words, or nothing: a call made on the thread ASKING
// (the one that drives the devices), calls on more than one thread, a part started and not
// stopped or stopped and not started.
[[nodiscard]] std::string SdlOwnershipFault(std::thread::id asking);

} // namespace testsupport
