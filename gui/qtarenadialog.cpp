// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtarenadialog.h"

#include "windowframe.h"

#include <QCoreApplication>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <algorithm>

namespace tamo::qbbl {

namespace {

// The form's translation context, which the items' texts share with the labels.
constexpr char form_context[] = "QtQuabbleArenaDialog";

// Selects the item of that value; a value the list does not offer leaves it as it is.
template <typename Value> void Select(QComboBox& box, Value value)
{
    const int index = box.findData(QVariant::fromValue(value));
    if (index >= 0) {
        box.setCurrentIndex(index);
    }
}

template <typename Value, std::size_t n>
void Fill(QComboBox& box, const Choice<Value> (&choices)[n], Value selected)
{
    for (const Choice<Value>& choice : choices) {
        const QByteArray text(choice.text.data(), qsizetype(choice.text.size()));
        box.addItem(QCoreApplication::translate(form_context, text.constData()),
                    QVariant::fromValue(choice.value));
    }
    Select(box, selected);
}

// The selected item's value; with no selection the last item's, as every index but the first
// always gave.
template <typename Value, std::size_t n>
Value Read(const QComboBox& box, const Choice<Value> (&choices)[n])
{
    const QVariant data = box.currentData();
    for (const Choice<Value>& choice : choices) {
        if (data == QVariant::fromValue(choice.value)) {
            return choice.value;
        }
    }
    return choices[n - 1].value;
}

} // namespace

QtArenaDialog::QtArenaDialog(QWidget* parent) : tamo::QtHideAndShowDialog(parent)
{
    m_ui.setupUi(this);
    const ArenaChoices defaults;
    Fill(*m_ui.box_screen_size, screen_size_choices, defaults.screen_size);
    Fill(*m_ui.box_nballs, ball_choices, defaults.balls);
    Fill(*m_ui.box_obstacles, obstacle_choices, defaults.obstacles);
    Fill(*m_ui.box_formation, formation_choices, defaults.formation);
    Fill(*m_ui.box_friction, friction_choices, defaults.friction);
    Fill(*m_ui.box_sound, sound_choices, defaults.sound);
    Fill(*m_ui.box_match, match_length_choices, defaults.match_length);
    connect(m_ui.button_done, &QPushButton::clicked, this, &QtArenaDialog::close);
}

void QtArenaDialog::showEvent(QShowEvent* event)
{
    // A longer item (in another language) widens the dialog rather than being cut off: a box's
    // minimum width from the form would otherwise hold it narrower than its items.
    for (QComboBox* box : findChildren<QComboBox*>()) {
        box->setMinimumWidth(std::max(box->minimumWidth(), box->sizeHint().width()));
    }
    tamo::QtHideAndShowDialog::showEvent(event);
}

ArenaChoices QtArenaDialog::getArenaChoices() const
{
    return {.screen_size = Read(*m_ui.box_screen_size, screen_size_choices),
            .balls = Read(*m_ui.box_nballs, ball_choices),
            .obstacles = Read(*m_ui.box_obstacles, obstacle_choices),
            .formation = Read(*m_ui.box_formation, formation_choices),
            .friction = Read(*m_ui.box_friction, friction_choices),
            .sound = Read(*m_ui.box_sound, sound_choices),
            .match_length = Read(*m_ui.box_match, match_length_choices)};
}

void QtArenaDialog::setArenaChoices(const ArenaChoices& choices)
{
    Select(*m_ui.box_screen_size, choices.screen_size);
    Select(*m_ui.box_nballs, choices.balls);
    Select(*m_ui.box_obstacles, choices.obstacles);
    Select(*m_ui.box_formation, choices.formation);
    Select(*m_ui.box_friction, choices.friction);
    Select(*m_ui.box_sound, choices.sound);
    Select(*m_ui.box_match, choices.match_length);
}

ArenaSettings QtArenaDialog::getArenaSettings() const
{
    // "Full screen" leaves room for the window's frame, so the whole arena stays on the screen.
    const QSize room = screen()->availableGeometry().size() - window_frame_room;
    const ArenaSize full_screen{room.width(), room.height()};
    return ArenaSettingsFor(getArenaChoices(), full_screen);
}

MatchRule QtArenaDialog::getMatchRule() const
{
    return RuleOf(getArenaChoices().match_length);
}

bool QtArenaDialog::getSound() const
{
    return getArenaChoices().sound == SoundMode::on;
}

} // namespace tamo::qbbl
