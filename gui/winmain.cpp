// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The entry point of the Windows build, a graphical program without a console: it hands main
// an argument vector, from the C runtime when it has one, else from the wide command line.

#include "winmain.h"

// shellapi.h needs the declarations of windows.h before it.
// clang-format off
#include <windows.h>
#include <shellapi.h>
// clang-format on

#include <cstdlib>

int main(int argc, char* argv[]);

namespace {

// ISO C++ forbids calling main, but here main is not the entry point: this file is the start
// of the process and main the program it runs.
int CallMain(int argc, char** argv)
{
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
#endif
    return main(argc, argv);
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
}

// Frees the first count converted arguments and the vector that holds them.
void FreeArguments(char** argv, int count)
{
    for (int i = 0; i < count && argv[i] != nullptr; ++i) {
        std::free(argv[i]);
    }
    std::free(argv);
}

// A copy of wide in code_page, or null when it cannot be converted (the size query and the
// conversion both report failure as 0) or memory runs out.
char* Convert(LPCWSTR wide, UINT code_page)
{
    const int size = WideCharToMultiByte(code_page, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return nullptr;
    }
    auto* narrow = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
    if (narrow == nullptr) {
        return nullptr;
    }
    if (WideCharToMultiByte(code_page, 0, wide, -1, narrow, size, nullptr, nullptr) == 0) {
        std::free(narrow);
        return nullptr;
    }
    return narrow;
}

} // namespace

namespace tamo::qbbl {

int CallMainWithCommandLine(LPCWSTR command_line, UINT code_page)
{
    int argc = 0;
    LPWSTR* wide_argv = CommandLineToArgvW(command_line, &argc);
    if (wide_argv == nullptr) {
        return -1;
    }

    auto** argv =
        static_cast<char**>(std::calloc(static_cast<std::size_t>(argc) + 1, sizeof(char*)));
    if (argv == nullptr) {
        LocalFree(wide_argv);
        return -1;
    }
    for (int i = 0; i < argc; ++i) {
        argv[i] = Convert(wide_argv[i], code_page);
        if (argv[i] == nullptr) {
            // Handing main a vector with holes or garbled arguments would be worse than not
            // starting: this is as fatal as a line that cannot be split.
            FreeArguments(argv, i);
            LocalFree(wide_argv);
            return -1;
        }
    }
    argv[argc] = nullptr;
    LocalFree(wide_argv);

    const int result = CallMain(argc, argv);

    FreeArguments(argv, argc);
    return result;
}

} // namespace tamo::qbbl

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
#if defined(_MSC_VER) || defined(__MINGW32__)
    if (__argv != nullptr) {
        return CallMain(__argc, __argv);
    }
#endif
    return tamo::qbbl::CallMainWithCommandLine(GetCommandLineW(), CP_ACP);
}
