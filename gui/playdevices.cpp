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
#include <algorithm>
#include <cstdio>
#include <utility>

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
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_worker.joinable()) {
        m_worker.join();
    }
}

void PlayDevices::Start()
{
    if (m_started) {
        return;
    }
    m_started = true;
    // Loading SDL's libraries and making the sounds take tens of milliseconds, and opening a
    // sound server can take longer: off this thread, so that the windows answer meanwhile.
    m_worker = std::thread([this] { Work(); });
}

void PlayDevices::Work()
{
    const bool loaded = Sdl() != nullptr;
    // Made before the lock is taken: a match asking for the sound meanwhile does not wait for
    // the effects' arithmetic.
    auto sound = loaded ? std::make_unique<Sound>() : nullptr;
    std::unique_lock lock(m_mutex);
    m_sound = std::move(sound);
    QMetaObject::invokeMethod(
        this, [this, loaded] { Loaded(loaded); }, Qt::QueuedConnection);
    if (!loaded) {
        return;
    }
    // Opens and closes the device as the matches come and go. A request that fails is not
    // tried again until the next match asks.
    bool asked = false;
    bool told = false;
    for (;;) {
        m_wake.wait(lock, [this, &asked] { return m_stopping || m_sound_wanted != asked; });
        if (m_stopping) {
            break;
        }
        asked = m_sound_wanted;
        lock.unlock();
        if (asked) {
            std::string error;
            if (!m_sound->Open(error) && !told) {
                std::fprintf(stderr, "quabble: no sound (%s)\n", error.c_str());
                told = true;
            }
        } else {
            m_sound->Close();
        }
        lock.lock();
    }
    lock.unlock();
    m_sound->Close();
}

void PlayDevices::Loaded(bool sdl)
{
    // The pads start here, on the thread that reads them.
    if (sdl && m_pads.Open()) {
        if (!m_match) {
            m_idle_timer->start(idle_poll_ms);
        }
    }
    m_ready = true;
    emit ready();
}

void PlayDevices::RequestSound()
{
    ++m_sound_requests;
    {
        const std::lock_guard lock(m_mutex);
        m_sound_wanted = m_sound_requests > 0;
    }
    m_wake.notify_one();
}

void PlayDevices::ReleaseSound()
{
    m_sound_requests = std::max(m_sound_requests - 1, 0);
    {
        const std::lock_guard lock(m_mutex);
        m_sound_wanted = m_sound_requests > 0;
    }
    m_wake.notify_one();
}

Sound* PlayDevices::GetSound()
{
    // Made before ready() was sent, and never replaced.
    return m_ready ? m_sound.get() : nullptr;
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
