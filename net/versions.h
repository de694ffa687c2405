// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "modelversion.h"

#include <cstdint>

namespace tamo::qbbl::net {

// The packets' meaning; two games that speak different ones refuse each other. Two games whose
// model_version differs play the same inputs differently, and refuse each other too.
inline constexpr std::uint16_t protocol_version = 2;

} // namespace tamo::qbbl::net
