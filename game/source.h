// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// Who holds a control. A control stays held while any of its sources holds it, so that a key
// and a pad button on the same control act as one; letting go of one source keeps the others.
enum class Source
{
    keyboard,
    pad,
    computer, // the match's own, for the players the computer steers
};

} // namespace tamo::qbbl
