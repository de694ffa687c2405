// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include "appinfo.h"
#include "choicesfile.h"
#include "commandline.h"
#include "qtmenudialog.h"
#include "stylesheet.h"
#include "translations.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace tamo::qbbl {

namespace {

// The name the program goes by in its messages and its configuration place, whatever its file
// is called.
constexpr char program_name[] = "quabble";

void Print(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty()) {
        std::fputs(text.toLocal8Bit().constData(), stream);
        std::fflush(stream);
    }
}

// One line on standard error, in the program's name.
void Complain(const QString& line)
{
    Print(stderr,
          QCoreApplication::applicationName() + QStringLiteral(": ") + line + QLatin1Char('\n'));
}

void NameTheProgram()
{
    QCoreApplication::setApplicationName(QString::fromLatin1(program_name));
    QCoreApplication::setApplicationVersion(QString::fromLatin1(quabble_version));
}

// Whether the command line asks for the help or the version.
bool AsksForWords(int argc, char** argv)
{
    static constexpr const char* words[] = {"-h", "--help", "-v", "--version"};
    return std::any_of(argv + 1, argv + argc, [](const char* argument) {
        return std::any_of(std::begin(words), std::end(words), [argument](const char* word) {
            return std::strcmp(argument, word) == 0;
        });
    });
}

// Answers --help and --version without a display, as a terminal over ssh has none: a
// QApplication would end the program for want of one before the command line is read. Anything
// else, an error among it, is answered once Qt has taken its own options out.
std::optional<int> AnswerWithoutDisplay(int& argc, char** argv)
{
    if (!AsksForWords(argc, argv)) {
        return std::nullopt;
    }
    const QCoreApplication core(argc, argv);
    NameTheProgram();
    const Translations translations(QLocale::system());
    const CommandLineAnswer command_line =
        CommandLine::Read(QCoreApplication::arguments(), QCoreApplication::applicationName(),
                          QCoreApplication::applicationVersion());
    if (command_line.exit_status != CommandLine::success_status) {
        return std::nullopt;
    }
    Print(stdout, command_line.output);
    return command_line.exit_status;
}

} // namespace

int RunQuabble(int& argc, char** argv)
{
    if (const std::optional<int> status = AnswerWithoutDisplay(argc, argv)) {
        return *status;
    }
    QApplication application(argc, argv);
    NameTheProgram();
    // The desktop's language, before any text is made: the forms translate as they are set up.
    const Translations translations(QLocale::system());
    // Qt's own options (-platform, -style, ...) are gone from arguments() by now.
    const CommandLineAnswer command_line =
        CommandLine::Read(QCoreApplication::arguments(), QCoreApplication::applicationName(),
                          QCoreApplication::applicationVersion());
    Print(stdout, command_line.output);
    Print(stderr, command_line.error);
    if (command_line.exit_status) {
        return *command_line.exit_status;
    }
    const ChoicesFile choices_file(ChoicesFile::StandardPath());
    KeptChoices choices;
    if (command_line.request.reset) {
        if (const QString failure = choices_file.Forget(); !failure.isEmpty()) {
            Complain(failure);
        }
    } else {
        const ChoicesFile::Reading reading = choices_file.Read();
        for (const QString& complaint : reading.complaints) {
            Complain(complaint);
        }
        choices = reading.choices;
    }
    // The desktop matches the windows to the installed desktop entry by this name: on Wayland
    // it is the windows' app id, which picks the icon and the name the desktop shows for them.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktop_file_name));
    application.setStyleSheet(QString::fromLatin1(style_sheet));

    // Declared after the application so that it goes first, and the dialogs it owns with it.
    QtMenuDialog menu;
    menu.setChoices(choices);
    menu.keepChoicesWith([&choices_file](const KeptChoices& kept) {
        if (const QString failure = choices_file.Write(kept); !failure.isEmpty()) {
            Complain(QCoreApplication::translate("RunQuabble", "the choices are not kept: %1")
                         .arg(failure));
        }
    });
    menu.show();
    if (!command_line.request.replay.isEmpty()) {
        menu.OpenReplay(command_line.request.replay);
    }
    // Ends when the last visible window closes, which in practice is the menu.
    return QApplication::exec();
}

} // namespace tamo::qbbl
