// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "focusmark.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QPainter>

namespace tamo::qbbl {

FocusMark* FocusMark::Attach(QAbstractButton* button)
{
    return new FocusMark(button);
}

FocusMark::FocusMark(QAbstractButton* button) : QWidget(button), m_button(button)
{
    // Drawn over the button, never in the way of the mouse or of the focus chain.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(button->rect());
    hide();
    button->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_button) {
        return false;
    }
    switch (event->type()) {
    case QEvent::FocusIn:
        switch (static_cast<QFocusEvent*>(event)->reason()) {
        case Qt::TabFocusReason:
        case Qt::BacktabFocusReason:
            // Tab and Backtab, and the arrows, which move the focus the same way. A dialog that
            // shows again sends its focus widget this reason too, before the focus is back: that
            // one is a return, not a move.
            if (m_button->hasFocus()) {
                m_by_keyboard = true;
            }
            break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason:
            // Back from another window: as it was when the focus left.
            break;
        default:
            m_by_keyboard = false;
            break;
        }
        setVisible(m_by_keyboard);
        break;
    case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            m_by_keyboard = false;
        }
        hide();
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The player has taken the mouse: back to the look a mouse user knows.
        m_by_keyboard = false;
        hide();
        break;
    case QEvent::Resize:
        setGeometry(m_button->rect());
        break;
    default:
        break;
    }
    return false;
}

void FocusMark::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const QRect outer = rect();
    const QRect inner = outer.adjusted(outer_width, outer_width, -outer_width, -outer_width);
    const auto ring = [&painter](const QRect& box, int width, const QColor& colour) {
        painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
        painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
        painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
        painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
    };
    ring(outer, outer_width, QColor::fromRgb(outer_colour));
    ring(inner, inner_width, QColor::fromRgb(inner_colour));
}

} // namespace tamo::qbbl
