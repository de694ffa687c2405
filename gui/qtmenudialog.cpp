// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtmenudialog.h"

#include "aboutbox.h"
#include "arena.h"
#include "focusmark.h"
#include "game.h"
#include "keybindings.h"
#include "level.h"
#include "padbuttonevent.h"
#include "pictures.h"
#include "playdevices.h"
#include "qtarenadialog.h"
#include "qtcontrolsdialog.h"
#include "qtmaindialog.h"
#include "qtonlinedialog.h"
#include "qtonlinematchdialog.h"
#include "qtplayersdialog.h"
#include "qtreplaydialog.h"
#include "qtreplaysdialog.h"
#include "settings.h"

#include <QCoreApplication>
#include <QTimer>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace tamo::qbbl {

// Runs the menu window, whose buttons open other dialogs in its place and start matches with
// whatever is chosen at that moment. The controls, players, arena and online dialogs are made here
// and live on under the menu; they hold the choices, and getChoices and setChoices read and write
// them there. When a dialog's choices may have changed, KeepChoices gathers a snapshot and hands
// it to the callback set by keepChoicesWith. Match and replay windows are instead made for each
// opening and deleted on closing. One PlayDevices serves the menu's whole life and is lent to each
// match window.
QtMenuDialog::QtMenuDialog(QWidget* parent)
    : QtHideAndShowDialog(parent), m_controls_dialog(new QtControlsDialog(this)),
      m_players_dialog(new QtPlayersDialog(this)), m_arena_dialog(new QtArenaDialog(this)),
      m_devices(new PlayDevices(this))
{
    // Has to come before the rest of the body: the labels and buttons used below are created here.
    m_ui.setupUi(this);
    ShowSharpPicture(*m_ui.label, QStringLiteral(":/images/PlayerRed.png"));
    ShowSharpPicture(*m_ui.label_2, QStringLiteral(":/images/PlayerBlue.png"));
    ShowPilots();
    ShowSharpPicture(*m_ui.label_8, QStringLiteral(":/images/T.png"));
    ShowSharpPicture(*m_ui.label_7, QStringLiteral(":/images/T.png"));
    // What a screen reader says and a newcomer sees on pointing at a picture.
    const std::pair<QLabel*, QString> pictures[] = {
        {m_ui.label, tr("The red player, player 1")},
        {m_ui.label_2, tr("The blue player, player 2")},
        {m_ui.label_8, tr("Quabble")},
        {m_ui.label_7, tr("Quabble")},
    };
    for (const auto& [picture, text] : pictures) {
        picture->setAccessibleName(text);
        picture->setToolTip(text);
    }
    // The inner callback runs on every close of the dialog, Escape included, and before the menu
    // shows again.
    connect(m_ui.button_set_controls, &QPushButton::clicked, this,
            [this] { ShowChildInPlace(m_controls_dialog, [this] { KeepChoices(); }); });
    connect(m_ui.button_set_players, &QPushButton::clicked, this, &QtMenuDialog::onPlayersClick);
    connect(m_ui.button_set_arena, &QPushButton::clicked, this,
            [this] { ShowChildInPlace(m_arena_dialog, [this] { KeepChoices(); }); });
    connect(m_ui.button_start, &QPushButton::clicked, this, &QtMenuDialog::onStartClick);
    // The host's arena and match length, and each side's keys and names, as chosen now.
    m_online_dialog = new QtOnlineDialog(
        [this] {
            return net::MatchSetup{m_arena_dialog->getArenaSettings(),
                                   RuleOf(m_arena_dialog->getArenaChoices().match_length)};
        },
        [this] { return m_controls_dialog->getControls(); }, this);
    // The online button below passes no closing callback, so a change to the host list is kept
    // through this one.
    m_online_dialog->keepRecentHostsWith([this] { KeepChoices(); });
    connect(m_online_dialog, &QtOnlineDialog::matchStarting, this,
            [this](QtOnlineMatchDialog* window) {
                // The sound choice is read when the match window is announced, not when the
                // connection is made.
                window->UseDevices(m_devices, m_arena_dialog->getSound());
            });
    connect(m_ui.button_online, &QPushButton::clicked, this,
            [this] { ShowChildInPlace(m_online_dialog); });
    connect(m_ui.button_replays, &QPushButton::clicked, this, &QtMenuDialog::onReplaysClick);
    connect(m_ui.button_about, &QPushButton::clicked, this, [this] { OpenAboutBox(this); });
    connect(m_ui.button_quit, &QPushButton::clicked, this, &QtMenuDialog::close);

    for (QPushButton* button : {m_ui.button_set_controls, m_ui.button_set_players,
                                m_ui.button_set_arena, m_ui.button_start, m_ui.button_online,
                                m_ui.button_replays, m_ui.button_about, m_ui.button_quit}) {
        FocusMark::Attach(button);
    }
}

void QtMenuDialog::paintEvent(QPaintEvent* event)
{
    QtHideAndShowDialog::paintEvent(event);
    // Only once the menu is on screen: nobody waits for SDL to see it.
    if (!m_devices->IsStarted()) {
        // A zero timer fires from the event loop, so this paint returns before Start runs. With
        // the devices as context, the call is dropped if they are destroyed first.
        QTimer::singleShot(0, m_devices, &PlayDevices::Start);
    }
}

void QtMenuDialog::padButtonEvent(PadButtonEvent* event)
{
    // Start acts as a click on the start button, whatever has the focus. Other buttons go to the
    // base class, which ignores the event and so leaves them to walk the window.
    if (event->Button() == PadButton::start) {
        event->accept();
        m_ui.button_start->click();
        return;
    }
    QtHideAndShowDialog::padButtonEvent(event);
}

void QtMenuDialog::onPlayersClick()
{
    // The names as the controls dialog has them now, which may have changed since last time.
    m_players_dialog->showNames(m_controls_dialog->getControls().names);
    // The players dialog can change who steers a side, so the pictures are brought up to date
    // while the menu is still hidden.
    ShowChildInPlace(m_players_dialog, [this] {
        ShowPilots();
        KeepChoices();
    });
}

KeptChoices QtMenuDialog::getChoices() const
{
    KeptChoices choices;
    choices.arena = m_arena_dialog->getArenaChoices();
    choices.controls = m_controls_dialog->getControls();
    choices.players = m_players_dialog->getPlayers();
    choices.recent_hosts = m_online_dialog->getRecentHosts();
    return choices;
}

void QtMenuDialog::setChoices(const KeptChoices& choices)
{
    m_arena_dialog->setArenaChoices(choices.arena);
    m_controls_dialog->setControls(choices.controls);
    m_players_dialog->setPlayers(choices.players);
    m_online_dialog->setRecentHosts(choices.recent_hosts);
    // The pictures do not follow the players dialog by themselves, so each change of the pilots
    // needs this call.
    ShowPilots();
}

void QtMenuDialog::keepChoicesWith(std::function<void(const KeptChoices&)> keep)
{
    m_keep = std::move(keep);
}

void QtMenuDialog::KeepChoices() const
{
    // Until a callback is set, closing a dialog keeps nothing and no snapshot is gathered.
    if (m_keep) {
        m_keep(getChoices());
    }
}

void QtMenuDialog::ShowPilots()
{
    const Pilots pilots = m_players_dialog->getPilots();
    QLabel* const pictures[] = {m_ui.label_3, m_ui.label_4};
    // Entry 0 is red and entry 1 blue; an empty entry is a person, a filled one the computer's
    // level. With red empty and blue filled, label_3 shows the human and label_4 the computer. The
    // double bound leaves a picture without a pilot as it was.
    for (std::size_t i = 0; i != pilots.size() && i != std::size(pictures); ++i) {
        ShowSharpPicture(*pictures[i], pilots[i] ? QStringLiteral(":/images/Computer.png")
                                                 : QStringLiteral(":/images/Human.png"));
        const bool red = i == 0;
        if (pilots[i]) {
            // The level's name doubles as the translation key, and shows untranslated where the
            // language has no entry for it. The std::string gives translate the null-terminated
            // text it needs.
            const std::string level_name(LevelName(*pilots[i]));
            const QString level = QCoreApplication::translate("Level", level_name.c_str());
            pictures[i]->setAccessibleName(tr("Computer"));
            pictures[i]->setToolTip((red ? tr("The computer plays red, at level %1")
                                         : tr("The computer plays blue, at level %1"))
                                        .arg(level));
        } else {
            pictures[i]->setAccessibleName(tr("Human"));
            pictures[i]->setToolTip(red ? tr("A person plays red") : tr("A person plays blue"));
        }
    }
}

void QtMenuDialog::onStartClick()
{
    // Read afresh on every start, so a match always plays with the latest choices.
    const ArenaSettings settings = m_arena_dialog->getArenaSettings();
    // One snapshot supplies the keys, the names on screen and the names in the replay, so they
    // agree.
    const Controls controls = m_controls_dialog->getControls();
    const Game game = MakeGame(settings);

    // The window takes its own copy of the match and is gone once it closes.
    std::vector<QString> names;
    for (const std::string& name : controls.names) {
        names.push_back(QString::fromStdString(name));
    }
    auto* window = new QtMainDialog(game, this, m_players_dialog->getPilots(),
                                    KeyBindings(controls), m_arena_dialog->getMatchRule(), names);
    // Without this, each finished match would stay in memory as a child of the menu until the menu
    // itself went.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // The window's countdown has run since its constructor but can only fire from the event loop,
    // so the devices and the recorder are in place before the first frame.
    window->UseDevices(m_devices, m_arena_dialog->getSound());
    window->RecordReplays(settings, controls.names);
    ShowChildInPlace(window);
}

void QtMenuDialog::onReplaysClick()
{
    // Made afresh each time: the list shows the matches kept since.
    auto* list = new QtReplaysDialog(QString(), this);
    // Closing brings the menu back first, from within the close event; the list is deleted after
    // that.
    list->setAttribute(Qt::WA_DeleteOnClose);
    ShowChildInPlace(list);
}

void QtMenuDialog::OpenReplay(const QString& path)
{
    // The menu need not be visible for this: hiding a hidden window does nothing, and closing the
    // replay shows the menu either way.
    auto* window = new QtReplayDialog(path, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    ShowChildInPlace(window);
}

} // namespace tamo::qbbl
