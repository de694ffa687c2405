// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tamo::qbbl {

void ShowSharpPicture(QLabel& label, const QString& path)
{
    const qreal ratio = label.devicePixelRatio();
    if (ratio <= 1.0) {
        return;
    }
    // A plain pixmap load never looks for "@2x"; an icon does, and scales its best match to
    // the ratio asked for.
    const QSize size = QImageReader(path).size();
    label.setPixmap(QIcon(path).pixmap(size, ratio));
}

} // namespace tamo::qbbl
