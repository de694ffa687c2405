// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "padwalk.h"

#include "padbuttonevent.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <optional>

namespace tamo::qbbl {

namespace {

// Prefers the modal dialog, then the active window, then the one visible top-level window. Gives
// null when nothing is visible, or when two or more windows are visible and none is active.
QWidget* TargetWindow()
{
    // A modal dialog blocks input to the windows behind it, so it must win over them.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        return modal;
    }
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    QWidget* shown = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // An open list or a tool tip is a window too, but lies over the one that counts.
        const Qt::WindowType type = widget->windowType();
        if (widget->isVisible() && type != Qt::Popup && type != Qt::ToolTip) {
            // With a second candidate there is no telling which one is meant, so no window is
            // picked.
            if (shown != nullptr) {
                return nullptr;
            }
            shown = widget;
        }
    }
    return shown;
}

// Sends a whole keystroke, since a push button goes down on Space's press and clicks only on its
// release. sendEvent delivers at once, so both events can live on the stack.
void SendKey(QWidget* target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

std::optional<int> ListKey(PadButton button)
{
    switch (button) {
    case PadButton::up:
    case PadButton::left:
        return Qt::Key_Up;
    case PadButton::down:
    case PadButton::right:
        return Qt::Key_Down;
    case PadButton::south:
        return Qt::Key_Return;
    case PadButton::east:
        return Qt::Key_Escape;
    default:
        return std::nullopt;
    }
}

// The keys for the focused widget; B is the window's Escape.
std::optional<int> FocusKey(PadButton button)
{
    switch (button) {
    case PadButton::up:
    case PadButton::left:
        return Qt::Key_Backtab;
    case PadButton::down:
    case PadButton::right:
        return Qt::Key_Tab;
    case PadButton::south:
        return Qt::Key_Space;
    default:
        return std::nullopt;
    }
}

// focusWidget() remembers the child that had the focus even while its window is inactive, so the
// walk goes on when another program has the keyboard.
QWidget* FocusOr(QWidget* widget)
{
    QWidget* focus = widget->focusWidget();
    return focus != nullptr ? focus : widget;
}

} // namespace

void WalkWindows(PadButton button)
{
    QWidget* window = TargetWindow();
    if (window == nullptr) {
        return;
    }
    if (QWidget* popup = QApplication::activePopupWidget()) {
        // Through the list's view, which has the focus within the popup.
        if (const auto key = ListKey(button)) {
            SendKey(FocusOr(popup), *key);
        }
        // Returns even for a button without a list key, so the window under an open list gets
        // nothing.
        return;
    }
    PadButtonEvent event(button);
    QCoreApplication::sendEvent(window, &event);
    // Delivery was synchronous, so the window's answer is already in the event.
    if (event.isAccepted()) {
        return;
    }
    // Escape goes to the window itself, the other keys to its focused child: down becomes Tab
    // there.
    if (button == PadButton::east) {
        SendKey(window, Qt::Key_Escape);
    } else if (const auto key = FocusKey(button)) {
        SendKey(FocusOr(window), *key);
    }
}

} // namespace tamo::qbbl
