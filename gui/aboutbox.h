// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

class QMessageBox;
class QWidget;

namespace tamo::qbbl {

// The version set in CMake's project(); the newest history entry must name the same one.
[[nodiscard]] std::string GetVersion();

// Oldest first, one line per release: "YYYY-MM-DD: version X.Y: what changed". The last line
// is the current version.
[[nodiscard]] std::vector<std::string> GetVersionHistory();

// Opens the about box window-modally over the parent and returns at once. The box deletes
// itself when it closes.
QMessageBox* OpenAboutBox(QWidget* parent);

} // namespace tamo::qbbl
