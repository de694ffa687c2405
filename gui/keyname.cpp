// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keyname.h"

#include <QKeyCombination>
#include <QKeySequence>

namespace tamo::qbbl {

namespace {

// The key a sequence of exactly one known key without modifiers holds, else 0. A name the
// toolkit does not know reads as Qt::Key_unknown.
int SingleKey(const QKeySequence& sequence)
{
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier ||
        sequence[0].key() == Qt::Key_unknown) {
        return 0;
    }
    return int(sequence[0].key());
}

} // namespace

bool IsPlayerKey(int key)
{
    return key > 0 && key < Qt::Key_unknown && key != Qt::Key_Escape &&
           (key & int(Qt::KeyboardModifierMask)) == 0;
}

QString NameOfKey(int key)
{
    const QString name = QKeySequence(key).toString(QKeySequence::PortableText);
    if (!name.isEmpty() &&
        SingleKey(QKeySequence::fromString(name, QKeySequence::PortableText)) == key) {
        return name;
    }
    return QString::number(key);
}

std::optional<int> KeyOfName(const QString& name)
{
    // Names first: "1" is the key 1, not the key code 1. No key's name is a number of two
    // digits or more, and no player's key has a code below 10.
    int key = SingleKey(QKeySequence::fromString(name, QKeySequence::PortableText));
    if (key == 0) {
        bool number = false;
        key = name.toInt(&number);
        if (!number) {
            return std::nullopt;
        }
    }
    if (!IsPlayerKey(key)) {
        return std::nullopt;
    }
    return key;
}

} // namespace tamo::qbbl
