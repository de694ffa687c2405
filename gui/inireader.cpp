// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inireader.h"

#include <QByteArrayView>
#include <algorithm>
#include <utility>

namespace tamo::qbbl {

namespace {

// QSettings' group for keys outside any group.
constexpr char general_group[] = "General";
constexpr int hex_base = 16;
constexpr int octal_base = 8;

bool IsSpace(char c)
{
    return c == ' ' || c == '\t';
}

// The character a backslash and `e` stand for, as in C.
char Unescaped(char e)
{
    static constexpr std::pair<char, char> named[] = {
        {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'v', '\v'}};
    for (const auto& [name, value] : named) {
        if (e == name) {
            return value;
        }
    }
    return e;
}

int DigitValue(char c, int base)
{
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// One value after the '=', undone as QSettings writes it: quotes, backslash escapes, commas
// between the parts of a list, spaces around a part left out unless quoted, and "@@" for a text
// that starts with "@".
IniReader::Value Unescape(QByteArrayView raw)
{
    // A code point given by an escape; one past Unicode's last stands for any larger number, so
    // that no count of digits overflows.
    constexpr char32_t past_unicode = 0x110000;
    QStringList parts;
    QString part;
    QByteArray pending; // bytes of UTF-8 not yet added to part
    QByteArray spaces;  // unquoted spaces, which count only between other characters
    bool started = false;
    bool quoted = false;
    const auto flush = [&] {
        part += QString::fromUtf8(pending);
        pending.clear();
    };
    // Called before anything but an unquoted space joins the part.
    const auto take_spaces = [&] {
        if (started) {
            pending += spaces;
        }
        spaces.clear();
        started = true;
    };
    const auto end_part = [&] {
        flush();
        parts << part;
        part.clear();
        spaces.clear();
        started = false;
    };
    qsizetype i = 0;
    while (i < raw.size()) {
        const char c = raw[i++];
        if (!quoted && IsSpace(c)) {
            spaces += c;
        } else if (c == ',' && !quoted) {
            end_part();
        } else if (c == ';' && !quoted) {
            break; // a comment runs to the end of the line
        } else if (c == '"') {
            take_spaces();
            quoted = !quoted;
        } else if (c == '\\' && i < raw.size()) {
            take_spaces();
            const char e = raw[i++];
            const int base =
                e == 'x' ? hex_base : (DigitValue(e, octal_base) >= 0 ? octal_base : 0);
            if (base == 0) {
                pending += Unescaped(e);
                continue;
            }
            if (base == octal_base) {
                --i; // the first digit
            }
            char32_t code = 0;
            for (int digit = 0; i < raw.size() && (digit = DigitValue(raw[i], base)) >= 0; ++i) {
                code = std::min<char32_t>(code * char32_t(base) + char32_t(digit), past_unicode);
            }
            flush();
            part += code < past_unicode ? QString::fromUcs4(&code, 1)
                                        : QString(QChar::ReplacementCharacter);
        } else {
            take_spaces();
            pending += c;
        }
    }
    end_part();

    IniReader::Value value;
    if (parts.size() == 1 && parts[0].startsWith(QLatin1Char('@'))) {
        // QSettings writes a text with control characters as "@String(...)".
        const QLatin1String text_start("@String(");
        if (parts[0].startsWith(QLatin1String("@@"))) {
            parts[0].remove(0, 1);
        } else if (parts[0].startsWith(text_start) && parts[0].endsWith(QLatin1Char(')'))) {
            parts[0] = parts[0].sliced(text_start.size(), parts[0].size() - text_start.size() - 1);
        } else {
            value.text = false;
        }
    }
    value.parts = parts;
    return value;
}

} // namespace

IniReader::IniReader(const QByteArray& bytes)
{
    QString group;
    for (QByteArray line : bytes.split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#')) {
            continue;
        }
        if (trimmed.startsWith('[')) {
            if (!trimmed.endsWith(']')) {
                ++m_damaged_lines;
                continue;
            }
            group = QString::fromUtf8(trimmed.mid(1, trimmed.size() - 2)).trimmed();
            if (group == QLatin1String(general_group)) {
                group.clear();
            }
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QString key = QString::fromUtf8(line.left(std::max<qsizetype>(equals, 0))).trimmed();
        if (key.isEmpty()) {
            ++m_damaged_lines;
            continue;
        }
        m_values.insert(group.isEmpty() ? key : group + QLatin1Char('/') + key,
                        Unescape(QByteArrayView(line).sliced(equals + 1)));
    }
}

} // namespace tamo::qbbl
