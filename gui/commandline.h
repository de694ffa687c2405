// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace tamo::qbbl {

// What the command line asks of a program that goes on to open its menu.
struct StartRequest
{
    bool reset = false; // start from the defaults and forget the kept choices
    QString replay;     // a replay file to play at once; empty: none
};

// The command line read: either the program starts with `request`, or it ends at once with
// `exit_status`, having printed `output` (standard output) and `error` (standard error).
struct CommandLineAnswer
{
    StartRequest request;
    std::optional<int> exit_status;
    QString output;
    QString error;
};

// The program's options, all in one place: ReadCommandLine declares them and reads them into a
// StartRequest. An option added here shows in --help by itself.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    // The status of a command line the program does not understand, as getopt programs use.
    static constexpr int usage_error_status = 2;
    static constexpr int success_status = 0;

    // `arguments` as QCoreApplication::arguments() gives them: the program first, Qt's own
    // options already taken out. `program` names the program in the messages.
    [[nodiscard]] static CommandLineAnswer Read(const QStringList& arguments,
                                                const QString& program, const QString& version);
};

} // namespace tamo::qbbl
