// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

class QAbstractButton;

namespace tamo::qbbl {

// A frame over a flat button while the keyboard has put the focus on it (Tab, Backtab, the
// arrows), the way browsers draw :focus-visible. Flat buttons under the style sheet show no
// focus at all, so a player moving through a window by keyboard would not know what Space
// presses. A click, a mnemonic and the first view of a window leave the button as it was
// drawn; a window that hands over to another and comes back keeps the frame it had.
class FocusMark : public QWidget
{
    Q_OBJECT

public:
    // Puts a mark on the button, which owns it from then on.
    static FocusMark* Attach(QAbstractButton* button);

    // The frame: an outer band of outer_width pixels around an inner line of inner_width pixels,
    // in two colours that every screen depth shows exactly, one of which stands out on any
    // background.
    static constexpr QRgb outer_colour = 0xff000000;
    static constexpr QRgb inner_colour = 0xffffffff;
    static constexpr int outer_width = 2;
    static constexpr int inner_width = 1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    explicit FocusMark(QAbstractButton* button);

    QAbstractButton* m_button;
    // The focus came by keyboard, and if it has left, it left only for another window.
    bool m_by_keyboard = false;
};

} // namespace tamo::qbbl
