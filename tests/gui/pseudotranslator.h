// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

// A made-up language that shows where the windows would fail a real one: every translated text
// comes back in brackets, with accented letters and 40 % longer, its placeholders (%1), its
// mnemonics (&S), its entities (&amp;) and its rich-text tags kept as they were. A text that
// shows up without the brackets never went through the translation.
[[nodiscard]] QString PseudoTranslate(const QString& text);

// The same for every text of every context, Qt's own included.
class PseudoTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    [[nodiscard]] QString translate(const char* context, const char* source_text,
                                    const char* disambiguation = nullptr,
                                    int n = -1) const override;
    [[nodiscard]] bool isEmpty() const override { return false; }
};
