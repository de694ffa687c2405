// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Driving a game window without the clock: its countdown ended through its own slot, and
// frames played one at a time through the slot its frame timer calls. Both slots are private;
// the meta-object system reaches them by name.

class QObject;
class QTimer;

namespace testsupport {

// The window's frame timer once it runs (the 20 ms one, started when the countdown ends), or
// null.
[[nodiscard]] QTimer* FindFrameTimer(const QObject& window);

// Ends the countdown now, as its timeout would: the countdown stops and the frame timer
// starts. False if the window has no such slot.
bool EndCountdown(QObject& window);

// Plays the given number of frames now, each a tick of the match and a repaint, as the frame
// timer would. False if the window has no such slot.
bool PlayFrames(QObject& window, int frames);

} // namespace testsupport
