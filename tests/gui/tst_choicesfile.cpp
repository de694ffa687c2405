// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept choices' file: what comes back of what was written, what a damaged file gives, and
// what a write that cannot happen leaves behind.

#include "choicesfile.h"
#include "keyname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace tamo::qbbl;

// Tests ChoicesFile against real files in temporary folders, and the key-name and recent-host
// functions by direct calls. FullFileChoices and full_file hold the same content, one as a struct
// and one as text, so a change to either needs the same change in the other. Many damage cases
// swap one line of that text through FullFileWith; Prepare then puts the bytes in place with the
// permissions of the case, and Gives judges the reading. Checks that hang on permissions run
// through AsUnprivileged, in a child process when the tests run as root. Each test that touches
// files makes its own QTemporaryDir.
Q_DECLARE_METATYPE(tamo::qbbl::KeptChoices)

namespace {

// Every key of the file, as the complaints name them.
const QStringList every_key{
    QStringLiteral("arena/screen"),       QStringLiteral("arena/balls"),
    QStringLiteral("arena/obstacles"),    QStringLiteral("arena/formation"),
    QStringLiteral("arena/friction"),     QStringLiteral("arena/sound"),
    QStringLiteral("arena/match"),        QStringLiteral("players/red"),
    QStringLiteral("players/red_level"),  QStringLiteral("players/blue"),
    QStringLiteral("players/blue_level"), QStringLiteral("controls/red_name"),
    QStringLiteral("controls/red_push"),  QStringLiteral("controls/red_turn"),
    QStringLiteral("controls/blue_name"), QStringLiteral("controls/blue_push"),
    QStringLiteral("controls/blue_turn"),
};

// A complete file as a person might write it, every value away from its default.
const QByteArray full_file = "[arena]\n"
                             "screen=full\n"
                             "balls=2\n"
                             "obstacles=2\n"
                             "formation=line\n"
                             "friction=medium\n"
                             "sound=off\n"
                             "match=first-to-5\n"
                             "[players]\n"
                             "red=computer\n"
                             "red_level=hard\n"
                             "blue=human\n"
                             "blue_level=easy\n"
                             "[controls]\n"
                             "red_name=Ann\n"
                             "red_push=A\n"
                             "red_turn=S\n"
                             "blue_name=Bob\n"
                             "blue_push=K\n"
                             "blue_turn=L\n"
                             "[online]\n"
                             "host_1=quabble.example.org 7372\n"
                             "host_2=::1 8000\n";

// In each pair red comes first and blue second. The controls are grouped by kind and not by
// player: red_push=A and blue_push=K form the first pair, red_turn=S and blue_turn=L the second,
// and the names the third.
KeptChoices FullFileChoices()
{
    KeptChoices choices;
    choices.arena = {.screen_size = ScreenSize::full_screen,
                     .balls = BallCount::two,
                     .obstacles = ObstacleCount::two,
                     .formation = Formation::line,
                     .friction = Friction::medium,
                     .sound = SoundMode::off,
                     .match_length = MatchLength::first_to_5};
    choices.players = {{true, Level::hard}, {false, Level::easy}};
    choices.controls = {{Qt::Key_A, Qt::Key_K}, {Qt::Key_S, Qt::Key_L}, {"Ann", "Bob"}};
    choices.recent_hosts = {{"quabble.example.org", 7372}, {"::1", 8000}};
    return choices;
}

// The full file with one line replaced.
QByteArray FullFileWith(const QByteArray& line)
{
    // The key with its equals sign: "balls=3" gives "balls=". Only the first '=' counts, so the
    // value may hold more of them.
    const QByteArray key = line.left(line.indexOf('=') + 1);
    QByteArray file = full_file;
    // The newline in front ties the match to the start of a line, and the 1 steps over it. The key
    // has to be in full_file: for an unknown one the search gives -1, the position becomes 0, and
    // the first line, "[arena]", would be replaced.
    const qsizetype at = file.indexOf('\n' + key) + 1;
    // The line's own newline stays, so the result still ends in one and rows can append further
    // groups to it.
    const qsizetype end = file.indexOf('\n', at);
    return file.replace(at, end - at, line);
}

// How the file is put in place for a case.
enum class Setup
{
    bytes,        // a file holding the bytes
    folder,       // a folder where the file belongs
    unreadable,   // the bytes, in a file nobody may read
    parent_file,  // a file where the file's folder belongs
    locked_folder // the bytes, in a folder nobody may write
};

bool IsRoot()
{
    return ::geteuid() == 0;
}

// Runs `check` as a user without privileges, where permissions bind: root reads and writes any
// file, and the tests run as root in CI. Whether `check` held.
bool AsUnprivileged(const std::function<bool()>& check)
{
    // Without root's privileges the permissions already bind, so the check runs in this process.
    if (!IsRoot()) {
        return check();
    }
    constexpr uid_t nobody = 65534;
    // The child works on a copy of the memory. It sees everything the check captured, but nothing
    // it changes comes back, a failure recorded by QVERIFY included; that is why the check returns
    // a bool.
    const pid_t child = ::fork();
    if (child == 0) {
        // The group has to go first, since after setuid the process no longer has the right to
        // change it. If either call fails, the check does not run and counts as not held. _exit
        // ends the child without the exit handlers and buffered output it inherited from the test
        // program.
        const bool held = ::setgid(nobody) == 0 && ::setuid(nobody) == 0 && check();
        ::_exit(held ? 0 : 1);
    }
    // Only a child that was started, waited for and ended normally with 0 counts as held; one that
    // was killed by a signal does not.
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// Puts the file in place under `root` as `setup` says; the path of the choices' file.
QString Prepare(const QTemporaryDir& root, Setup setup, const QByteArray& bytes)
{
    // An empty path means that the preparation failed. damaged and failedWrite check for it, so
    // that a case does not pass on a file that was never there.
    const QString folder = root.filePath(QStringLiteral("quabble"));
    const QString path = QDir(folder).filePath(QStringLiteral("quabble.ini"));
    // A plain file takes the folder's name, so the returned path lies below something that is no
    // folder and cannot exist.
    if (setup == Setup::parent_file) {
        QFile blocker(folder);
        if (!blocker.open(QIODevice::WriteOnly)) {
            return {};
        }
        return path;
    }
    QDir().mkpath(folder);
    // The bytes are not used for this setup; a folder takes the file's own name.
    if (setup == Setup::folder) {
        QDir().mkpath(path);
        return path;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return {};
    }
    // The contents are written out and the file closed before any permission is taken away.
    file.close();
    // Everyone may reach the file, so that a user without privileges meets only the
    // permission the case takes away.
    const auto reach = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                       QFileDevice::ReadOther | QFileDevice::ExeOther;
    // QTemporaryDir makes its folder for the owner alone, so without this another user could not
    // even get to the file, and every case would fail for that reason.
    QFile::setPermissions(root.path(), reach);
    QFile::setPermissions(folder, reach);
    // No permission is left to anyone, the owner included, so the case also holds when the tests
    // run as an ordinary user.
    if (setup == Setup::unreadable) {
        file.setPermissions({});
    }
    // Reading and searching stay allowed, so the file inside can still be opened and read; what
    // the folder refuses is creating, renaming or removing entries.
    if (setup == Setup::locked_folder) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    return path;
}

QByteArray Garbage()
{
    // The fixed seed gives the same 4096 bytes on every run, so a failure can be repeated.
    QRandomGenerator random(23);
    QByteArray bytes(4096, '\0');
    for (char& byte : bytes) {
        byte = char(random.bounded(256));
    }
    return bytes;
}

// A file that cannot be opened gives an empty text, which fails the callers' checks for what it
// should contain.
QString ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The damage and failure tables carry the Setup as an int, which their tests cast back. Tests of
// one file build it anew for every row, so rows can be added or run alone in any order.
class TestChoicesFile : public QObject
{
    Q_OBJECT

private slots:
    void standardPlace();
    void roundTrip_data();
    void roundTrip();
    void damaged_data();
    void damaged();
    void keepsOtherKeys();
    void failedWrite_data();
    void failedWrite();
    void forget();
    void keyNames_data();
    void keyNames();
    void notPlayerKeys_data();
    void notPlayerKeys();
    void recentHosts_data();
    void recentHosts();
};

// The file lies in the platform's configuration place, in a folder of the program's own.
void TestChoicesFile::standardPlace()
{
    // Test mode points the standard locations away from the user's real configuration. It has to
    // be on for both the expected place and StandardPath(), or the two would differ.
    QStandardPaths::setTestModeEnabled(true);
    const QString place = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QCOMPARE(ChoicesFile::StandardPath(), place + QStringLiteral("/quabble/quabble.ini"));
    QStandardPaths::setTestModeEnabled(false);
}

// Rows choose values whose text could collide with the file's syntax, and values at the ends of
// what is allowed. Each has to come back equal and without a complaint.
void TestChoicesFile::roundTrip_data()
{
    QTest::addColumn<KeptChoices>("choices");

    QTest::newRow("defaults") << KeptChoices();
    QTest::newRow("every row changed") << FullFileChoices();
    KeptChoices levels;
    // Together with the row before, easy, normal and hard each pass through the file.
    levels.players = {{true, Level::easy}, {true, Level::normal}};
    QTest::newRow("two computers") << levels;
    KeptChoices names;
    // Spaces at both ends, quotes, a comma, brackets, signs that can begin a comment, a backslash
    // and letters beyond ASCII: unless written with quotes or escapes, these would be trimmed,
    // split or read as syntax.
    names.controls.names = {"  Ann, \"the\" = [first]; #1 \\ ", "Zoë 北"};
    QTest::newRow("names the file format uses") << names;
    KeptChoices empty_names;
    // Both ends of the allowed length. The damaged row "a name too long" uses one character more,
    // so the two rows together fix the limit.
    empty_names.controls.names = {"", std::string(ChoicesFile::longest_name, 'x')};
    QTest::newRow("names empty and longest") << empty_names;
    KeptChoices control_names;
    // The length 4 is given because the literal starts with zero bytes, at which a plain
    // conversion would stop and give an empty name. A leading @ matters because QSettings marks
    // typed values with it, as in @String(...).
    control_names.controls.names = {std::string("\0\0A\x7f", 4) + "\t@", "@String(x)"};
    QTest::newRow("names of control characters and @") << control_names;
    KeptChoices keys;
    // The 1 has to come back as the digit's key and not as a key number, and the comma must not
    // split the value into a list.
    keys.controls.keys_accel = {Qt::Key_1, Qt::Key_Comma};
    keys.controls.keys_turn = {Qt::Key_Space, Qt::Key_Plus};
    QTest::newRow("keys named by signs and digits") << keys;
    KeptChoices odd_keys;
    odd_keys.controls.keys_accel = {Qt::Key_F35, Qt::Key_Equal};
    odd_keys.controls.keys_turn = {Qt::Key_Adiaeresis, Qt::Key_Semicolon};
    QTest::newRow("keys of far keyboards") << odd_keys;
    KeptChoices hosts;
    // Ports 1 and 65535 are the ends of the range, whose neighbours 0 and 65536 are refused in
    // damaged_data. The last address has the greatest length allowed, and five hosts fill the
    // list, as recentHosts_data shows.
    hosts.recent_hosts = {{"[fe80::1%eth0]", 1},
                          {"Zoë.example", 65535},
                          {"a,b;c=d#e", 7372},
                          {"@Variant(x)", 2},
                          {std::string(RecentHosts::longest_address, 'h'), 3}};
    QTest::newRow("hosts the file format uses") << hosts;
}

void TestChoicesFile::roundTrip()
{
    QFETCH(KeptChoices, choices);
    const QTemporaryDir root;
    // The folder "new" does not exist yet, so Write has to create it as well.
    const ChoicesFile file(root.filePath(QStringLiteral("new/quabble.ini")));

    // Write returns the reason for a failure, and an empty text when it succeeded.
    QCOMPARE(file.Write(choices), QString());
    const ChoicesFile::Reading reading = file.Read();
    QCOMPARE(reading.complaints, QStringList());
    QVERIFY(reading.choices == choices);
    // Nothing but the file is left in its folder.
    QCOMPARE(QDir(root.filePath(QStringLiteral("new")))
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("quabble.ini")});
}

void TestChoicesFile::damaged_data()
{
    // An int and not the enum, because Setup is not declared as a metatype here.
    QTest::addColumn<int>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<KeptChoices>("choices");
    // One complaint for each entry, holding it; no others.
    QTest::addColumn<QStringList>("complaints");

    const int bytes = int(Setup::bytes);
    // Expected values start from one of these two: defaults where little or nothing can be read,
    // and full with one field set back where a single line is damaged. As every value in the full
    // file differs from its default, a field that fell back can be told from one that was read.
    const KeptChoices defaults;
    const KeptChoices full = FullFileChoices();

    // When the file as a whole cannot be used, a single complaint says so, in place of one for
    // each key; the rows for size and permission expect the same.
    QTest::newRow("no file") << int(Setup::folder) << QByteArray() << defaults
                             << QStringList{QStringLiteral("a folder")};
    QTest::newRow("a complete file") << bytes << full_file << full << QStringList();
    // Each of the 17 keys is complained about when it is missing. The hosts are not among them, as
    // a list without hosts is nothing unusual.
    QTest::newRow("empty") << bytes << QByteArray() << defaults << every_key;
    const QStringList damaged{QStringLiteral("damaged line")};
    // However many lines of the garbage are damaged, "damaged line" is expected once: 17 keys and
    // one more make 18 complaints.
    QTest::newRow("binary garbage") << bytes << Garbage() << defaults << every_key + damaged;
    // These lines are well formed, so only the missing keys are reported, and the unknown ones
    // pass in silence.
    QTest::newRow("a foreign file")
        << bytes << QByteArray("[General]\nwidth=3\nfoo=bar\n") << defaults << every_key;
    QTest::newRow("not an INI file")
        << bytes << QByteArray("{\"arena\": {\"balls\": 2}}\n") << defaults << every_key + damaged;

    // Cut within the players' group: what comes before stays.
    const QByteArray cut = full_file.left(full_file.indexOf("red_level=") + 5);
    KeptChoices arena_only = defaults;
    arena_only.arena = full.arena;
    arena_only.players[0].computer = true;
    QTest::newRow("truncated") << bytes << cut << arena_only
                               << every_key.mid(
                                      every_key.indexOf(QStringLiteral("players/red_level"))) +
                                      damaged;

    KeptChoices no_balls = full;
    no_balls.arena.balls = defaults.arena.balls;
    QTest::newRow("a value out of range") << bytes << FullFileWith("balls=3") << no_balls
                                          << QStringList{QStringLiteral("arena/balls")};
    // A key with nothing after its '=' is reported like a wrong value and falls back to the
    // default.
    QTest::newRow("an empty value") << bytes << FullFileWith("balls=") << no_balls
                                    << QStringList{QStringLiteral("arena/balls")};
    QTest::newRow("a number for a word")
        << bytes << FullFileWith("balls=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x2)") << no_balls
        << QStringList{QStringLiteral("arena/balls")};
    // QSettings would build a pixmap of these bytes, and end a program without a display.
    const QByteArray picture = "@Variant(\\0\\0\\x10\\x1\\0\\0\\0\\0)";
    QTest::newRow("a picture for a word") << bytes << FullFileWith("balls=" + picture) << no_balls
                                          << QStringList{QStringLiteral("arena/balls")};
    // The group appears a second time, with a key the program does not know. Neither may disturb
    // the values of the first, and the unknown key's value is not complained about.
    QTest::newRow("a picture under another key")
        << bytes << full_file + "[arena]\nwallpaper=" + picture + "\n"
        << full << QStringList();
    // An unquoted comma makes a list in this format. It is refused for a word but joined again for
    // a name, as the row "a name with a comma, unquoted" shows.
    QTest::newRow("a list for a word") << bytes << FullFileWith("balls=1, 2") << no_balls
                                       << QStringList{QStringLiteral("arena/balls")};
    KeptChoices no_match = full;
    no_match.arena.match_length = defaults.arena.match_length;
    QTest::newRow("a length not offered") << bytes << FullFileWith("match=first-to-4") << no_match
                                          << QStringList{QStringLiteral("arena/match")};
    KeptChoices no_level = full;
    no_level.players[0].level = defaults.players[0].level;
    // The word has to match as a whole: a comparison of beginnings that ignored case would take
    // "Hardest" for hard.
    QTest::newRow("a level not offered") << bytes << FullFileWith("red_level=Hardest") << no_level
                                         << QStringList{QStringLiteral("players/red_level")};

    KeptChoices no_red_push = full;
    no_red_push.controls.keys_accel[0] = defaults.controls.keys_accel[0];
    // Twenty digits are more than even 64 bits can hold, so the conversion itself has to fail
    // cleanly.
    QTest::newRow("a huge key number")
        << bytes << FullFileWith("red_push=99999999999999999999") << no_red_push
        << QStringList{QStringLiteral("controls/red_push")};
    QTest::newRow("a key number past every key")
        << bytes << FullFileWith("red_push=33554431") << no_red_push
        << QStringList{QStringLiteral("controls/red_push")};
    QTest::newRow("a negative key number") << bytes << FullFileWith("red_push=-87") << no_red_push
                                           << QStringList{QStringLiteral("controls/red_push")};
    QTest::newRow("a key with a modifier")
        << bytes << FullFileWith("red_push=Ctrl+A") << no_red_push
        << QStringList{QStringLiteral("controls/red_push")};
    QTest::newRow("Escape as a key") << bytes << FullFileWith("red_push=Esc") << no_red_push
                                     << QStringList{QStringLiteral("controls/red_push")};
    // Keys may also be given as numbers: 81 is Qt::Key_Q, and the row expects no complaint.
    KeptChoices numbered = full;
    numbered.controls.keys_accel[0] = Qt::Key_Q;
    QTest::newRow("a key by its number")
        << bytes << FullFileWith("red_push=81") << numbered << QStringList();

    // blue_turn=A clashes with red_push=A. All four keys go back to their defaults, since
    // replacing only one could clash with another key from the file, yet only the later key is
    // complained about.
    KeptChoices default_keys = full;
    default_keys.controls.keys_accel = defaults.controls.keys_accel;
    default_keys.controls.keys_turn = defaults.controls.keys_turn;
    QTest::newRow("two controls on one key") << bytes << FullFileWith("blue_turn=A") << default_keys
                                             << QStringList{QStringLiteral("controls/blue_turn")};

    KeptChoices no_name = full;
    no_name.controls.names[0] = defaults.controls.names[0];
    QTest::newRow("a name too long")
        << bytes << FullFileWith("red_name=" + QByteArray(ChoicesFile::longest_name + 1, 'x'))
        << no_name << QStringList{QStringLiteral("controls/red_name")};
    KeptChoices comma_name = full;
    comma_name.controls.names[0] = "Ann, Bea";
    QTest::newRow("a name with a comma, unquoted")
        << bytes << FullFileWith("red_name=Ann, Bea") << comma_name << QStringList();

    // A damaged host is left out; the others stay in their order.
    KeptChoices one_host = full;
    one_host.recent_hosts = {full.recent_hosts[1]};
    const QStringList host_1{QStringLiteral("online/host_1")};
    const QByteArray host_line = "host_1=";
    // Each value replaces host_1, so host_2, "::1 8000", has to be the only host left.
    const QList<QPair<const char*, QByteArray>> bad_hosts = {
        {"a host without a port", "quabble.example.org"},
        {"a host with port 0", "quabble.example.org 0"},
        {"a host with a port past 65535", "quabble.example.org 65536"},
        {"a host with a word for a port", "quabble.example.org http"},
        {"a host with no address", " 7372"},
        {"a host too long", QByteArray(RecentHosts::longest_address + 1, 'h') + " 7372"},
        {"a host with control characters", "quab\tble\x1b[2J 7372"},
        {"a host with spaces", "\"my host 7372\""},
        {"a host as a list", "a, b 7372"},
        {"a host as a picture", picture},
    };
    for (const auto& [row, value] : bad_hosts) {
        QTest::newRow(row) << bytes << FullFileWith(host_line + value) << one_host << host_1;
    }
    // Both lines now hold the address ::1, with ports 9000 and 8000. The address alone makes them
    // the same host, so the first line wins and the second is reported.
    KeptChoices first_of_two = full;
    first_of_two.recent_hosts = {{"::1", 9000}};
    QTest::newRow("a host listed twice") << bytes << FullFileWith("host_1=::1 9000") << first_of_two
                                         << QStringList{QStringLiteral("online/host_2")};
    // host_2 is empty and reported, host_3 is missing without a complaint, and host_4 is still
    // read, so a gap does not end the list. host_6 lies past the five places and is ignored in
    // silence.
    KeptChoices later_host = full;
    later_host.recent_hosts = {full.recent_hosts[0], {"b.example", 2}};
    QTest::newRow("a gap among the hosts")
        << bytes << FullFileWith("host_2=") + "[online]\nhost_4=b.example 2\nhost_6=c.example 3\n"
        << later_host << QStringList{QStringLiteral("online/host_2")};

    QTest::newRow("unknown keys") << bytes
                                  << full_file + "[net]\naddress=::1\n[arena]\ncolour=green\n"
                                  << full << QStringList();
    // The padding alone is as long as the limit, so with the full file before it the size is past
    // it. None of the sound lines at the start may be used.
    QTest::newRow("too large to read")
        << bytes << full_file + QByteArray(ChoicesFile::largest_file, '#') << defaults
        << QStringList{QStringLiteral("larger than")};
    QTest::newRow("unreadable") << int(Setup::unreadable) << full_file << defaults
                                << QStringList{QStringLiteral("cannot be read")};
}

// Whether the reading gives the choices and exactly one complaint holding each entry, each a
// line that names the file.
bool Gives(const ChoicesFile::Reading& reading, const QString& path, const KeptChoices& choices,
           const QStringList& complaints)
{
    // The search below asks only whether each expected text turns up and would not notice extra
    // complaints; the equal count rules those out.
    if (!(reading.choices == choices) || reading.complaints.size() != complaints.size()) {
        return false;
    }
    return std::all_of(complaints.begin(), complaints.end(), [&](const QString& expected) {
        return std::any_of(reading.complaints.begin(), reading.complaints.end(),
                           [&](const QString& line) {
                               return line.startsWith(path + QStringLiteral(": ")) &&
                                      line.contains(expected) && !line.contains(QLatin1Char('\n'));
                           });
    });
}

void TestChoicesFile::damaged()
{
    QFETCH(int, setup);
    QFETCH(QByteArray, bytes);
    QFETCH(KeptChoices, choices);
    QFETCH(QStringList, complaints);

    const QTemporaryDir root;
    const QString path = Prepare(root, Setup(setup), bytes);
    QVERIFY(!path.isEmpty());
    // The reading has to happen inside the child, where the permission binds. Only the verdict
    // comes back, so a failure here cannot print the complaints as the other cases do.
    if (Setup(setup) == Setup::unreadable) {
        QVERIFY(AsUnprivileged(
            [&] { return Gives(ChoicesFile(path).Read(), path, choices, complaints); }));
        return;
    }
    const ChoicesFile::Reading reading = ChoicesFile(path).Read();
    QVERIFY2(Gives(reading, path, choices, complaints),
             qPrintable(reading.complaints.join(QLatin1Char('\n'))));
}

// Keys of another version (or another part of the program) stay when the choices are written;
// damaged lines and stale values go.
void TestChoicesFile::keepsOtherKeys()
{
    // The file mixes unknown keys with sound values, an unknown key with a typed value, and a
    // known key, balls, with a value that is not offered.
    const QTemporaryDir root;
    const QString path =
        Prepare(root, Setup::bytes,
                "[net]\naddress=::1\nname=\"a, \\\"b\\\"\"\nwallpaper=@Variant(\\0)\n"
                "[arena]\nballs=7\ncolour=green\n");
    const ChoicesFile file(path);
    QCOMPARE(file.Write(FullFileChoices()), QString());

    const ChoicesFile::Reading reading = file.Read();
    QCOMPARE(reading.complaints, QStringList());
    QVERIFY(reading.choices == FullFileChoices());
    // Reading reports neither the values of unknown keys nor their loss, so only the file's text
    // can show what was kept. The quoted name has to stay with its quotes and escapes as they
    // were.
    const QString text = ReadAll(path);
    QVERIFY2(text.contains(QStringLiteral("address=::1")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("colour=green")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("name=\"a, \\\"b\\\"\"")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("balls=7")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("wallpaper")), qPrintable(text));
}

void TestChoicesFile::failedWrite_data()
{
    QTest::addColumn<int>("setup");
    QTest::newRow("a folder in its place") << int(Setup::folder);
    QTest::newRow("a file in its folder's place") << int(Setup::parent_file);
    QTest::newRow("no write permission") << int(Setup::locked_folder);
}

// A write that cannot happen says why and leaves whatever was there as it was.
void TestChoicesFile::failedWrite()
{
    QFETCH(int, setup);
    const QTemporaryDir root;
    const QString path = Prepare(root, Setup(setup), full_file);
    QVERIFY(!path.isEmpty());
    const QFileInfo before(path);
    const QDir folder = before.absoluteDir();
    const auto entries = [&] {
        return folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    };
    // Taken before the write, so that anything the failed write leaves in the folder shows up as a
    // difference.
    const QStringList entries_before = entries();

    // Default choices are written over a full file, so a write that got through in part would
    // change the content compared below.
    QVERIFY(AsUnprivileged([&] { return !ChoicesFile(path).Write(KeptChoices()).isEmpty(); }));
    const QFileInfo after(path);
    // No scratch copy is left beside it either.
    QCOMPARE(entries(), entries_before);
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.isDir(), before.isDir());
    if (Setup(setup) == Setup::locked_folder) {
        QCOMPARE(ReadAll(path), QString::fromUtf8(full_file));
        QVERIFY(ChoicesFile(path).Read().choices == FullFileChoices());
        // Gives the owner write permission on the folder again; without it an ordinary user's
        // QTemporaryDir could not remove the file when it cleans up.
        QFile::setPermissions(QFileInfo(path).absolutePath(), QFileDevice::ReadOwner |
                                                                  QFileDevice::WriteOwner |
                                                                  QFileDevice::ExeOwner);
    }
}

void TestChoicesFile::forget()
{
    const QTemporaryDir root;
    const QString path = Prepare(root, Setup::bytes, full_file);
    const ChoicesFile file(path);
    QCOMPARE(file.Forget(), QString());
    QVERIFY(!QFileInfo::exists(path));
    // With the file gone, reading falls back to the defaults in every field.
    QVERIFY(file.Read().choices == KeptChoices());
    // Forgetting what is not there is no failure.
    QCOMPARE(file.Forget(), QString());

    // A folder in the file's place cannot be forgotten: the failure has to be reported and the
    // folder has to stay.
    const QTemporaryDir other;
    const QString folder = Prepare(other, Setup::folder, {});
    QVERIFY(!ChoicesFile(folder).Forget().isEmpty());
    QVERIFY(QFileInfo(folder).isDir());
}

// Names as the file holds them, each checked in both directions by keyNames.
void TestChoicesFile::keyNames_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::newRow("letter") << int(Qt::Key_W) << QStringLiteral("W");
    QTest::newRow("arrow") << int(Qt::Key_Up) << QStringLiteral("Up");
    QTest::newRow("digit") << int(Qt::Key_1) << QStringLiteral("1");
    QTest::newRow("comma") << int(Qt::Key_Comma) << QStringLiteral(",");
    QTest::newRow("space") << int(Qt::Key_Space) << QStringLiteral("Space");
    QTest::newRow("function key") << int(Qt::Key_F12) << QStringLiteral("F12");
}

void TestChoicesFile::keyNames()
{
    QFETCH(int, key);
    QFETCH(QString, name);
    QCOMPARE(NameOfKey(key), name);
    QCOMPARE(KeyOfName(name), std::optional<int>(key));
    // Names written by hand in small letters, such as "w" or "f12", have to give the same key.
    QCOMPARE(KeyOfName(name.toLower()), std::optional<int>(key));
}

void TestChoicesFile::notPlayerKeys_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("unknown name") << QStringLiteral("Nonsense");
    QTest::newRow("two keys") << QStringLiteral("W, D");
    QTest::newRow("with a modifier") << QStringLiteral("Shift+W");
    QTest::newRow("Escape") << QStringLiteral("Esc");
    // Two digits, because a single one names that digit's key, as "1" does in keyNames_data; only
    // a longer run of digits is read as a number.
    QTest::newRow("zero") << QStringLiteral("00");
    // This is 2^32 + 87, and 87 is Qt::Key_W: cut down to 32 bits it would pass for the W key.
    QTest::newRow("past int") << QStringLiteral("4294967383");
    // The number of W with the bit for Shift added, so a modifier cannot get in by number any more
    // than by name.
    QTest::newRow("a modifier's bit") << QString::number(int(Qt::Key_W) | int(Qt::ShiftModifier));
}

void TestChoicesFile::notPlayerKeys()
{
    QFETCH(QString, name);
    // An empty optional is the only sign of refusal; no key value stands for "none".
    QCOMPARE(KeyOfName(name), std::nullopt);
}

using Hosts = std::vector<RecentHost>;
// The alias gives the vector type one short name for the declaration and for the columns.
Q_DECLARE_METATYPE(Hosts)

void TestChoicesFile::recentHosts_data()
{
    QTest::addColumn<Hosts>("before");
    QTest::addColumn<Hosts>("after"); // a join of a.example at port 7372
    const RecentHost joined{"a.example", 7372};
    QTest::newRow("the first") << Hosts() << Hosts{joined};
    QTest::newRow("a new one goes first")
        << Hosts{{"b.example", 1}} << Hosts{joined, {"b.example", 1}};
    // The address is matched without regard to case, so "A.Example" with port 2 gives way to the
    // host just joined, with its spelling and port 7372. The others keep their order.
    QTest::newRow("one joined before moves up with its new port")
        << Hosts{{"b.example", 1}, {"A.Example", 2}, {"c.example", 3}}
        << Hosts{joined, {"b.example", 1}, {"c.example", 3}};
    // Five hosts are the most that are kept. The newest comes first, so the last one, "5", drops
    // out.
    QTest::newRow("the oldest goes past the most")
        << Hosts{{"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}, {"5", 5}}
        << Hosts{joined, {"1", 1}, {"2", 2}, {"3", 3}, {"4", 4}};
}

void TestChoicesFile::recentHosts()
{
    QFETCH(Hosts, before);
    QFETCH(Hosts, after);
    // Joined changes the list it is given, so "before" holds the result from here on.
    RecentHosts::Joined(before, {"a.example", 7372});
    QVERIFY(before == after);
}

// Runs without a GUI application and so without a display, which reading and writing the file must
// not need.
QTEST_GUILESS_MAIN(TestChoicesFile)

#include "tst_choicesfile.moc"
