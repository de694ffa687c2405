#!/bin/sh
# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Runs a program under valgrind's memcheck and fails on a definite leak or any memory error.
# Exits 77 (reported by CTest as skipped) when valgrind is not installed.
if ! command -v valgrind >/dev/null 2>&1; then
    echo "valgrind is not installed"
    exit 77
fi
exec valgrind --tool=memcheck --leak-check=full --errors-for-leak-kinds=definite \
    --suppressions="$(dirname "$0")/sdl.supp" \
    --error-exitcode=1 "$@"
