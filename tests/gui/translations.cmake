# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The languages: which one the desktop's locale picks, and every window in each of them and in a
# made-up longer one.
quabble_add_test(tst_translations
    SOURCES tst_translations.cpp
    LIBRARIES quabble_gui
    LABELS gui)
string(JOIN " " languages ${QUABBLE_LANGUAGES})
target_compile_definitions(tst_translations PRIVATE QUABBLE_LANGUAGES="${languages}"
    QUABBLE_TRANSLATIONS_DIR="${PROJECT_SOURCE_DIR}/translations")
quabble_add_test(tst_windowtexts
    SOURCES tst_windowtexts.cpp pseudotranslator.h pseudotranslator.cpp
    LIBRARIES quabble_gui quabble_testsupport
    LABELS gui)
