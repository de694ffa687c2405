// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "choicesfile.h"

#include "inireader.h"
#include "keyname.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QVariant>
#include <array>
#include <optional>
#include <string>
#include <utility>

namespace tamo::qbbl {

namespace {

constexpr char folder_name[] = "quabble";
constexpr char file_name[] = "quabble.ini";
// A value quoted in a complaint is cut to this many characters, so the complaint stays one
// short line whatever the file holds.
constexpr qsizetype longest_quote = 24;

// The keys of the file, "group/key" as QSettings names them.
constexpr char key_screen[] = "arena/screen";
constexpr char key_balls[] = "arena/balls";
constexpr char key_obstacles[] = "arena/obstacles";
constexpr char key_formation[] = "arena/formation";
constexpr char key_friction[] = "arena/friction";
constexpr char key_sound[] = "arena/sound";
constexpr char key_match[] = "arena/match";
// The hosts joined before, most recent first.
constexpr char key_hosts[] = "online/host_%1";

struct PlayerKeys
{
    const char* type;
    const char* level;
    const char* name;
    const char* push;
    const char* turn;
};
constexpr std::array<PlayerKeys, kept_player_count> player_keys{{
    {"players/red", "players/red_level", "controls/red_name", "controls/red_push",
     "controls/red_turn"},
    {"players/blue", "players/blue_level", "controls/blue_name", "controls/blue_push",
     "controls/blue_turn"},
}};

constexpr Choice<bool> type_choices[] = {
    {false, "human", "Human"},
    {true, "computer", "Computer"},
};
constexpr Choice<Level> level_choices[] = {
    {Level::easy, "easy", "Easy"},
    {Level::normal, "normal", "Normal"},
    {Level::hard, "hard", "Hard"},
};

[[nodiscard]] QString HostKey(std::size_t i)
{
    return QString::fromLatin1(key_hosts).arg(i + 1);
}

[[nodiscard]] QStringList KnownKeys()
{
    QStringList keys;
    for (const char* key : {key_screen, key_balls, key_obstacles, key_formation, key_friction,
                            key_sound, key_match}) {
        keys << QLatin1String(key);
    }
    for (const PlayerKeys& player : player_keys) {
        for (const char* key : {player.type, player.level, player.name, player.push, player.turn}) {
            keys << QLatin1String(key);
        }
    }
    for (std::size_t i = 0; i != RecentHosts::most; ++i) {
        keys << HostKey(i);
    }
    return keys;
}

// Whether QSettings writes the key as it reads: letters, digits, '_', '-', '.' and one '/'
// between a group and its key.
[[nodiscard]] bool IsPlainKey(const QString& key)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)?$"));
    return plain.match(key).hasMatch();
}

template <typename Value, std::size_t n>
[[nodiscard]] QString WordOf(const Choice<Value> (&choices)[n], Value value)
{
    const Choice<Value>* choice = ChoiceOf(choices, value);
    // Every value the dialogs hold is in its table; the first item stands in for any other.
    const std::string_view word = choice != nullptr ? choice->key : choices[0].key;
    return QString::fromLatin1(word.data(), qsizetype(word.size()));
}

template <typename Value, std::size_t n>
[[nodiscard]] QString WordsOf(const Choice<Value> (&choices)[n])
{
    QStringList words;
    for (const Choice<Value>& choice : choices) {
        words << QString::fromLatin1(choice.key.data(), qsizetype(choice.key.size()));
    }
    return words.join(QStringLiteral(", "));
}

// A value as a complaint shows it: on one line, and short.
[[nodiscard]] QString Quoted(QString value)
{
    for (QChar& c : value) {
        if (!c.isPrint()) {
            c = QLatin1Char('?');
        }
    }
    if (value.size() > longest_quote) {
        value = value.left(longest_quote) + QStringLiteral("...");
    }
    return QLatin1Char('\'') + value + QLatin1Char('\'');
}

// Reads the choices one key at a time; a key it cannot use leaves the choice as it is (its
// default) and adds one complaint.
class Reader
{
    Q_DECLARE_TR_FUNCTIONS(ChoicesFile)

public:
    Reader(const IniReader& file, const QString& path, QStringList& complaints)
        : m_file(file), m_path(path), m_complaints(complaints)
    {
    }

    // DROPPED for an entry of a list, which is left out rather than given its default.
    void Complain(const QString& key, const QString& why, bool dropped = false)
    {
        m_complaints << (dropped ? tr("%1: %2: %3; the entry is left out")
                                 : tr("%1: %2: %3; the default is used"))
                            .arg(m_path, key, why);
    }

    template <typename Value, std::size_t n>
    void Word(const char* key, const Choice<Value> (&choices)[n], Value& value)
    {
        const std::optional<QString> text = Text(key);
        if (!text) {
            return;
        }
        const std::string word = text->toStdString();
        if (const std::optional<Value> read = ValueOfKey(choices, word)) {
            value = *read;
        } else {
            Complain(QLatin1String(key),
                     tr("%1 is not one of %2").arg(Quoted(*text), WordsOf(choices)));
        }
    }

    void Name(const char* key, std::string& name)
    {
        const std::optional<QString> text = Text(key, true);
        if (!text) {
            return;
        }
        if (text->size() > ChoicesFile::longest_name) {
            Complain(QLatin1String(key),
                     tr("a name longer than %1 characters").arg(ChoicesFile::longest_name));
        } else {
            name = text->toStdString();
        }
    }

    void Key(const char* key, int& code)
    {
        const std::optional<QString> text = Text(key);
        if (!text) {
            return;
        }
        if (const std::optional<int> read = KeyOfName(*text)) {
            code = *read;
        } else {
            Complain(QLatin1String(key),
                     tr("%1 is not a key a player can have").arg(Quoted(*text)));
        }
    }

    // A host joined before, if the key is there: none is no fault, and a damaged one is left
    // out rather than replaced, as is one already among HOSTS.
    void Host(const QString& key, std::vector<RecentHost>& hosts)
    {
        if (!m_file.Values().contains(key)) {
            return;
        }
        const std::optional<QString> text = Text(key, false, true);
        if (!text) {
            return;
        }
        QString why;
        const std::optional<RecentHost> host = RecentHosts::OfText(*text, why);
        if (!host) {
            Complain(key, QStringLiteral("%1: %2").arg(Quoted(*text), why), true);
            return;
        }
        if (RecentHosts::Holds(hosts, host->address)) {
            Complain(key, tr("%1 is listed before").arg(Quoted(*text)), true);
            return;
        }
        hosts.push_back(*host);
    }

private:
    // The key's value as text. A name may hold commas, which QSettings reads as a list when
    // they are not quoted (a file edited by hand); anything else must be one plain value.
    std::optional<QString> Text(const char* key, bool list_allowed = false)
    {
        return Text(QLatin1String(key), list_allowed, false);
    }
    std::optional<QString> Text(const QString& name, bool list_allowed, bool dropped)
    {
        const auto found = m_file.Values().constFind(name);
        if (found == m_file.Values().cend()) {
            Complain(name, tr("missing"), dropped);
            return std::nullopt;
        }
        if (!found->text) {
            Complain(name, tr("not a text value"), dropped);
            return std::nullopt;
        }
        if (found->parts.size() != 1 && !list_allowed) {
            Complain(name, tr("a list where one value belongs"), dropped);
            return std::nullopt;
        }
        return found->parts.join(QStringLiteral(", "));
    }

    const IniReader& m_file;
    const QString& m_path;
    QStringList& m_complaints;
};

// Players may not share a key: if the file gives two controls one key, every key takes its
// default, which share none.
void KeepKeysApart(Controls& controls, const Controls& defaults, Reader& reader)
{
    std::vector<std::pair<const char*, int>> keys;
    for (std::size_t i = 0; i != kept_player_count; ++i) {
        keys.emplace_back(player_keys[i].push, controls.keys_accel[i]);
        keys.emplace_back(player_keys[i].turn, controls.keys_turn[i]);
    }
    bool shared = false;
    for (std::size_t i = 0; i != keys.size(); ++i) {
        for (std::size_t j = 0; j != i; ++j) {
            if (keys[i].second == keys[j].second) {
                reader.Complain(QLatin1String(keys[i].first),
                                Reader::tr("the same key as %1").arg(QLatin1String(keys[j].first)));
                shared = true;
            }
        }
    }
    if (shared) {
        controls.keys_accel = defaults.keys_accel;
        controls.keys_turn = defaults.keys_turn;
    }
}

// Makes an empty file of a name of its own beside the file, and lets go of it. A temporary
// file object holds its file open until it is destroyed (its close only rewinds), and on
// Windows a file held open cannot be replaced: QSettings could not write the scratch copy.
std::optional<QString> MakeScratch(const QFileInfo& file, QString& error)
{
    QTemporaryFile scratch(
        file.absoluteDir().filePath(file.fileName() + QStringLiteral(".XXXXXX")));
    if (!scratch.open()) {
        error = scratch.errorString();
        return std::nullopt;
    }
    scratch.setAutoRemove(false);
    return scratch.fileName();
}

// Removes the scratch copy, whichever way the write ends.
class ScratchRemover
{
public:
    explicit ScratchRemover(QString path) : m_path(std::move(path)) {}
    ScratchRemover(const ScratchRemover&) = delete;
    ScratchRemover& operator=(const ScratchRemover&) = delete;
    ~ScratchRemover() { QFile::remove(m_path); }

private:
    QString m_path;
};

} // namespace

QString ChoicesFile::StandardPath()
{
    // The program's folder is named here rather than taken from the application's name, which
    // a test program does not share.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QLatin1String(folder_name) + QLatin1Char('/') + QLatin1String(file_name));
}

ChoicesFile::ChoicesFile(QString path) : m_path(std::move(path)) {}

ChoicesFile::Reading ChoicesFile::Read() const
{
    Reading reading;
    const QFileInfo info(m_path);
    if (!info.exists()) {
        return reading;
    }
    const QString every_default = tr("every choice takes its default");
    if (info.isDir()) {
        reading.complaints << tr("%1: a folder, not a file; %2").arg(m_path, every_default);
        return reading;
    }
    if (info.size() > largest_file) {
        reading.complaints << tr("%1: larger than %2 bytes, not read; %3")
                                  .arg(m_path)
                                  .arg(largest_file)
                                  .arg(every_default);
        return reading;
    }
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        reading.complaints
            << tr("%1: cannot be read (%2); %3").arg(m_path, file.errorString(), every_default);
        return reading;
    }
    // Read no further than the largest file, whatever the size said a moment ago.
    const IniReader ini(file.read(largest_file));
    if (ini.DamagedLines() > 0) {
        reading.complaints
            << tr("%1: %n damaged line(s) passed over", nullptr, ini.DamagedLines()).arg(m_path);
    }
    Reader reader(ini, m_path, reading.complaints);
    KeptChoices& choices = reading.choices;
    ArenaChoices& arena = choices.arena;
    reader.Word(key_screen, screen_size_choices, arena.screen_size);
    reader.Word(key_balls, ball_choices, arena.balls);
    reader.Word(key_obstacles, obstacle_choices, arena.obstacles);
    reader.Word(key_formation, formation_choices, arena.formation);
    reader.Word(key_friction, friction_choices, arena.friction);
    reader.Word(key_sound, sound_choices, arena.sound);
    reader.Word(key_match, match_length_choices, arena.match_length);
    for (std::size_t i = 0; i != kept_player_count; ++i) {
        const PlayerKeys& keys = player_keys[i];
        reader.Word(keys.type, type_choices, choices.players[i].computer);
        reader.Word(keys.level, level_choices, choices.players[i].level);
        reader.Name(keys.name, choices.controls.names[i]);
        reader.Key(keys.push, choices.controls.keys_accel[i]);
        reader.Key(keys.turn, choices.controls.keys_turn[i]);
    }
    KeepKeysApart(choices.controls, KeptChoices().controls, reader);
    for (std::size_t i = 0; i != RecentHosts::most; ++i) {
        reader.Host(HostKey(i), choices.recent_hosts);
    }
    return reading;
}

QString ChoicesFile::Write(const KeptChoices& choices) const
{
    const QFileInfo info(m_path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        return tr("cannot make the folder %1").arg(folder);
    }
    // QSettings writes the file in its own way, so it writes a scratch copy beside the file,
    // which then replaces the file in one step.
    QString error;
    const std::optional<QString> scratch_name = MakeScratch(info, error);
    if (!scratch_name) {
        return tr("cannot write in %1 (%2)").arg(folder, error);
    }
    const ScratchRemover remover(*scratch_name);
    const QString& scratch = *scratch_name;
    {
        QSettings out(scratch, QSettings::IniFormat);
        // The text values of other versions' keys stay, as long as the old file can be read.
        if (QFile old(m_path); info.isFile() && old.open(QIODevice::ReadOnly)) {
            const QStringList known = KnownKeys();
            const IniReader ini(old.read(largest_file));
            for (auto value = ini.Values().cbegin(); value != ini.Values().cend(); ++value) {
                if (!known.contains(value.key()) && value->text && IsPlainKey(value.key())) {
                    out.setValue(value.key(), value->parts.size() == 1
                                                  ? QVariant(value->parts.first())
                                                  : QVariant(value->parts));
                }
            }
        }
        const ArenaChoices& arena = choices.arena;
        out.setValue(QLatin1String(key_screen), WordOf(screen_size_choices, arena.screen_size));
        out.setValue(QLatin1String(key_balls), WordOf(ball_choices, arena.balls));
        out.setValue(QLatin1String(key_obstacles), WordOf(obstacle_choices, arena.obstacles));
        out.setValue(QLatin1String(key_formation), WordOf(formation_choices, arena.formation));
        out.setValue(QLatin1String(key_friction), WordOf(friction_choices, arena.friction));
        out.setValue(QLatin1String(key_sound), WordOf(sound_choices, arena.sound));
        out.setValue(QLatin1String(key_match), WordOf(match_length_choices, arena.match_length));
        for (std::size_t i = 0; i != kept_player_count; ++i) {
            const PlayerKeys& keys = player_keys[i];
            const PlayerChoice player =
                i < choices.players.size() ? choices.players[i] : PlayerChoice{};
            out.setValue(QLatin1String(keys.type), WordOf(type_choices, player.computer));
            out.setValue(QLatin1String(keys.level), WordOf(level_choices, player.level));
            const Controls& controls = choices.controls;
            if (i < controls.names.size()) {
                out.setValue(QLatin1String(keys.name), QString::fromStdString(controls.names[i]));
            }
            if (i < controls.keys_accel.size()) {
                out.setValue(QLatin1String(keys.push), NameOfKey(controls.keys_accel[i]));
            }
            if (i < controls.keys_turn.size()) {
                out.setValue(QLatin1String(keys.turn), NameOfKey(controls.keys_turn[i]));
            }
        }
        for (std::size_t i = 0; i != choices.recent_hosts.size() && i != RecentHosts::most; ++i) {
            out.setValue(HostKey(i), RecentHosts::TextOf(choices.recent_hosts[i]));
        }
        out.sync();
        if (out.status() != QSettings::NoError) {
            return tr("cannot write %1").arg(scratch);
        }
    }
    QFile written(scratch);
    if (!written.open(QIODevice::ReadOnly)) {
        return tr("cannot read back %1 (%2)").arg(scratch, written.errorString());
    }
    const QByteArray text = written.readAll();
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        return tr("cannot write %1 (%2)").arg(m_path, file.errorString());
    }
    return {};
}

QString ChoicesFile::Forget() const
{
    const QFileInfo info(m_path);
    if (!info.exists() && !info.isSymLink()) {
        return {};
    }
    if (info.isDir()) {
        return tr("%1 is a folder; it is left as it is").arg(m_path);
    }
    if (QFile file(m_path); !file.remove()) {
        return tr("cannot remove %1 (%2)").arg(m_path, file.errorString());
    }
    return {};
}

} // namespace tamo::qbbl
