// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "control.h"
#include "source.h"

namespace tamo::qbbl {

// What a person did to a match between two frames: a control went down or up on a source,
// or every person let go at once (the window lost the keyboard; control and source unused).
// These and the match's set-up are all a match takes from outside: the repeats and the
// computers' presses follow from them.
struct InputEvent
{
    enum class Kind
    {
        press,
        release,
        release_people
    };

    Kind kind = Kind::press;
    Control control;
    Source source = Source::keyboard;

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

} // namespace tamo::qbbl
