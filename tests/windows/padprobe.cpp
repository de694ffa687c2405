// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole game, started as quabble.exe starts it, with a game pad that needs no hardware:
// SDL's virtual pad (tests/devices/virtualpad.h) is plugged in as soon as the game has started
// SDL's pads, so the Wine walk can play with a pad through the very code that reads real ones.
// The walk works the pad through keys the game does not use:
//   F9 held   A held
//   F10       the pad pulled out

#include "startup.h"
#include "virtualpad.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <memory>

namespace {

class PadDriver : public QObject
{
public:
    explicit PadDriver(QObject* parent) : QObject(parent)
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            // Plugged in only once the game's pads are up; SDL reports it to them then.
            if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0) {
                m_timer.stop();
                m_pad = std::make_unique<testsupport::VirtualPad>();
                // The walk waits for this line before it works the pad: on a busy machine SDL
                // may come up only after the match has started.
                std::fputs("quabble_pad_probe: the pad is plugged in\n", stderr);
                std::fflush(stderr);
            }
        });
        m_timer.start(50);
        // Out before the game shuts SDL's pads down.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { m_pad.reset(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool press = event->type() == QEvent::KeyPress;
        if ((!press && event->type() != QEvent::KeyRelease) || m_pad == nullptr) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_F9:
            if (!key->isAutoRepeat()) {
                press ? m_pad->Press(SDL_CONTROLLER_BUTTON_A)
                      : m_pad->Release(SDL_CONTROLLER_BUTTON_A);
            }
            return true;
        case Qt::Key_F10:
            if (press) {
                m_pad->Unplug();
            }
            return true;
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    QTimer m_timer;
    std::unique_ptr<testsupport::VirtualPad> m_pad;
};

void InstallPadDriver()
{
    auto* driver = new PadDriver(qApp);
    qApp->installEventFilter(driver);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPadDriver)

int main(int argc, char* argv[])
{
    return tamo::qbbl::RunQuabble(argc, argv);
}
