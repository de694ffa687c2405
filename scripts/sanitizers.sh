# shellcheck shell=bash
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# How the sanitized programs behave at run time, for ./test.sh --sanitize and scripts/fuzz.sh
# alike (their flags are in cmake/sanitizers.cmake): halt on the first error, report leaks and
# look harder for misuse of the stack and of strings. Sourced; nothing here runs on its own.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
# What SDL and ALSA keep until exit is theirs; the e2e scripts add their own lists to this one.
export LSAN_OPTIONS="suppressions=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/tests/sdl-lsan.supp"
