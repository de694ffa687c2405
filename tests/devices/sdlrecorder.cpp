// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sdlrecorder.h"

#include "sdlapi.h"

#include <map>
#include <mutex>
#include <set>
#include <sstream>

using tamo::qbbl::SdlApi;

namespace testsupport {

namespace {

std::mutex g_mutex;
std::vector<SdlCall> g_calls;
// The table the notes pass the calls on to.
const SdlApi* g_real = nullptr;

void Note(const char* function, Uint32 parts = 0)
{
    const std::lock_guard lock(g_mutex);
    g_calls.push_back({function, std::this_thread::get_id(), parts});
}

// One stand-in per function of the table, made from the table's member: notes the call and
// passes it on.
template <auto Member, typename Function> struct Noted;

// Splitting the pointer type into result and arguments gives Call the very signature of the member
// it replaces. Member is a parameter too, so that two functions of the same signature still get
// separate names.
template <auto Member, typename Result, typename... Args> struct Noted<Member, Result (*)(Args...)>
{
    static inline const char* name = "";

    static Result Call(Args... args)
    {
        Note(name);
        return (g_real->*Member)(args...);
    }
};

int InitSubSystem(Uint32 parts)
{
    // Called before it is noted, unlike the others, because the parts to note depend on the
    // result.
    const int result = g_real->SDL_InitSubSystem(parts);
    // A start that failed started nothing, and is not stopped.
    Note("SDL_InitSubSystem", result == 0 ? parts : 0);
    return result;
}

void QuitSubSystem(Uint32 parts)
{
    Note("SDL_QuitSubSystem", parts);
    g_real->SDL_QuitSubSystem(parts);
}

} // namespace

const SdlApi* RecordingSdl()
{
    // The initialiser runs once, even if several threads ask at the same time. A null result is
    // kept as well, so later calls do not try again.
    static const SdlApi* const table = []() -> const SdlApi* {
        g_real = tamo::qbbl::Sdl();
        if (g_real == nullptr) {
            return nullptr;
        }
        static SdlApi noted;
#define QUABBLE_SDL_NOTED(function)                                                                \
    Noted<&SdlApi::function, decltype(SdlApi::function)>::name = #function;                        \
    noted.function = &Noted<&SdlApi::function, decltype(SdlApi::function)>::Call;
        QUABBLE_SDL_FUNCTIONS(QUABBLE_SDL_NOTED)
        QUABBLE_MIXER_FUNCTIONS(QUABBLE_SDL_NOTED)
#undef QUABBLE_SDL_NOTED
        noted.SDL_InitSubSystem = &InitSubSystem;
        noted.SDL_QuitSubSystem = &QuitSubSystem;
        return &noted;
    }();
    return table;
}

std::vector<SdlCall> RecordedSdlCalls()
{
    // The list is copied under the lock, so the caller can go through it while further calls are
    // noted.
    const std::lock_guard lock(g_mutex);
    return g_calls;
}

void ForgetSdlCalls()
{
    const std::lock_guard lock(g_mutex);
    g_calls.clear();
}

std::string SdlOwnershipFault(std::thread::id asking)
{
    std::ostringstream fault;
    std::set<std::thread::id> threads;
    std::map<Uint32, int> started;
    bool asked = false;
    for (const SdlCall& call : RecordedSdlCalls()) {
        if (call.thread == asking && !asked) {
            fault << call.function << " (and maybe more) on the thread that drives the devices; ";
            asked = true;
        }
        threads.insert(call.thread);
        // Starts and stops are paired by the whole mask: 0x30 started once and stopped once gives
        // 0, but stopping it as 0x10 and 0x20 would leave one start and two stops unmatched.
        if (call.function == "SDL_InitSubSystem" && call.parts != 0) {
            ++started[call.parts];
        } else if (call.function == "SDL_QuitSubSystem") {
            --started[call.parts];
        }
    }
    if (threads.size() > 1) {
        fault << "SDL called on " << threads.size() << " threads; ";
    }
    // A negative count means more stops than starts. The stream goes back to decimal after the
    // mask, as std::hex would otherwise stay on for the count.
    for (const auto& [parts, count] : started) {
        if (count != 0) {
            fault << "SDL's parts 0x" << std::hex << parts << std::dec << " started " << count
                  << " times more than stopped; ";
        }
    }
    return fault.str();
}

} // namespace testsupport
