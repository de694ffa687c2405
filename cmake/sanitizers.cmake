# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The sanitized builds: every test under AddressSanitizer and UndefinedBehaviorSanitizer
# (./test.sh --sanitize, the "sanitize" preset), and the fuzz target (scripts/fuzz.sh, the
# "fuzz" preset), with one set of flags. How the sanitized programs behave at run time is in
# the environment of the "sanitizers" test preset in CMakePresets.json.
option(QUABBLE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(QUABBLE_SANITIZE)
    # Every error halts the program, float-to-integer overflow included, with whole stacks.
    set(sanitizer_flags
        -fsanitize=address,undefined,float-cast-overflow
        -fno-sanitize-recover=all
        -fno-omit-frame-pointer)
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})
endif()

if(QUABBLE_FUZZ)
    # libFuzzer's coverage in all the code the fuzz target runs; its main only in the target.
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
