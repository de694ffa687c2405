// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pseudotranslator.h"

#include <QRegularExpression>

namespace {

// What a longer language adds, as a share of the letters shown.
constexpr int growth_percent = 40;
constexpr int percent = 100;

// Each plain letter and its accented stand-in, of about the same width.
const QString plain = QStringLiteral("aeioucnyszAEIOUCNYSZ");
const QString accented = QStringLiteral("áéîõüçñýšžÁÉÎÕÜÇÑÝŠŽ");
// Letters that pad the text out.
const QString padding = QStringLiteral("àèìòùñ");

// The pieces of a text that must come through unchanged: tags, entities, placeholders
// (%1, %L1, %n) and mnemonics with their letter (&S; "&&" is a plain ampersand).
const QRegularExpression
    kept(QStringLiteral("<[^>]*>|&[A-Za-z]+;|&#[0-9]+;|%L?[0-9]+|%n|&&|&[^&\\s]"));

} // namespace

QString PseudoTranslate(const QString& text)
{
    if (text.isEmpty()) {
        return text;
    }
    QString result = QStringLiteral("[");
    qsizetype shown = 0;
    qsizetype at = 0;
    auto accent = [&](qsizetype end) {
        for (; at < end; ++at) {
            const QChar c = text.at(at);
            const qsizetype index = plain.indexOf(c);
            result += index < 0 ? c : accented.at(index);
            ++shown;
        }
    };
    for (QRegularExpressionMatchIterator it = kept.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        accent(match.capturedStart());
        result += match.captured();
        at = match.capturedEnd();
    }
    accent(text.size());
    const qsizetype extra = (shown * growth_percent + percent - 1) / percent;
    for (qsizetype i = 0; i < extra; ++i) {
        result += padding.at(i % padding.size());
    }
    return result + QLatin1Char(']');
}

QString PseudoTranslator::translate(const char* /*context*/, const char* source_text,
                                    const char* /*disambiguation*/, int /*n*/) const
{
    return PseudoTranslate(QString::fromUtf8(source_text));
}
