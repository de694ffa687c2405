# SPDX-FileCopyrightText: 2015-2026 The Quabble developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The set-up dialogs: arena, players, controls and the press-key dialog.
quabble_add_test(tst_arenadialog
    SOURCES tst_arenadialog.cpp
    LIBRARIES quabble_gui
    LABELS gui)
# Two screens of different sizes, so that "Full screen" can be seen to follow the dialog's own
# screen; the first one is the platform's usual 800 x 800.
set_tests_properties(tst_arenadialog PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_LIST_DIR}/twoscreens.json")
quabble_add_test(tst_playersdialog
    SOURCES tst_playersdialog.cpp
    LIBRARIES quabble_gui quabble_testsupport
    LABELS gui)
quabble_add_test(tst_controlsdialog
    SOURCES tst_controlsdialog.cpp
    LIBRARIES quabble_gui
    LABELS gui)
quabble_add_test(tst_presskeydialog
    SOURCES tst_presskeydialog.cpp
    LIBRARIES quabble_gui
    LABELS gui)
