// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

namespace tamo::qbbl {

// Whether a player may have this key code: a single key without modifiers, and not Escape,
// which leaves every window.
[[nodiscard]] bool IsPlayerKey(int key);

// A key as a person reads and writes it ("W", "Up", "PgDown"), or its number where the toolkit
// cannot read its own name back.
[[nodiscard]] QString NameOfKey(int key);

// The player's key that a name (or a number) gives; nothing for any other text.
[[nodiscard]] std::optional<int> KeyOfName(const QString& name);

} // namespace tamo::qbbl
