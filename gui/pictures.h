// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

class QIcon;
class QLabel;
class QString;

namespace tamo::qbbl {

// Gives the label the picture at `path` as sharp as the label's screen can show it: on a
// screen of more than one device pixel per pixel, the picture's 2x drawing (the file of the
// same name with "@2x", scaled smoothly to ratios other than 2); elsewhere the picture as it
// is. Its size in the layout stays the picture's own.
void ShowSharpPicture(QLabel& label, const QString& path);

// The picture at `path` as an icon, as sharp as a screen of `ratio` device pixels per pixel
// can show it, by the same rule.
[[nodiscard]] QIcon SharpIcon(const QString& path, qreal ratio);

} // namespace tamo::qbbl
