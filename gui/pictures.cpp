// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pictures.h"

#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QString>

namespace tamo::qbbl {

namespace {

// The picture's 2x drawing at the ratio, or a null image when there is none.
QImage SharpImage(const QString& path, qreal ratio)
{
    // An image loaded from a "@2x" file has a device pixel ratio of 2: it shows at the size of
    // the 1x picture.
    QString sharp_path = path;
    sharp_path.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    QImage sharp(sharp_path);
    if (!sharp.isNull() && ratio != sharp.devicePixelRatio()) {
        const QSizeF size = sharp.deviceIndependentSize() * ratio;
        sharp = sharp.scaled(qRound(size.width()), qRound(size.height()), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        sharp.setDevicePixelRatio(ratio);
    }
    return sharp;
}

} // namespace

void ShowSharpPicture(QLabel& label, const QString& path)
{
    const qreal ratio = label.devicePixelRatio();
    if (ratio > 1.0) {
        if (const QImage sharp = SharpImage(path, ratio); !sharp.isNull()) {
            label.setPixmap(QPixmap::fromImage(sharp));
            return;
        }
    }
    label.setPixmap(QPixmap(path));
}

QIcon SharpIcon(const QString& path, qreal ratio)
{
    QIcon icon(path);
    if (ratio > 1.0) {
        if (const QImage sharp = SharpImage(path, ratio); !sharp.isNull()) {
            icon.addPixmap(QPixmap::fromImage(sharp));
        }
    }
    return icon;
}

} // namespace tamo::qbbl
