// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtplayersdialog.h"

#include "focusmark.h"
#include "pictures.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QSizePolicy>
#include <iterator>
#include <string>

namespace tamo::qbbl {

// Keeps each player's row as a Choice in m_choices, the two settings beside the two buttons that
// show them, and turns clicks and arrow keys into changes of that state. Clicks arrive through the
// lambdas connected here, Left and Right through eventFilter; both end in StepType or StepLevel,
// which change the Choice and then call ShowChoice to bring the buttons up to date. setPlayers
// takes the same path from outside, and the getters read the state, not the buttons. The buttons
// must be stored in the rows before the loop below uses them.
QtPlayersDialog::QtPlayersDialog(QWidget* parent) : tamo::QtHideAndShowDialog(parent)
{
    m_ui.setupUi(this);
    ShowSharpPicture(*m_ui.label_color_1, QStringLiteral(":/images/PlayerRed.png"));
    ShowSharpPicture(*m_ui.label_color_2, QStringLiteral(":/images/PlayerBlue.png"));
    connect(m_ui.button_done, &QPushButton::clicked, this, &QtPlayersDialog::close);

    m_choices.resize(2);
    m_choices[0].type_button = m_ui.button_type_1;
    m_choices[0].level_button = m_ui.button_level_1;
    m_choices[1].type_button = m_ui.button_type_2;
    m_choices[1].level_button = m_ui.button_level_2;
    connect(m_ui.button_type_1, &QPushButton::clicked, this, [this] { StepType(m_choices[0]); });
    connect(m_ui.button_type_2, &QPushButton::clicked, this, [this] { StepType(m_choices[1]); });
    connect(m_ui.button_level_1, &QPushButton::clicked, this,
            [this] { StepLevel(m_choices[0], 1); });
    connect(m_ui.button_level_2, &QPushButton::clicked, this,
            [this] { StepLevel(m_choices[1], 1); });
    for (const Choice& choice : m_choices) {
        for (QPushButton* button : {choice.type_button, choice.level_button}) {
            FocusMark::Attach(button);
            button->installEventFilter(this);
        }
        // A human's row has no level, but the columns keep their places.
        QSizePolicy policy = choice.level_button->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        choice.level_button->setSizePolicy(policy);
        ShowChoice(choice);
    }
}

Pilots QtPlayersDialog::getPilots() const
{
    // Built from getPlayers, so both getters answer from the same rows.
    return PilotsOf(getPlayers());
}

std::vector<PlayerChoice> QtPlayersDialog::getPlayers() const
{
    std::vector<PlayerChoice> players;
    for (const Choice& choice : m_choices) {
        players.push_back({choice.computer, choice.level});
    }
    return players;
}

// The shorter of the two lists sets the end: with one entry given, the second row keeps what it
// had.
void QtPlayersDialog::setPlayers(const std::vector<PlayerChoice>& players)
{
    for (std::size_t i = 0; i != m_choices.size() && i != players.size(); ++i) {
        m_choices[i].computer = players[i].computer;
        m_choices[i].level = players[i].level;
        ShowChoice(m_choices[i]);
    }
}

void QtPlayersDialog::showNames(const std::vector<std::string>& names)
{
    QLabel* const labels[] = {m_ui.label_name_1, m_ui.label_name_2};
    for (std::size_t i = 0; i != names.size() && i != std::size(labels); ++i) {
        labels[i]->setText(QString::fromStdString(names[i]));
    }
}

// The filter sees a key before the button does. Returning true keeps Left and Right from the
// button, which would otherwise move the focus with them; false lets the event go on as usual.
bool QtPlayersDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        return false;
    }
    const int step = key == Qt::Key_Right ? 1 : -1;
    for (Choice& choice : m_choices) {
        if (watched == choice.type_button) {
            // Two types: back and on are the same step.
            StepType(choice);
            return true;
        }
        if (watched == choice.level_button) {
            StepLevel(choice, step);
            return true;
        }
    }
    return false;
}

void QtPlayersDialog::StepType(Choice& choice)
{
    choice.computer = !choice.computer;
    ShowChoice(choice);
}

void QtPlayersDialog::StepLevel(Choice& choice, int step)
{
    // Adding the count keeps the sum from going below zero. Were there three levels, a step back
    // from the first would give (0 - 1 + 3) % 3 = 2, the last, and a step on from the last (2 + 1
    // + 3) % 3 = 0. A level's enum value serves as its index, so all_levels must keep the order of
    // the enum.
    const int count = static_cast<int>(std::size(all_levels));
    const int index = (static_cast<int>(choice.level) + step + count) % count;
    choice.level = all_levels[index];
    ShowChoice(choice);
}

// CHOICE must be an element of m_choices, not a copy: its address tells the red row from the blue
// one.
void QtPlayersDialog::ShowChoice(const Choice& choice)
{
    const QString picture = choice.computer ? QStringLiteral("Computer") : QStringLiteral("Human");
    choice.type_button->setIcon(SharpIcon(QStringLiteral(":/images/%1.png").arg(picture),
                                          choice.type_button->devicePixelRatio()));
    // What a screen reader says and a newcomer sees on pointing at a picture.
    const bool red = &choice == &m_choices.front();
    if (choice.computer) {
        choice.type_button->setAccessibleName(tr("Computer"));
        choice.type_button->setToolTip(red ? tr("The computer plays red; click for a person")
                                           : tr("The computer plays blue; click for a person"));
    } else {
        choice.type_button->setAccessibleName(tr("Human"));
        choice.type_button->setToolTip(red ? tr("A person plays red; click for the computer")
                                           : tr("A person plays blue; click for the computer"));
    }
    const std::string level_name(LevelName(choice.level));
    // The level names are translated in the context "Level", not this class's, so tr() would not
    // find them.
    const QString level = QCoreApplication::translate("Level", level_name.c_str());
    choice.level_button->setText(level);
    choice.level_button->setAccessibleName(level);
    choice.level_button->setToolTip(
        tr("How well the computer plays: %1; click for the next level").arg(level));
    // The text above is set even while the button is hidden, so a switch to the computer shows the
    // level that was kept.
    choice.level_button->setVisible(choice.computer);
}

} // namespace tamo::qbbl
