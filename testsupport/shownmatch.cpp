// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport/shownmatch.h"

#include "game.h"
#include "playdevices.h"

namespace testsupport {

using tamo::qbbl::QtMainDialog;

ShownMatch::ShownMatch(const tamo::qbbl::Game& game, const tamo::qbbl::KeyBindings& keys,
                       tamo::qbbl::MatchRule rule)
    : m_window(new QtMainDialog(game, &m_host, {}, keys, rule, {"Ann", "Bob"}))
{
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    m_host.show();
    m_host.ShowChildInPlace(m_window);
}

ShownMatch::ShownMatch(const tamo::qbbl::Game& game, tamo::qbbl::PlayDevices& devices, bool sound,
                       tamo::qbbl::MatchRule rule)
    : m_window(new QtMainDialog(game, &m_host, {}, tamo::qbbl::KeyBindings(), rule, {"Ann", "Bob"}))
{
    m_window->setAttribute(Qt::WA_DeleteOnClose);
    // Before it shows, as the menu does: its countdown gives the sound a second to open.
    m_window->UseDevices(&devices, sound);
    m_host.show();
    m_host.ShowChildInPlace(m_window);
}

ShownMatch::~ShownMatch()
{
    if (m_window != nullptr) {
        m_window->close();
    }
}

} // namespace testsupport
