// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A game window as the menu shows it: a child of another dialog, shown in that dialog's place
// and deleted when it closes. Closed again when the fixture goes, if it is still open.

#include "keybindings.h"
#include "matchrule.h"
#include "qthideandshowdialog.h"
#include "qtmaindialog.h"

#include <QPointer>

namespace tamo::qbbl {
class Game;
class PlayDevices;
} // namespace tamo::qbbl

namespace testsupport {

struct ShownMatch
{
    // The match of Ann (red) and Bob (blue) with the players' KEYS, W and D, Up and Right
    // unless given, ending by RULE.
    explicit ShownMatch(const tamo::qbbl::Game& game,
                        const tamo::qbbl::KeyBindings& keys = tamo::qbbl::KeyBindings(),
                        tamo::qbbl::MatchRule rule = tamo::qbbl::MatchRule());
    // The match with the pads of DEVICES, and their sound if SOUND.
    ShownMatch(const tamo::qbbl::Game& game, tamo::qbbl::PlayDevices& devices, bool sound,
               tamo::qbbl::MatchRule rule = tamo::qbbl::MatchRule());
    ~ShownMatch();
    ShownMatch(const ShownMatch&) = delete;
    ShownMatch& operator=(const ShownMatch&) = delete;

    tamo::QtHideAndShowDialog m_host;
    QPointer<tamo::qbbl::QtMainDialog> m_window;
};

} // namespace testsupport
