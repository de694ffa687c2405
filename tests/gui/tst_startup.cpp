// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program as it starts: each case runs this test binary again as a child that goes
// through the real start-up and plays a script of menu clicks and key presses.

#include "choicesfile.h"
#include "startup.h"
#include "testsupport/gamewindow.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

using namespace testsupport;

namespace {

constexpr const char* child_flag = "--startup-script";

// ---- The child: steps separated by commas, each once the events of the one before are
// handled. ----

QStringList g_script;

void Print(const QString& line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

void ClickInVisibleWindow(const char* button_name)
{
    QWidget* window = OnlyVisibleWindow();
    QPushButton* button =
        window != nullptr ? FormButton(*window, QLatin1String(button_name)) : nullptr;
    if (button == nullptr) {
        Print(QStringLiteral("no button %1").arg(QLatin1String(button_name)));
        return;
    }
    button->click();
}

void PressInVisibleWindow(Qt::Key key)
{
    QWidget* window = OnlyVisibleWindow();
    if (window == nullptr) {
        Print(QStringLiteral("no single visible window"));
        return;
    }
    QTest::keyClick(window, key);
}

// The visible window's name; on the menu also whether its pictures loaded, the colours of two
// opposite corners and the desktop entry the program names.
void Report()
{
    QWidget* window = OnlyVisibleWindow();
    if (window == nullptr) {
        Print(QStringLiteral("visible: none or several"));
        return;
    }
    Print(QStringLiteral("visible: ") + window->objectName());
    if (window->objectName() != QLatin1String("QtQuabbleMenuDialog")) {
        return;
    }
    const auto labels = window->findChildren<QLabel*>();
    const bool pictures =
        !window->windowIcon().isNull() &&
        std::count_if(labels.begin(), labels.end(), [window](const QLabel* label) {
            // The set-up dialogs, children of the menu, have labels too.
            return label->window() == window && !label->pixmap().isNull();
        }) == 6;
    Print(QStringLiteral("pictures: ") +
          (pictures ? QStringLiteral("all") : QStringLiteral("missing")));
    Print(QStringLiteral("desktop entry: ") + QGuiApplication::desktopFileName());
    const QImage image = window->grab().toImage();
    const QRgb top_left = image.pixel(1, 1);
    const QRgb bottom_right = image.pixel(image.width() - 2, image.height() - 2);
    Print(QStringLiteral("corners: %1 %2 %3 %4 %5 %6")
              .arg(qRed(top_left))
              .arg(qGreen(top_left))
              .arg(qBlue(top_left))
              .arg(qRed(bottom_right))
              .arg(qGreen(bottom_right))
              .arg(qBlue(bottom_right)));
}

QComboBox* BoxInVisibleWindow(const QString& name)
{
    QWidget* window = OnlyVisibleWindow();
    QComboBox* box = window != nullptr ? window->findChild<QComboBox*>(name) : nullptr;
    if (box == nullptr) {
        Print(QStringLiteral("no list %1").arg(name));
    }
    return box;
}

void PickInVisibleWindow(const QString& name, int index)
{
    if (QComboBox* box = BoxInVisibleWindow(name)) {
        box->setCurrentIndex(index);
    }
}

// The list's name and the text of its item, as "box_nballs: Two".
void ReportBox(const QString& name)
{
    if (const QComboBox* box = BoxInVisibleWindow(name)) {
        Print(name + QStringLiteral(": ") + box->currentText());
    }
}

// Ends the countdown of the game window on screen, through the window's own slot.
void EndCountdownInVisibleWindow()
{
    QWidget* window = OnlyVisibleWindow();
    if (window == nullptr || !EndCountdown(*window)) {
        Print(QStringLiteral("no game window counting down"));
    }
}

// How many threads the process runs now, this one included.
int ThreadCount()
{
    return int(QDir(QStringLiteral("/proc/self/task"))
                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                   .size());
}

void RunNextStep();

// Waits, the events running, until the match is heard: the sound written to the file SDL's
// disk driver was given, from its own thread.
void WaitForSound(int tries_left)
{
    constexpr int try_ms = 20;
    if (QFileInfo(QString::fromLocal8Bit(qgetenv("SDL_DISKAUDIOFILE"))).size() > 0) {
        Print(QStringLiteral("sound playing; other threads: ") +
              (ThreadCount() > 1 ? QStringLiteral("yes") : QStringLiteral("no")));
        QTimer::singleShot(0, &RunNextStep);
    } else if (tries_left == 0) {
        Print(QStringLiteral("no sound"));
        QTimer::singleShot(0, &RunNextStep);
    } else {
        QTimer::singleShot(try_ms, [tries_left] { WaitForSound(tries_left - 1); });
    }
}

void RunNextStep()
{
    if (g_script.isEmpty()) {
        return;
    }
    const QString step = g_script.takeFirst();
    if (step == QLatin1String("quit")) {
        ClickInVisibleWindow("button_quit");
    } else if (step == QLatin1String("arena")) {
        ClickInVisibleWindow("button_set_arena");
    } else if (step == QLatin1String("start")) {
        ClickInVisibleWindow("button_start");
    } else if (step == QLatin1String("esc")) {
        PressInVisibleWindow(Qt::Key_Escape);
    } else if (step == QLatin1String("f2")) {
        PressInVisibleWindow(Qt::Key_F2);
    } else if (step == QLatin1String("go")) {
        EndCountdownInVisibleWindow();
    } else if (step.startsWith(QLatin1String("pick:"))) {
        // pick:BOX:INDEX selects an item of a list in the visible window.
        PickInVisibleWindow(step.section(QLatin1Char(':'), 1, 1),
                            step.section(QLatin1Char(':'), 2, 2).toInt());
    } else if (step.startsWith(QLatin1String("box:"))) {
        ReportBox(step.section(QLatin1Char(':'), 1, 1));
    } else if (step == QLatin1String("report")) {
        Report();
    } else if (step == QLatin1String("sound")) {
        constexpr int tries = 500;
        WaitForSound(tries);
        return;
    } else {
        Print(QStringLiteral("unknown step ") + step);
    }
    QTimer::singleShot(0, &RunNextStep);
}

// Runs when an application object of the start-up is built. The script drives windows: it
// waits for the QApplication, not a QCoreApplication that only answers --help or --version.
void StartScript()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr) {
        QTimer::singleShot(0, &RunNextStep);
    }
}

int RunChild(int argc, char** argv)
{
    g_script = QString::fromLocal8Bit(argv[2]).split(QLatin1Char(','));
    qAddPreRoutine(&StartScript);
    // The program gets its name and the arguments after the script, as if started with them.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 3, argv + argc);
    arguments.push_back(nullptr);
    int count = int(arguments.size()) - 1;
    const int status = tamo::qbbl::RunQuabble(count, arguments.data());
    // Everything the program started has closed in order: the devices' thread joined, and
    // SDL's threads for the sound and the pads gone with the devices. Qt's own pooled threads
    // were told to end, and may take a moment to be gone.
    constexpr int tries = 200;
    constexpr auto try_time = std::chrono::milliseconds(10);
    for (int i = 0; i != tries && ThreadCount() > 1; ++i) {
        std::this_thread::sleep_for(try_time);
    }
    Print(QStringLiteral("after the program: %1 thread(s)").arg(ThreadCount()));
    return status;
}

// ---- The parent. ----

struct ChildResult
{
    bool finished = false;
    QProcess::ExitStatus status = QProcess::CrashExit;
    int code = -1;
    QString output;
    QString error;
};

// The child's configuration place (XDG_CONFIG_HOME) is `config` if given, else a fresh empty
// one: no test reads or changes the choices of the person running it.
// Without `display` the child has the X11 platform and no display to open, as over ssh.
ChildResult RunScript(const QString& script, const QStringList& extra_arguments = {},
                      const QString& working_directory = {}, const QString& config = {},
                      bool display = true)
{
    QProcess child;
    child.setProgram(QCoreApplication::applicationFilePath());
    child.setArguments(QStringList{QLatin1String(child_flag), script} + extra_arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       display ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
    if (!display) {
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    }
    // The sound goes to a file, where the child sees it play.
    const QTemporaryDir sound;
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("disk"));
    environment.insert(QStringLiteral("SDL_DISKAUDIOFILE"),
                       sound.filePath(QStringLiteral("sound.raw")));
    const QTemporaryDir fresh_config;
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       config.isEmpty() ? fresh_config.path() : config);
    child.setProcessEnvironment(environment);
    if (!working_directory.isEmpty()) {
        child.setWorkingDirectory(working_directory);
    }
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start();

    ChildResult result;
    result.finished = child.waitForFinished(30000);
    if (!result.finished) {
        child.kill();
        child.waitForFinished();
        return result;
    }
    result.status = child.exitStatus();
    result.code = child.exitCode();
    result.output = QString::fromLocal8Bit(child.readAllStandardOutput());
    result.error = QString::fromLocal8Bit(child.readAllStandardError());
    return result;
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void exitCodes_data();
    void exitCodes();
    void commandLine_data();
    void commandLine();
    void keptChoices();
    void damagedChoices();
    void menuWithoutImageFiles();
    void desktopEntry();
};

void TestStartup::exitCodes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<QStringList>("reports");

    const QString menu = QStringLiteral("visible: QtQuabbleMenuDialog");
    const QString match = QStringLiteral("visible: QtQuabbleMainDialog");
    // However the program ends, it ends in order, every thread it started gone.
    const QString closed = QStringLiteral("after the program: 1 thread(s)");
    QTest::newRow("Quit") << "quit" << QStringList() << 0 << QStringList{closed};
    QTest::newRow("Escape in the menu") << "esc" << QStringList() << 0 << QStringList{closed};
    QTest::newRow("set-up dialog closed, menu back")
        << "arena,report,esc,report,quit" << QStringList() << 0
        << QStringList{QStringLiteral("visible: QtQuabbleArenaDialog"), menu, closed};
    QTest::newRow("match closed, menu back")
        << "start,report,esc,report,quit" << QStringList() << 0 << QStringList{match, menu, closed};
    // Were F2 to leave the program running, the rest of the script would end it with 0; were it
    // to leave on the spot, nothing would close and the last line would be missing.
    // The menu starts the devices once it is painted, as on a screen.
    QTest::newRow("F2 in a running match, heard")
        << "report,start,go,sound,report,f2,report,esc,quit" << QStringList() << 1
        << QStringList{menu, QStringLiteral("sound playing; other threads: yes"), match, closed};
}

void TestStartup::exitCodes()
{
    QFETCH(QString, script);
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(QStringList, reports);

    const ChildResult result = RunScript(script, arguments);
    QVERIFY2(result.finished, "the program did not end");
    QCOMPARE(result.status, QProcess::NormalExit);
    // What the menu shows and names is another test's business.
    QStringList lines = result.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& line) {
        return line.startsWith(QLatin1String("pictures: ")) ||
               line.startsWith(QLatin1String("corners: ")) ||
               line.startsWith(QLatin1String("desktop entry: "));
    });
    QCOMPARE(lines, reports);
    QCOMPARE(result.code, exit_code);
}

void TestStartup::commandLine_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exit_code");
    QTest::addColumn<bool>("window");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // Whether the kept choices are still there afterwards.
    QTest::addColumn<bool>("kept");
    // Whether the child has a display to open.
    QTest::addColumn<bool>("display");

    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << 0 << false
                            << QStringLiteral("Usage:") << QString() << true << true;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << 0 << false
                               << QStringLiteral("quabble ") << QString() << true << true;
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--no-such-option"), QStringLiteral("file")} << 2 << false
        << QString() << QStringLiteral("quabble: Unknown option 'no-such-option'.") << true << true;
    QTest::newRow("--reset with a bad option")
        << QStringList{QStringLiteral("--reset"), QStringLiteral("--no-such-option")} << 2 << false
        << QString() << QStringLiteral("'no-such-option'") << true << true;
    QTest::newRow("--reset") << QStringList{QStringLiteral("--reset")} << 0 << true << QString()
                             << QString() << false << true;
    QTest::newRow("--help without a display")
        << QStringList{QStringLiteral("--help")} << 0 << false << QStringLiteral("Usage:")
        << QString() << true << false;
    QTest::newRow("-v without a display")
        << QStringList{QStringLiteral("-v")} << 0 << false << QStringLiteral("quabble ")
        << QString() << true << false;
    // Qt's own options are Qt's: the program never sees them.
    QTest::newRow("a Qt option") << QStringList{QStringLiteral("-style"), QStringLiteral("fusion")}
                                 << 0 << true << QString() << QString() << true << true;
}

// The command line is answered before any window opens; the script, which would report the
// menu and quit it, runs only when the program goes on.
void TestStartup::commandLine()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exit_code);
    QFETCH(bool, window);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(bool, kept);
    QFETCH(bool, display);

    const QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString kept_file = config.filePath(QStringLiteral("quabble/quabble.ini"));
    QCOMPARE(tamo::qbbl::ChoicesFile(kept_file).Write(tamo::qbbl::KeptChoices()), QString());

    const ChildResult result =
        RunScript(QStringLiteral("report,quit"), arguments, {}, config.path(), display);
    QVERIFY2(result.finished, "the program did not end");
    QVERIFY2(result.status == QProcess::NormalExit, qPrintable(result.error));
    QCOMPARE(result.code, exit_code);
    QCOMPARE(result.output.contains(QStringLiteral("visible: QtQuabbleMenuDialog\n")), window);
    QVERIFY2(result.output.contains(output), qPrintable(result.output));
    // Qt may say things of its own on standard error; the program's lines start with its name.
    if (error.isEmpty()) {
        QVERIFY2(!result.error.contains(QStringLiteral("quabble:")), qPrintable(result.error));
    } else {
        QVERIFY2(result.error.contains(error), qPrintable(result.error));
    }
    QCOMPARE(QFileInfo::exists(kept_file), kept);
}

// A choice made in a set-up dialog is there at the next start, until --reset forgets it.
void TestStartup::keptChoices()
{
    const QTemporaryDir config;
    QVERIFY(config.isValid());
    const QString two = QStringLiteral("box_nballs: Two");
    const QString one = QStringLiteral("box_nballs: One");
    const QString ask = QStringLiteral("arena,box:box_nballs,esc,quit");
    struct Run
    {
        QString script;
        QStringList arguments;
        QString seen;
    };
    const Run runs[] = {
        {ask, {}, one},
        {QStringLiteral("arena,pick:box_nballs:1,box:box_nballs,esc,quit"), {}, two},
        {ask, {}, two},
        {ask, {QStringLiteral("--reset")}, one},
        {ask, {}, one},
    };
    for (const Run& run : runs) {
        const ChildResult result = RunScript(run.script, run.arguments, {}, config.path());
        QVERIFY2(result.finished, "the program did not end");
        QCOMPARE(result.code, 0);
        QVERIFY2(result.output.contains(run.seen + QLatin1Char('\n')),
                 qPrintable(run.script + QStringLiteral(": ") + result.output));
        QVERIFY2(!result.error.contains(QStringLiteral("quabble:")), qPrintable(result.error));
    }
}

// A damaged file costs its choices their kept values and nothing else: the program says so in a
// line a key, starts with the defaults, and keeps the choices it is given next.
void TestStartup::damagedChoices()
{
    const QTemporaryDir config;
    QVERIFY(QDir(config.path()).mkpath(QStringLiteral("quabble")));
    const QString path = config.filePath(QStringLiteral("quabble/quabble.ini"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[arena]\nballs=2\xff\x00\x01garbage\nsound=loud\n") > 0);
    }
    ChildResult result =
        RunScript(QStringLiteral("arena,box:box_nballs,esc,quit"), {}, {}, config.path());
    QVERIFY2(result.finished, "the program did not end");
    QCOMPARE(result.code, 0);
    QVERIFY2(result.output.contains(QStringLiteral("box_nballs: One\n")),
             qPrintable(result.output));
    for (const char* key : {"arena/balls", "arena/sound"}) {
        QVERIFY2(result.error.contains(QStringLiteral("quabble: ") + path + QStringLiteral(": ") +
                                       QLatin1String(key) + QStringLiteral(": ")),
                 qPrintable(result.error));
    }

    // Closing the dialog wrote a whole file, which the next start reads without a word.
    result = RunScript(QStringLiteral("arena,box:box_nballs,esc,quit"), {}, {}, config.path());
    QVERIFY2(result.finished, "the program did not end");
    QVERIFY2(!result.error.contains(QStringLiteral("quabble:")), qPrintable(result.error));
}

void TestStartup::menuWithoutImageFiles()
{
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const ChildResult result = RunScript(QStringLiteral("report,quit"), {}, empty.path());
    QVERIFY2(result.finished, "the program did not end");
    QCOMPARE(result.code, 0);
    QVERIFY2(result.output.contains(QStringLiteral("pictures: all\n")), qPrintable(result.output));

    // The style sheet's gradient: light red at the top left, light blue at the bottom right.
    const qsizetype at = result.output.indexOf(QStringLiteral("corners: "));
    QVERIFY2(at >= 0, qPrintable(result.output));
    const QStringList values =
        result.output.mid(at + 9).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
    QCOMPARE(values.size(), 6);
    const int red1 = values[0].toInt();
    const int blue1 = values[2].toInt();
    const int red2 = values[3].toInt();
    const int blue2 = values[5].toInt();
    QVERIFY2(red1 > blue1 + 60, qPrintable(result.output));
    QVERIFY2(blue2 > red2 + 60, qPrintable(result.output));
}

// The desktop (on Wayland, through the windows' app id) finds the game's icon and name in the
// desktop entry of that name, which the game installs.
void TestStartup::desktopEntry()
{
    const ChildResult result = RunScript(QStringLiteral("report,quit"));
    QVERIFY2(result.finished, "the program did not end");
    const QRegularExpressionMatch named =
        QRegularExpression(QStringLiteral("^desktop entry: (.+)$"),
                           QRegularExpression::MultilineOption)
            .match(result.output);
    QVERIFY2(named.hasMatch(), qPrintable(result.output));
    const QString entry =
        QStringLiteral(QUABBLE_DATA_DIR "/") + named.captured(1) + QStringLiteral(".desktop");
    QVERIFY2(QFileInfo::exists(entry), qPrintable(entry));
}

int main(int argc, char** argv)
{
    if (argc >= 3 && std::strcmp(argv[1], child_flag) == 0) {
        return RunChild(argc, argv);
    }
    QApplication application(argc, argv);
    TestStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
