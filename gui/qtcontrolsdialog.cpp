// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtcontrolsdialog.h"

#include "choicesfile.h"
#include "focusmark.h"
#include "keybindings.h"
#include "qtpresskeydialog.h"

#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <algorithm>
#include <iterator>

namespace tamo::qbbl {

namespace {

// NativeText gives the key's name as the platform writes it, for people to read and not for
// storing.
QString keyName(int key)
{
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

// A line edit's size hint makes room for this many 'x', plus its margins and frame.
constexpr int line_edit_hint_letters = 17;
// Room for the text cursor after the last letter.
constexpr int cursor_room = 2;

// Makes the line edit wide enough for its whole text, so that a default name that is longer in
// another language shows whole.
void FitToText(QLineEdit& edit)
{
    const QFontMetrics metrics = edit.fontMetrics();
    // What the hint holds beyond its letters is margins and frame. With a hint of 142 and an 'x' 7
    // wide, that is 142 - 17 * 7 = 23, so a text 150 wide needs 150 + 23 + 2 = 175.
    const int frame = edit.sizeHint().width() -
                      line_edit_hint_letters * metrics.horizontalAdvance(QLatin1Char('x'));
    // Only ever widens: a shorter name later leaves the earlier minimum in place.
    edit.setMinimumWidth(std::max(edit.minimumWidth(),
                                  metrics.horizontalAdvance(edit.text()) + frame + cursor_room));
}

} // namespace

QtControlsDialog::QtControlsDialog(QWidget* parent) : tamo::QtHideAndShowDialog(parent)
{
    m_ui.setupUi(this);
    connect(m_ui.button_done, &QPushButton::clicked, this, &QtControlsDialog::close);
    // A longer name would not be kept.
    m_ui.edit_name1->setMaxLength(ChoicesFile::longest_name);
    m_ui.edit_name2->setMaxLength(ChoicesFile::longest_name);

    const Controls defaults = KeyBindings::DefaultControls();
    // Index 0 is the first player's key and index 1 the second's. The buttons and showKeys() use
    // both without a check, so each list must hold two keys.
    m_keys_accel = defaults.keys_accel;
    m_keys_turn = defaults.keys_turn;

    // Each button passes the very element it changes, so AskKey needs no knowledge of which list
    // it is in.
    connect(m_ui.button_accelerate_1, &QPushButton::clicked, this,
            [this] { AskKey(m_keys_accel[0], 0, tr("push")); });
    connect(m_ui.button_accelerate_2, &QPushButton::clicked, this,
            [this] { AskKey(m_keys_accel[1], 1, tr("push")); });
    connect(m_ui.button_turn_1, &QPushButton::clicked, this,
            [this] { AskKey(m_keys_turn[0], 0, tr("turn")); });
    connect(m_ui.button_turn_2, &QPushButton::clicked, this,
            [this] { AskKey(m_keys_turn[1], 1, tr("turn")); });
    for (QPushButton* button : {m_ui.button_accelerate_1, m_ui.button_turn_1,
                                m_ui.button_accelerate_2, m_ui.button_turn_2}) {
        FocusMark::Attach(button);
    }

    showKeys();
}

void QtControlsDialog::showEvent(QShowEvent* event)
{
    // Once polished, with the style sheet's font.
    FitToText(*m_ui.edit_name1);
    FitToText(*m_ui.edit_name2);
    tamo::QtHideAndShowDialog::showEvent(event);
}

// The names go out as typed, untrimmed and possibly empty; playerName() is what supplies a
// fallback.
Controls QtControlsDialog::getControls() const
{
    Controls controls;
    controls.keys_accel = m_keys_accel;
    controls.keys_turn = m_keys_turn;
    controls.names = getNames();
    return controls;
}

void QtControlsDialog::setControls(const Controls& controls)
{
    // Copied element by element, so a list of another length cannot resize the dialog's own:
    // missing entries keep their keys and extra ones are dropped. It also keeps the references
    // handed to AskKey valid.
    for (std::size_t i = 0; i != m_keys_accel.size() && i != controls.keys_accel.size(); ++i) {
        m_keys_accel[i] = controls.keys_accel[i];
    }
    for (std::size_t i = 0; i != m_keys_turn.size() && i != controls.keys_turn.size(); ++i) {
        m_keys_turn[i] = controls.keys_turn[i];
    }
    QLineEdit* const edits[] = {m_ui.edit_name1, m_ui.edit_name2};
    for (std::size_t i = 0; i != std::size(edits) && i != controls.names.size(); ++i) {
        // setText() cuts a name longer than the edit's maximum length.
        edits[i]->setText(QString::fromStdString(controls.names[i]));
    }
    showKeys();
}

// The captions do not follow the keys by themselves, so every change to the key lists must end
// with this call.
void QtControlsDialog::showKeys()
{
    m_ui.button_accelerate_1->setText(keyName(m_keys_accel[0]));
    m_ui.button_accelerate_2->setText(keyName(m_keys_accel[1]));
    m_ui.button_turn_1->setText(keyName(m_keys_turn[0]));
    m_ui.button_turn_2->setText(keyName(m_keys_turn[1]));
}

std::vector<std::string> QtControlsDialog::getNames() const
{
    return {m_ui.edit_name1->text().toStdString(), m_ui.edit_name2->text().toStdString()};
}

// The name to address a player by: " Ann " gives "Ann", and a name of only spaces gives the
// translated colour.
QString QtControlsDialog::playerName(std::size_t player) const
{
    const QString typed = (player == 0 ? m_ui.edit_name1 : m_ui.edit_name2)->text().trimmed();
    if (!typed.isEmpty()) {
        return typed;
    }
    return player == 0 ? tr("Red") : tr("Blue");
}

// The callback keeps key by reference and uses it when the dialog closes, so key must be an
// element of this dialog's lists, never a local variable.
void QtControlsDialog::AskKey(int& key, std::size_t player, const QString& action)
{
    auto* const dialog = new QtPressKeyDialog(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->askFor(playerName(player), action);
    // Runs inside the press-key dialog's close, while it still exists; it is deleted later.
    ShowChildInPlace(dialog, [this, dialog, &key]() {
        // 0 means that no key was chosen, and the old one stays.
        if (const int pressed = dialog->GetKey(); pressed != 0) {
            // Keeps the four keys distinct by swapping. If push is A for one player and turn is L
            // for the other, choosing L for push turns the other's L into A.
            for (std::vector<int>* keys : {&m_keys_accel, &m_keys_turn}) {
                for (int& other : *keys) {
                    // Compared by address, so that choosing the same key again leaves its own slot
                    // alone.
                    if (&other != &key && other == pressed) {
                        other = key;
                    }
                }
            }
            // Must come after the loop, which hands out the old value of key.
            key = pressed;
        }
        // Refreshes all the buttons, as a swap may have changed one besides the button clicked.
        showKeys();
    });
}

} // namespace tamo::qbbl
