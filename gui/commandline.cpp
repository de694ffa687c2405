// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "commandline.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace tamo::qbbl {

// Turns the arguments into an answer without printing or exiting itself: either an exit status
// with its text, or a request for the run. The first check that applies returns, in the order
// parse error, stray argument, help, version. So --help with --version gives the help, and --help
// with a stray word is still an error.
CommandLineAnswer CommandLine::Read(const QStringList& arguments, const QString& program,
                                    const QString& version)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        tr("A soccer/billiards game for two players at one keyboard or with game pads."));
    // Built by hand rather than with addHelpOption and addVersionOption: those answer through
    // process(), which ends the process from inside the parser and with status 1 on an error.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Show this help and exit."));
    const QCommandLineOption version_option({QStringLiteral("v"), QStringLiteral("version")},
                                            tr("Show the version and exit."));
    const QCommandLineOption reset(QStringLiteral("reset"),
                                   tr("Start from the default choices and forget the kept ones."));
    const QCommandLineOption replay(QStringLiteral("replay"), tr("Play the replay in FILE."),
                                    tr("FILE"));
    parser.addOptions({help, version_option, reset, replay});

    CommandLineAnswer answer;
    const QString try_help =
        tr("Try '%1 --help' for the options.").arg(program) + QLatin1Char('\n');
    // The parser takes the first entry as the program's name and skips it, so the list must start
    // with one. An unknown option fails here, as does --replay at the end with no file after it.
    if (!parser.parse(arguments)) {
        answer.exit_status = usage_error_status;
        answer.error =
            program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + try_help;
        return answer;
    }
    // A file after --replay is that option's value and not positional; the same name on its own
    // ends here, and only the first such argument is named.
    if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
        answer.exit_status = usage_error_status;
        answer.error = program + QStringLiteral(": ") +
                       tr("Unexpected argument '%1'.").arg(extra.first()) + QLatin1Char('\n') +
                       try_help;
        return answer;
    }
    if (parser.isSet(help)) {
        answer.exit_status = success_status;
        answer.output = parser.helpText();
        return answer;
    }
    if (parser.isSet(version_option)) {
        answer.exit_status = success_status;
        answer.output = program + QLatin1Char(' ') + version + QLatin1Char('\n');
        return answer;
    }
    answer.request.reset = parser.isSet(reset);
    // Empty when --replay is absent; when it is repeated the last one counts, so --replay a
    // --replay b gives b. It may come together with reset.
    answer.request.replay = parser.value(replay);
    return answer;
}

} // namespace tamo::qbbl
