// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTest>

// QCOMPARE on doubles forgives the last digits; positions and bearings here must match to
// the last bit, so compare with == and print all 17 digits on failure.
#define QCOMPARE_EXACT(actual, expected)                                                           \
    do {                                                                                           \
        const double actual_value_ = (actual);                                                     \
        const double expected_value_ = (expected);                                                 \
        QVERIFY2(actual_value_ == expected_value_,                                                 \
                 qPrintable(QStringLiteral("%1 is %2, expected %3")                                \
                                .arg(QStringLiteral(#actual))                                      \
                                .arg(actual_value_, 0, 'g', 17)                                    \
                                .arg(expected_value_, 0, 'g', 17)));                               \
    } while (false)

// For physics results, which rounding may change in the last digits.
#define QCOMPARE_NEAR(actual, expected, tolerance)                                                 \
    do {                                                                                           \
        const double actual_value_ = (actual);                                                     \
        const double expected_value_ = (expected);                                                 \
        QVERIFY2(qAbs(actual_value_ - expected_value_) <= (tolerance),                             \
                 qPrintable(QStringLiteral("%1 is %2, expected %3")                                \
                                .arg(QStringLiteral(#actual))                                      \
                                .arg(actual_value_, 0, 'g', 17)                                    \
                                .arg(expected_value_, 0, 'g', 17)));                               \
    } while (false)
