// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Finding the program's windows and their widgets as a player sees them, and pressing keys in
// them.

#include <QObject>
#include <QString>
#include <QWidget>
#include <Qt>

class QPushButton;

namespace testsupport {

// The one window on screen, or null when there is none or more than one.
[[nodiscard]] QWidget* OnlyVisibleWindow();

// The first visible widget of type T among the parent's descendants, or null.
template <typename T> [[nodiscard]] T* VisibleChild(const QObject& parent)
{
    for (T* child : parent.findChildren<T*>()) {
        if (child->isVisible()) {
            return child;
        }
    }
    return nullptr;
}

// The widget of the window's own form with the given object name, or null. The set-up
// dialogs, children of the menu, use some of the menu's names for widgets of their own.
template <typename T> [[nodiscard]] T* FormWidget(const QWidget& window, const QString& name)
{
    for (T* widget : window.findChildren<T*>(name)) {
        if (widget->window() == &window) {
            return widget;
        }
    }
    return nullptr;
}

[[nodiscard]] QPushButton* FormButton(const QWidget& window, const QString& name);

// One key press delivered straight to the widget, as the window system hands it over, at
// TIMESTAMP milliseconds of the window system's clock (0: none, as Qt's own synthetic events).
void SendKeyPress(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                  bool auto_repeat = false, quint64 timestamp = 0);
// The same for letting go of a key. X11 marks the release before each repeated press as a
// repeat too, when Qt finds both.
void SendKeyRelease(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    bool auto_repeat = false, quint64 timestamp = 0);

} // namespace testsupport
