// The entry point of the Windows build, a graphical program without a console: it hands main
// an argument vector, from the C runtime when it has one, else from the wide command line.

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

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
#if defined(_MSC_VER) || defined(__MINGW32__)
    if (__argv != nullptr) {
        return CallMain(__argc, __argv);
    }
#endif

    int argc = 0;
    LPWSTR* wide_argv = CommandLineToArgvW(GetCommandLineW(), &argc);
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
        const int size =
            WideCharToMultiByte(CP_ACP, 0, wide_argv[i], -1, nullptr, 0, nullptr, nullptr);
        argv[i] = static_cast<char*>(std::malloc(static_cast<std::size_t>(size)));
        if (argv[i] != nullptr) {
            WideCharToMultiByte(CP_ACP, 0, wide_argv[i], -1, argv[i], size, nullptr, nullptr);
        }
    }
    argv[argc] = nullptr;
    LocalFree(wide_argv);

    const int result = CallMain(argc, argv);

    for (int i = 0; i < argc && argv[i] != nullptr; ++i) {
        std::free(argv[i]);
    }
    std::free(argv);
    return result;
}
