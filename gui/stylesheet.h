// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tamo::qbbl {

// Gives every dialog its diagonal red-to-blue background. The game window paints over it.
inline constexpr char style_sheet[] =
    "QDialog {   background-color: qlineargradient(    x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 "
    "#FF9090, stop: 1 #9090FF  );}";

} // namespace tamo::qbbl
