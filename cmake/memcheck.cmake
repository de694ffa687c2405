# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The leak check: `ctest --preset memcheck --test-dir build -T memcheck` (./test.sh runs it after
# the tests) runs the tests labelled valgrind under valgrind's memcheck. A definite leak or any
# memory error makes valgrind exit 1, which fails the test; otherwise the program's own status
# counts. What SDL and the dynamic loader keep is theirs. Included before CTest, which writes
# these into the build's CTest configuration.
set(MEMORYCHECK_COMMAND_OPTIONS
    "--tool=memcheck --leak-check=full --errors-for-leak-kinds=definite --error-exitcode=1")
set(MEMORYCHECK_SUPPRESSIONS_FILE "${PROJECT_SOURCE_DIR}/tests/reliability/sdl.supp")
