// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playdevices.h"

#include "qtpresskeydialog.h"
#include "sdlapi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace tamo::qbbl {

namespace {

// The window a pad acts on: the one the keyboard would, or else the one on screen, since the
// pads are read whether the game has the keyboard or not.
QWidget* TargetWindow()
{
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
            if (shown != nullptr) {
                return nullptr;
            }
            shown = widget;
        }
    }
    return shown;
}

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

} // namespace

PlayDevices::PlayDevices(QObject* parent) : QObject(parent), m_idle_timer(new QTimer(this))
{
    connect(m_idle_timer, &QTimer::timeout, this, &PlayDevices::Poll);
}

PlayDevices::~PlayDevices()
{
    if (m_loader.joinable()) {
        m_loader.join();
    }
}

void PlayDevices::Start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // Loading SDL's libraries and opening a sound server take tens of milliseconds: off this
    // thread, so that the menu answers meanwhile.
    m_loader = std::thread([this] {
        auto sound = std::make_unique<Sound>();
        if (Sdl() != nullptr) {
            std::string error;
            if (!sound->Open(error)) {
                std::fprintf(stderr, "quabble: no sound (%s)\n", error.c_str());
                sound.reset();
            }
        } else {
            sound.reset();
        }
        QMetaObject::invokeMethod(
            this,
            [this, opened = sound.release()] {
                m_sound.reset(opened);
                Loaded();
            },
            Qt::QueuedConnection);
    });
}

void PlayDevices::Loaded()
{
    m_loader.join();
    // The pads start here, on the thread that reads them.
    if (Sdl() != nullptr && m_pads.Open()) {
        if (!m_match) {
            m_idle_timer->start(idle_poll_ms);
        }
    }
    m_ready = true;
    emit ready();
}

Sound* PlayDevices::GetSound()
{
    return m_sound.get();
}

bool PlayDevices::HasPadPlayer(int player) const
{
    return m_pads.HasPlayer(player);
}

void PlayDevices::SetMatchHandler(MatchHandler handler)
{
    m_match = std::move(handler);
    if (m_match) {
        m_idle_timer->stop();
    } else if (m_pads.IsOpen()) {
        m_idle_timer->start(idle_poll_ms);
    }
}

void PlayDevices::Poll()
{
    for (const PadEvent& event : m_pads.Poll()) {
        if (m_match) {
            m_match(event);
        } else {
            Navigate(event);
        }
    }
}

void PlayDevices::Navigate(const PadEvent& event)
{
    if (event.kind != PadEvent::Kind::pressed) {
        return;
    }
    QWidget* window = TargetWindow();
    if (window == nullptr) {
        return;
    }
    // An open drop-down list takes the keys a list takes, through its view.
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* focus = popup != nullptr ? popup->focusWidget() : window->focusWidget();
    if (focus == nullptr) {
        focus = popup != nullptr ? popup : window;
    }
    // The press-key dialog takes any key as the new binding; a pad can only leave it.
    const bool asks_key = qobject_cast<QtPressKeyDialog*>(window) != nullptr;

    switch (event.button) {
    case PadButton::up:
    case PadButton::left:
        if (!asks_key) {
            SendKey(focus, popup != nullptr ? Qt::Key_Up : Qt::Key_Backtab, Qt::NoModifier);
        }
        break;
    case PadButton::down:
    case PadButton::right:
        if (!asks_key) {
            SendKey(focus, popup != nullptr ? Qt::Key_Down : Qt::Key_Tab);
        }
        break;
    case PadButton::south:
        if (!asks_key) {
            SendKey(focus, popup != nullptr ? Qt::Key_Return : Qt::Key_Space);
        }
        break;
    case PadButton::east:
        SendKey(popup != nullptr ? focus : window, Qt::Key_Escape);
        break;
    case PadButton::start:
        if (auto* start = window->findChild<QPushButton*>(QStringLiteral("button_start"));
            start != nullptr && !asks_key && popup == nullptr) {
            start->click();
        }
        break;
    default:
        break;
    }
}

} // namespace tamo::qbbl
