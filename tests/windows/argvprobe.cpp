// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the game's main, linked with the game's WinMain: it prints the argument
// vector it is handed, one argument a line in hex, so that a script can compare the bytes.
// QUABBLE_ARGV_PROBE picks the path through the start-up code:
//   (unset or empty) the vector the C runtime built, as WinMain hands it over
//   split            the wide command line split and converted to the ANSI code page
//   bad-code-page    the same with a code page that does not exist: nothing may reach main

#include "winmain.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// main's own result, distinct from the start-up code's -1, so that passing it on is seen.
constexpr int kMainResult = 7;
// Not a code page of any system: WideCharToMultiByte fails on it.
constexpr UINT kMissingCodePage = 54321;

bool g_entered = false;

void Print(const char* how, int argc, char** argv)
{
    std::printf("path %s\nacp %u\nargc %d\n", how, GetACP(), argc);
    for (int i = 1; i < argc; ++i) {
        std::printf("arg");
        for (const char* c = argv[i]; *c != '\0'; ++c) {
            std::printf(" %02x", static_cast<unsigned char>(*c));
        }
        std::printf("\n");
    }
    std::printf("end %s\n", argv[argc] == nullptr ? "null" : "not-null");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    const char* mode = std::getenv("QUABBLE_ARGV_PROBE");
    if (g_entered || mode == nullptr || *mode == '\0') {
        Print(g_entered ? "split" : "runtime", argc, argv);
        return kMainResult;
    }
    g_entered = true;
    if (std::strcmp(mode, "split") == 0) {
        return tamo::qbbl::CallMainWithCommandLine(GetCommandLineW(), CP_ACP);
    }
    if (std::strcmp(mode, "bad-code-page") == 0) {
        return tamo::qbbl::CallMainWithCommandLine(GetCommandLineW(), kMissingCodePage);
    }
    std::printf("unknown QUABBLE_ARGV_PROBE mode %s\n", mode);
    return 2;
}
