// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tamo::qbbl {

// The values of an INI file as QSettings writes it, read as text and nothing else. QSettings'
// own reading turns a value such as "@Variant(...)" into an object of whatever type its bytes
// name (a pixmap, an image, ...) for every key of a group it touches: for a file anyone may
// edit, that is too much.
class IniReader
{
public:
    struct Value
    {
        QStringList parts; // more than one where commas outside quotes split the value
        bool text = true;  // false for a value QSettings reads as another type ("@...")
    };

    explicit IniReader(const QByteArray& bytes);

    // Keys as QSettings names them, "group/key"; the keys of [General] without a group.
    [[nodiscard]] const QMap<QString, Value>& Values() const { return m_values; }
    // Lines that are neither blank, a comment, a [group] nor key=value.
    [[nodiscard]] int DamagedLines() const { return m_damaged_lines; }

private:
    QMap<QString, Value> m_values;
    int m_damaged_lines = 0;
};

} // namespace tamo::qbbl
