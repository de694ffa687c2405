// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "frameinput.h"

#include "control.h"
#include "match.h"
#include "source.h"

namespace tamo::qbbl::net {

void ApplyInput(Match& match, std::size_t player, FrameInput previous, FrameInput input)
{
    // Both sides' players are held through the keyboard source: the match cannot tell a
    // person's pad from their keys, and the two machines must give it the same.
    for (const Action action : all_actions) {
        const Control control{player, action};
        const bool was_held = (previous & HeldBit(action)) != 0;
        const bool held = (input & HeldBit(action)) != 0;
        const bool pressed = (input & PressedBit(action)) != 0 || (held && !was_held);
        if (pressed) {
            if (was_held) {
                match.Release(control, Source::keyboard);
            }
            match.Press(control, Source::keyboard);
        }
        if (!held && (was_held || pressed)) {
            match.Release(control, Source::keyboard);
        }
    }
}

} // namespace tamo::qbbl::net
