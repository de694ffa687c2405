// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints a text of the game as the game shows it in a language, from the translations built
// into it, so that a walk in that language knows the titles to wait for and the keys to press:
//   uitext LANGUAGE CONTEXT TEXT
// ("uitext de QtQuabbleMenuDialog 'Set &arena'" prints "&Arena einstellen"). Exit status 2 on
// wrong arguments or a language the game does not speak.

#include "translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

namespace {

constexpr int usage_status = 2;

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        std::fputs("usage: uitext LANGUAGE CONTEXT TEXT\n", stderr);
        return usage_status;
    }
    const tamo::qbbl::Translations translations{QLocale(arguments[1])};
    if (translations.Language() != arguments[1]) {
        std::fprintf(stderr, "uitext: the game does not speak '%s'\n", qPrintable(arguments[1]));
        return usage_status;
    }
    const QByteArray context = arguments[2].toUtf8();
    const QByteArray text = arguments[3].toUtf8();
    const QString shown = QCoreApplication::translate(context.constData(), text.constData());
    std::fputs((shown + QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}
