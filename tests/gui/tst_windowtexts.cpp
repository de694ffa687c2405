// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window, reached from the menu as a player reaches it, in every language the game
// speaks and in a made-up one that is longer than any: no text cut off, no mnemonic twice in a
// window, and (in the made-up one) no text that bypassed the translation.

#include "arena.h"
#include "choicesfile.h"
#include "match.h"
#include "matchresult.h"
#include "modelversion.h"
#include "onlinenote.h"
#include "pads.h"
#include "pausenote.h"
#include "pseudotranslator.h"
#include "qtcontrolsdialog.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtonlinedialog.h"
#include "qtonlinematchdialog.h"
#include "qtplayersdialog.h"
#include "qtreplaydialog.h"
#include "replayfile.h"
#include "replayrecorder.h"
#include "resultpainter.h"
#include "scorepainter.h"
#include "session.h"
#include "sidecolours.h"
#include "stylesheet.h"
#include "testsupport/onscreen.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QUdpSocket>
#include <functional>
#include <memory>
#include <optional>

using namespace tamo::qbbl;
using namespace testsupport;

namespace {

// The made-up language's name in the rows.
const QString pseudo = QStringLiteral("pseudo");

// One window as the walk finds it, and where it was reached.
struct Visit
{
    QWidget* window;
    QString where;
};

// The texts a widget shows or says: its own text, its items, its tip and its spoken name.
QStringList TextsOf(const QWidget& widget)
{
    QStringList texts{widget.toolTip(), widget.accessibleName()};
    if (widget.isWindow()) {
        texts << widget.windowTitle();
    }
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        texts << label->text();
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        texts << button->text();
    } else if (const auto* box = qobject_cast<const QComboBox*>(&widget)) {
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
    } else if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        texts << group->title();
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(&widget)) {
        texts << edit->text() << edit->placeholderText();
    } else if (const auto* edit = qobject_cast<const QTextEdit*>(&widget)) {
        texts << edit->toPlainText();
    }
    texts.removeAll(QString());
    return texts;
}

// The window and every widget of it that is on screen, the window's own widgets only.
QList<QWidget*> ShownWidgets(QWidget& window)
{
    QList<QWidget*> shown{&window};
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->window() == &window && child->isVisible()) {
            shown << child;
        }
    }
    return shown;
}

QString Describe(const QWidget& widget, const QString& where)
{
    return QStringLiteral("%1: %2 \"%3\"")
        .arg(where, QString::fromLatin1(widget.metaObject()->className()), widget.objectName());
}

// Whether the line edit shows its whole text: scrolled to its start, the last place a click
// at its right edge can put the text cursor is after the last letter.
bool ShowsWholeText(QLineEdit& edit)
{
    const int kept = edit.cursorPosition();
    edit.setCursorPosition(0);
    const QRect inside = edit.contentsRect();
    const int reached = edit.cursorPositionAt({inside.right(), inside.center().y()});
    edit.setCursorPosition(kept);
    return reached == edit.text().size();
}

// The size a widget needs to show its text whole, or an empty size for one that shows none.
// A combo box needs its widest item's width and one line's height.
QSize Needed(QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return {};
        }
        return label->wordWrap()
                   ? QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()))
                   : label->sizeHint();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        return button->text().isEmpty() ? QSize() : button->sizeHint();
    }
    if (qobject_cast<const QComboBox*>(&widget) != nullptr) {
        return {widget.sizeHint().width(), widget.fontMetrics().height()};
    }
    return {};
}

// A text wider or taller than its widget, a widget reaching out of its window.
QStringList Clipped(QWidget& window, const QString& where)
{
    QStringList faults;
    for (QWidget* widget : ShownWidgets(window)) {
        if (widget == &window) {
            continue;
        }
        if (auto* edit = qobject_cast<QLineEdit*>(widget);
            edit != nullptr && !ShowsWholeText(*edit)) {
            faults << QStringLiteral("%1 is %2 wide, too narrow for \"%3\"")
                          .arg(Describe(*widget, where))
                          .arg(widget->width())
                          .arg(edit->text());
        }
        const QSize needed = Needed(*widget);
        if (widget->width() < needed.width() || widget->height() < needed.height()) {
            faults << QStringLiteral("%1 is %2x%3 but needs %4x%5")
                          .arg(Describe(*widget, where))
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(needed.width())
                          .arg(needed.height());
        }
        const QRect in_window(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (!window.rect().contains(in_window)) {
            faults << QStringLiteral("%1 reaches out of its %2x%3 window")
                          .arg(Describe(*widget, where))
                          .arg(window.width())
                          .arg(window.height());
        }
    }
    return faults;
}

// The mnemonic letter of a text ("Set &arena" gives 'a'), or none.
std::optional<QChar> MnemonicOf(const QString& text)
{
    QString rest = text;
    rest.remove(QStringLiteral("&&"));
    const qsizetype at = rest.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= rest.size()) {
        return std::nullopt;
    }
    return rest.at(at + 1).toLower();
}

// Two widgets of one window answering to the same Alt+letter.
QStringList RepeatedMnemonics(QWidget& window, const QString& where)
{
    QStringList faults;
    QHash<QChar, QString> owners;
    for (QWidget* widget : ShownWidgets(window)) {
        QString text;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                   label != nullptr && label->buddy() != nullptr) {
            text = label->text();
        }
        const std::optional<QChar> letter = MnemonicOf(text);
        if (!letter) {
            continue;
        }
        if (owners.contains(*letter)) {
            faults << QStringLiteral("%1: Alt+%2 for both \"%3\" and \"%4\"")
                          .arg(where, QString(*letter), owners.value(*letter), text);
        }
        owners.insert(*letter, text);
    }
    return faults;
}

// A text with words in it that did not come through the made-up language. Rich text is read
// line by line without its tags; a web address needs no translating.
QStringList Untranslated(QWidget& window, const QString& where)
{
    static const QRegularExpression line_break(QStringLiteral("<br>|<p>|</p>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression word(QStringLiteral("\\p{L}{2}"));
    QStringList faults;
    for (QWidget* widget : ShownWidgets(window)) {
        for (const QString& text : TextsOf(*widget)) {
            QString plain = text;
            plain.replace(line_break, QStringLiteral("\n")).remove(tag);
            // A translation of several lines is bracketed as a whole.
            const QString whole = plain.trimmed();
            if (whole.startsWith(QLatin1Char('[')) && whole.endsWith(QLatin1Char(']'))) {
                continue;
            }
            for (QString part : plain.split(QLatin1Char('\n'))) {
                part = part.trimmed();
                const bool translated =
                    part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']'));
                if (!translated && part.contains(word) &&
                    !part.startsWith(QStringLiteral("https://"))) {
                    faults << QStringLiteral("%1 shows \"%2\"").arg(Describe(*widget, where), part);
                }
            }
        }
    }
    return faults;
}

// The one window on screen besides the menu, once it is there.
QWidget* OtherWindow(const QWidget& menu, const QWidget* besides = nullptr)
{
    QWidget* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != &menu && window != besides) {
            if (found != nullptr) {
                return nullptr;
            }
            found = window;
        }
    }
    return found;
}

QWidget* WaitForWindow(const QWidget& menu, const QWidget* besides = nullptr)
{
    QWidget* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = OtherWindow(menu, besides)) != nullptr; })) {
        return nullptr;
    }
    return window;
}

// A UDP port free on loopback right now.
quint16 FreePort()
{
    QUdpSocket socket;
    socket.bind(QHostAddress::LocalHost, 0);
    return socket.localPort();
}

template <typename T> T* Child(QWidget& window, const char* name)
{
    return window.findChild<T*>(QLatin1String(name));
}

void Join(QWidget& dialog, const QString& address, int port, const QString& code)
{
    Child<QComboBox>(dialog, "combo_join_address")->setEditText(address);
    Child<QSpinBox>(dialog, "spin_join_port")->setValue(port);
    Child<QLineEdit>(dialog, "edit_join_code")->setText(code);
    Child<QPushButton>(dialog, "button_join")->click();
    // A code is the host's letters, not a text of the game's to translate.
    Child<QLineEdit>(dialog, "edit_join_code")->clear();
}

// "Play online" in each of its states, the match window it opens, and the match window once
// the other side left. WAIT_FOR_NO_ANSWER adds the 5 s a join waits for a host that does not
// answer.
void WalkOnline(QtOnlineDialog& dialog, const QString& where,
                const std::function<void(const Visit&)>& look, bool wait_for_no_answer)
{
    const auto state = [&](const QString& name) { look({&dialog, where + name}); };
    QTabWidget* tabs = Child<QTabWidget>(dialog, "tabs");
    QVERIFY(tabs != nullptr);

    // A port another program holds.
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::Any, 0));
    Child<QSpinBox>(dialog, "spin_host_port")->setValue(holder.localPort());
    Child<QPushButton>(dialog, "button_host")->click();
    QVERIFY(dialog.GetListeningPort() == 0);
    state(QStringLiteral(" (port taken)"));
    holder.close();
    Child<QSpinBox>(dialog, "spin_host_port")->setValue(FreePort());
    Child<QPushButton>(dialog, "button_host")->click();
    QVERIFY(dialog.GetListeningPort() != 0);
    state(QStringLiteral(" (hosting)"));

    tabs->setCurrentIndex(1);
    const QString loopback = QStringLiteral("127.0.0.1");
    Join(dialog, loopback, FreePort(), QStringLiteral("7KQ2"));
    state(QStringLiteral(" > Join (a code too short)"));
    Join(dialog, QString(), FreePort(), QStringLiteral("7KQ2-M9XD"));
    state(QStringLiteral(" > Join (no address)"));
    if (wait_for_no_answer) {
        Join(dialog, loopback, FreePort(), QStringLiteral("7KQ2-M9XD"));
        const QLabel* status = Child<QLabel>(dialog, "label_status");
        QTRY_VERIFY(status->text().contains(loopback + QLatin1Char(':')));
        const QString asking = status->text();
        constexpr int no_answer_ms = net::Connection::no_answer_after_us / net::us_per_ms;
        QTRY_VERIFY_WITH_TIMEOUT(status->text() != asking, 2 * no_answer_ms);
        state(QStringLiteral(" > Join (no answer)"));
    }

    // A host of its own, never shown, for a match.
    QtOnlineDialog host(
        [] {
            return net::MatchSetup{DefaultArena(), MatchRule(), 1};
        },
        [] { return KeyBindings::DefaultControls(); });
    Child<QSpinBox>(host, "spin_host_port")->setValue(FreePort());
    Child<QPushButton>(host, "button_host")->click();
    QVERIFY(host.GetListeningPort() != 0);
    Join(dialog, loopback, host.GetListeningPort(), host.GetJoinCode());
    state(QStringLiteral(" > Join (looking the host up)"));
    QTRY_VERIFY(dialog.GetMatchWindow() != nullptr && host.GetMatchWindow() != nullptr);
    QtOnlineMatchDialog* match = dialog.GetMatchWindow();
    QVERIFY(QTest::qWaitForWindowExposed(match));
    look({match, where + QStringLiteral(" > match")});
    // The host leaves: the joiner's window shows the result.
    QTest::keyClick(host.GetMatchWindow(), Qt::Key_Escape);
    QTRY_VERIFY(match->GetSession().GetState() == net::Session::State::left);
    look({match, where + QStringLiteral(" > match (the other left)")});
    match->close();
    QTRY_VERIFY(dialog.GetMatchWindow() == nullptr && host.GetMatchWindow() == nullptr);
    QTRY_VERIFY(dialog.isVisible());
}

// The windows that open from within a window: the press-key dialog, the level buttons that
// show for a computer player, the about box's history, the online states and match.
void WalkInside(QWidget& menu, QWidget& window, const QString& where,
                const std::function<void(const Visit&)>& look, bool long_language)
{
    if (qobject_cast<QtControlsDialog*>(&window) != nullptr) {
        QPushButton* key = FormButton(window, QStringLiteral("button_accelerate_1"));
        QVERIFY(key != nullptr);
        key->click();
        QWidget* press_key = WaitForWindow(menu, &window);
        QVERIFY2(press_key != nullptr, "a key button opens no window");
        look({press_key, where + QStringLiteral(" > key")});
        press_key->close();
        QTRY_VERIFY(window.isVisible());
    } else if (qobject_cast<QtPlayersDialog*>(&window) != nullptr) {
        for (const char* name : {"button_type_1", "button_type_2"}) {
            QPushButton* type = FormButton(window, QLatin1String(name));
            QVERIFY(type != nullptr);
            type->click();
        }
        look({&window, where + QStringLiteral(" (computers)")});
    } else if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::ActionRole) {
                button->click();
            }
        }
        QTRY_VERIFY(VisibleChild<QTextEdit>(*box) != nullptr);
        look({&window, where + QStringLiteral(" (history)")});
    } else if (auto* online = qobject_cast<QtOnlineDialog*>(&window)) {
        WalkOnline(*online, where, look, long_language);
    }
}

// A short replay of two computers, saved in DIR.
QString SavedReplay(const QTemporaryDir& dir)
{
    ReplaySetup setup;
    setup.model = model_version;
    setup.started = 1'797'580'800;
    setup.arena = DefaultArena();
    setup.names = {"Ann", "Bob"};
    setup.pilots = {Level::hard, Level::hard};
    ReplayRecorder recorder(setup);
    Match match = StartMatch(setup);
    for (int frame = 0; frame != frames_per_second; ++frame) {
        match.Frame();
        recorder.Record(match);
    }
    const QString path = dir.filePath(QStringLiteral("walk") + QLatin1String(ReplayFile::suffix));
    return ReplayFile::Save(recorder.GetReplay(), path).isEmpty() ? path : QString();
}

// Shows the menu and every window a player opens from it, one after the other, and hands each
// to LOOK while it is on screen. LANGUAGE names the pictures kept of them.
void Walk(const QString& language, const std::function<void(const Visit&)>& look)
{
    // Where each window's picture goes, for a person to look at: QUABBLE_WINDOW_SHOTS=DIR.
    const QString shots = qEnvironmentVariable("QUABBLE_WINDOW_SHOTS");
    int shot = 0;
    const auto look_and_keep = [&](const Visit& visit) {
        look(visit);
        if (!shots.isEmpty()) {
            visit.window->grab().save(QStringLiteral("%1/%2-%3.png")
                                          .arg(shots, language)
                                          .arg(++shot, 2, 10, QLatin1Char('0')));
        }
    };
    QtMenuDialog menu;
    menu.show();
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    look_and_keep({&menu, QStringLiteral("menu")});
    for (QPushButton* button : menu.findChildren<QPushButton*>()) {
        if (button->window() != &menu || !button->isVisible() ||
            button->objectName() == QLatin1String("button_quit")) {
            continue;
        }
        const QString where = QStringLiteral("menu > ") + button->text();
        button->click();
        QWidget* window = WaitForWindow(menu);
        QVERIFY2(window != nullptr, qPrintable(where + QStringLiteral(" opens no window")));
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // As the player sees it: after the layouts have settled.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        look_and_keep({window, where});
        WalkInside(menu, *window, where, look_and_keep,
                   language == pseudo || language == QLatin1String("de"));
        if (QTest::currentTestFailed()) {
            return;
        }
        window->close();
        QTRY_VERIFY2(menu.isVisible() && OtherWindow(menu) == nullptr, qPrintable(where));
    }
    // The replay player, as a replay file opened from the file manager opens it.
    const QTemporaryDir replays;
    const QString replay = SavedReplay(replays);
    QVERIFY(!replay.isEmpty());
    menu.OpenReplay(replay);
    QWidget* player = WaitForWindow(menu);
    QVERIFY2(player != nullptr, "a replay opens no window");
    QVERIFY(QTest::qWaitForWindowExposed(player));
    look_and_keep({player, QStringLiteral("replay")});
    player->close();
    QTRY_VERIFY(menu.isVisible() && OtherWindow(menu) == nullptr);
}

// The texts of one language, installed for as long as this lives.
class Language
{
public:
    explicit Language(const QString& name)
    {
        if (name == pseudo) {
            QCoreApplication::installTranslator(&m_pseudo);
        } else {
            m_real.emplace(QLocale(name));
        }
    }
    ~Language() { QCoreApplication::removeTranslator(&m_pseudo); }
    Language(const Language&) = delete;
    Language& operator=(const Language&) = delete;

    [[nodiscard]] QString Name() const { return m_real ? m_real->Language() : pseudo; }

private:
    PseudoTranslator m_pseudo;
    std::optional<Translations> m_real;
};

// A long name as a player may give it, as long as the game takes.
QString LongName(const char* name)
{
    return QString::fromUtf8(name).left(ChoicesFile::longest_name);
}

// The ball rolls straight into blue's goal: red wins a match of one goal within a second.
Match RedWins()
{
    const ArenaSettings settings = DefaultArena();
    std::vector<SpriteBall> balls{SpriteBall(420, 130, 32, 0, 255, 0)};
    balls.front().SetSpeed(6, 0);
    Match match(Game(settings, CreatePlayers(settings), balls, CreateObstacles(settings)), {}, 0,
                KeyRepeat(), MatchRule{MatchRule::Kind::goals, 1});
    for (int frame = 0; frame != 250 && !match.IsOver(); ++frame) {
        match.Frame();
    }
    return match;
}

// Every text the match windows paint over the arena in the language installed now, with long
// names, and the room each has at the standard arena's size.
QList<std::pair<QString, TextFit>> PaintedTexts(const QString& language)
{
    const QFont base = QApplication::font();
    const QSize arena(standard_arena_size.width, standard_arena_size.height);
    const QString red = LongName("Anna-Katharina Oberhollenzer-Schmid");
    const QString blue = LongName("Maximilian Wolfgang Brandstätter");
    QList<std::pair<QString, TextFit>> texts;

    texts.append({QStringLiteral("goal banner"),
                  ScorePainter::BannerFit(
                      base, QCoreApplication::translate("GoalCue", "Goal! %1").arg(red), arena)});
    texts.append(
        {QStringLiteral("own goal banner"),
         ScorePainter::BannerFit(
             base, QCoreApplication::translate("GoalCue", "Own goal by %1").arg(blue), arena)});

    for (const auto& [cause, p_pauses] :
         {std::pair(PauseCause::pause_key, true), std::pair(PauseCause::pause_key, false),
          std::pair(PauseCause::window_inactive, true)}) {
        texts.append({QStringLiteral("pause note %1/%2").arg(int(cause)).arg(p_pauses),
                      PauseNoteFit(base, arena, cause, p_pauses)});
    }

    const Match won = RedWins();
    if (!won.IsOver()) {
        return {{QStringLiteral("the result's match is not over"), {{1, 1}, {0, 0}}}};
    }
    const QString save_replay =
        QCoreApplication::translate("tamo::qbbl::QtMainDialog", "Save replay");
    MatchResult result(won, {red, blue});
    result.AddButton({ResultChoice::save_replay, save_replay, {}, {}});
    ReplaySetup setup;
    setup.started = 1'766'000'000;
    setup.names = {red.toStdString(), blue.toStdString()};
    const QString replay_name = QCoreApplication::translate("SavedReplay", "%1 %2 against %3")
                                    .arg(QStringLiteral("2025-12-17 19.33.20"), red, blue);
    result.AddLine(
        QCoreApplication::translate("SavedReplay", "Replay saved as \"%1\".").arg(replay_name));
    texts.append({QStringLiteral("result"), ResultPainter::Fit(base, arena, result)});

    // The online window's result, in its own font, with why the match ended.
    const char* const online = "tamo::qbbl::QtOnlineMatchDialog";
    MatchResult online_result(won, {red, blue});
    online_result.RemoveButton(ResultChoice::play_again);
    online_result.AddButton({ResultChoice::save_replay, save_replay, {}, {}});
    for (const QString& line :
         {QCoreApplication::translate(online, "Connection lost"),
          QCoreApplication::translate(online, "%1 left the match").arg(blue),
          QCoreApplication::translate(online, "The two games differ at frame %1").arg(999'999)}) {
        online_result.AddLine(line);
    }
    texts.append({QStringLiteral("online result"),
                  ResultPainter::Fit(OnlineNote::Font(base), arena, online_result)});
    for (const auto& [what, kind] : {std::pair("online: paused", OnlineNote::Kind::paused),
                                     std::pair("online: waiting", OnlineNote::Kind::waiting)}) {
        texts.append(
            {QLatin1String(what), OnlineNote::Fit(base, arena, OnlineNote::Text(kind, blue))});
    }
    for (const bool poor : {false, true}) {
        texts.append(
            {QStringLiteral("online link line, poor %1").arg(poor),
             OnlineNote::LinkLineFit(base, arena, OnlineNote::LinkLine(base, blue, 999, poor))});
    }

    // For a person to look at, as the windows' pictures: the results, a note and the link line.
    if (const QString shots = qEnvironmentVariable("QUABBLE_WINDOW_SHOTS"); !shots.isEmpty()) {
        QPixmap picture(arena);
        picture.fill(Qt::black);
        QPainter painter(&picture);
        ResultPainter().Paint(painter, picture.rect(), result, TextColoursOf(won.GetGame()));
        painter.end();
        picture.save(QStringLiteral("%1/%2-result.png").arg(shots, language));
        picture.fill(Qt::black);
        painter.begin(&picture);
        painter.setFont(OnlineNote::Font(painter.font()));
        ResultPainter().Paint(painter, picture.rect(), online_result, TextColoursOf(won.GetGame()));
        painter.end();
        picture.save(QStringLiteral("%1/%2-online-result.png").arg(shots, language));
        picture.fill(Qt::black);
        painter.begin(&picture);
        OnlineNote::PaintNote(painter, picture.rect(),
                              OnlineNote::Text(OnlineNote::Kind::waiting, blue));
        OnlineNote::PaintLinkLine(painter, picture.rect(),
                                  OnlineNote::LinkLine(base, blue, 999, true), true);
        painter.end();
        picture.save(QStringLiteral("%1/%2-online.png").arg(shots, language));
    }

    constexpr std::int64_t an_hour = 3600 * 50;
    texts.append(
        {QStringLiteral("replay status, paused"),
         QtReplayDialog::StatusFit(
             base, arena, QtReplayDialog::StatusLine(base, setup, an_hour, an_hour, true, 0))});
    texts.append(
        {QStringLiteral("replay status, fastest"),
         QtReplayDialog::StatusFit(
             base, arena, QtReplayDialog::StatusLine(base, setup, an_hour, an_hour, false, 3))});
    return texts;
}

} // namespace

class TestWindowTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pseudoTranslation_data();
    void pseudoTranslation();
    void everyWindow_data();
    void everyWindow();
    void everyTextTranslatable();
    void paintedTexts_data();
    void paintedTexts();
};

void TestWindowTexts::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
}

void TestWindowTexts::pseudoTranslation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("letters") << QStringLiteral("Balls") << QStringLiteral("[Bállšàè]");
    QTest::newRow("mnemonic") << QStringLiteral("Set &arena") << QStringLiteral("[Šét &aréñáàèìò]");
    QTest::newRow("ampersand") << QStringLiteral("A && B") << QStringLiteral("[Á && Bàè]");
    QTest::newRow("placeholders") << QStringLiteral("%1: version %L2")
                                  << QStringLiteral("[%1: véršîõñ %L2àèìò]");
    QTest::newRow("rich text") << QStringLiteral("<b>Quabble</b> &amp; co")
                               << QStringLiteral("[<b>Qüábblé</b> &amp; çõàèìòù]");
    QTest::newRow("empty") << QString() << QString();
}

void TestWindowTexts::pseudoTranslation()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(PseudoTranslate(text), expected);
}

void TestWindowTexts::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    for (const QString& language : Translations::Languages()) {
        QTest::newRow(qPrintable(QLocale(language).nativeLanguageName())) << language;
    }
    QTest::newRow("made-up, 40 % longer") << pseudo;
}

void TestWindowTexts::everyWindow()
{
    QFETCH(QString, language);
    const Language texts(language);
    QCOMPARE(texts.Name(), language);

    QStringList faults;
    int windows = 0;
    Walk(language, [&](const Visit& visit) {
        ++windows;
        faults << Clipped(*visit.window, visit.where)
               << RepeatedMnemonics(*visit.window, visit.where);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    // The menu, the set-up dialogs, the match and the about box at least.
    QVERIFY2(windows > 1, "the walk saw no window besides the menu");
}

void TestWindowTexts::everyTextTranslatable()
{
    const Language texts(pseudo);
    QStringList faults;
    Walk(pseudo, [&](const Visit& visit) { faults << Untranslated(*visit.window, visit.where); });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestWindowTexts::paintedTexts_data()
{
    everyWindow_data();
}

// The texts painted over the arena fit it whole in every language, with long names.
void TestWindowTexts::paintedTexts()
{
    QFETCH(QString, language);
    const Language texts(language);
    QStringList faults;
    const auto painted = PaintedTexts(language);
    for (const auto& [what, fit] : painted) {
        if (!fit.Fits()) {
            faults << QStringLiteral("%1 needs %2x%3 but has %4x%5")
                          .arg(what)
                          .arg(fit.needed.width())
                          .arg(fit.needed.height())
                          .arg(fit.room.width())
                          .arg(fit.room.height());
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(!painted.isEmpty());
}

QTEST_MAIN(TestWindowTexts)
#include "tst_windowtexts.moc"
