// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard focus seen on the flat buttons of the menu and the controls dialog: a frame
// when the keyboard moved the focus, nothing new for the mouse, the mnemonics or a window's
// first view. Every check reads the window as grabbed, the way a player sees it.

#include "focusmark.h"
#include "qtcontrolsdialog.h"
#include "qtmenudialog.h"
#include "stylesheet.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTest>

using tamo::qbbl::FocusMark;
using tamo::qbbl::QtControlsDialog;
using tamo::qbbl::QtMenuDialog;
using namespace testsupport;

namespace {

const QStringList flat_buttons = {
    QStringLiteral("button_set_controls"), QStringLiteral("button_set_players"),
    QStringLiteral("button_set_arena"),    QStringLiteral("button_start"),
    QStringLiteral("button_about"),        QStringLiteral("button_quit"),
    QStringLiteral("button_accelerate_1"), QStringLiteral("button_turn_1"),
    QStringLiteral("button_accelerate_2"), QStringLiteral("button_turn_2"),
};

QImage Shot(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The device pixel under the centre of a logical one, so that a fractional scale never reads
// the edge between two of them.
QRgb PixelAt(const QImage& shot, QPoint logical)
{
    const qreal ratio = shot.devicePixelRatio();
    return shot.pixel(qFloor((logical.x() + 0.5) * ratio), qFloor((logical.y() + 0.5) * ratio)) |
           0xff000000;
}

// Whether the button wears the frame: on the middle of each side, across the outer band and
// the inner line, every pixel in its colour.
bool ShowsMark(const QImage& shot, const QWidget& window, const QWidget& button)
{
    const QRect box(button.mapTo(&window, QPoint(0, 0)), button.size());
    const QPoint centre = box.center();
    for (int depth = 0; depth < FocusMark::outer_width + FocusMark::inner_width; ++depth) {
        const QRgb colour =
            depth < FocusMark::outer_width ? FocusMark::outer_colour : FocusMark::inner_colour;
        for (const QPoint point :
             {QPoint(centre.x(), box.top() + depth), QPoint(centre.x(), box.bottom() - depth),
              QPoint(box.left() + depth, centre.y()), QPoint(box.right() - depth, centre.y())}) {
            if (PixelAt(shot, point) != colour) {
                return false;
            }
        }
    }
    return true;
}

// The names of the window's flat buttons that wear the frame.
QStringList MarkedButtons(QWidget& window)
{
    const QImage shot = Shot(window);
    QStringList marked;
    for (const QString& name : flat_buttons) {
        if (const QPushButton* button = FormButton(window, name);
            button != nullptr && button->isVisible() && ShowsMark(shot, window, *button)) {
            marked << name;
        }
    }
    return marked;
}

// Waits until one window is on screen, active and has a focus widget; returns it.
QWidget* SettledWindow()
{
    QWidget* window = nullptr;
    const bool settled = QTest::qWaitFor([&window] {
        window = OnlyVisibleWindow();
        return window != nullptr && QApplication::activeWindow() == window &&
               QApplication::focusWidget() != nullptr &&
               QApplication::focusWidget()->window() == window;
    });
    return settled ? window : nullptr;
}

// One step of a player: a key ("Tab", "Backtab", "Right", "Space", "Escape", "Alt+C", "K")
// typed into the focused widget, or "click:NAME" with the mouse on a button of the window.
bool Step(const QString& step)
{
    QWidget* const window = SettledWindow();
    if (window == nullptr) {
        qWarning("no settled window before step %s", qPrintable(step));
        return false;
    }
    if (step.startsWith(QLatin1String("click:"))) {
        QPushButton* const button = FormButton(*window, step.mid(6));
        if (button == nullptr) {
            qWarning("no button %s", qPrintable(step.mid(6)));
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }
    const QKeySequence sequence(step);
    if (sequence.count() != 1) {
        qWarning("not one key: %s", qPrintable(step));
        return false;
    }
    const QKeyCombination combination = sequence[0];
    QTest::keyClick(QApplication::focusWidget(), combination.key(),
                    combination.keyboardModifiers());
    if (combination.keyboardModifiers() & Qt::AltModifier) {
        // A mnemonic presses its button a moment later, as an animated click; every one used
        // here opens another window.
        return QTest::qWaitFor([window] { return OnlyVisibleWindow() != window; });
    }
    return true;
}

// Shows the menu and plays the steps from it; returns the window they lead to once it has
// settled, or nullptr, with a warning that names the step, when a step fails.
QWidget* WindowAfter(QWidget& menu, const QStringList& steps)
{
    menu.show();
    for (const QString& step : steps) {
        if (!Step(step)) {
            qWarning("step %s failed", qPrintable(step));
            return nullptr;
        }
    }
    return SettledWindow();
}

} // namespace

class TestFocusMark : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keyboardRoutes_data();
    void keyboardRoutes();
    void tabGrabbedBeforeAndAfter_data();
    void tabGrabbedBeforeAndAfter();
    void firstViewUnchanged_data();
    void firstViewUnchanged();
};

void TestFocusMark::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(tamo::qbbl::style_sheet));
    // A line edit's cursor that blinks would make two grabs of one view differ.
    QApplication::setCursorFlashTime(0);
}

void TestFocusMark::keyboardRoutes_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("text");

    // The menu.
    QTest::newRow("Tab") << QStringList{"Tab"} << "button_set_players" << true << "Set &players";
    QTest::newRow("Tab twice") << QStringList{"Tab", "Tab"} << "button_set_arena" << true
                               << "Set &arena";
    QTest::newRow("Backtab") << QStringList{"Backtab"} << "button_quit" << true << "&Quit";
    QTest::newRow("Right") << QStringList{"Right"} << "button_set_players" << true
                           << "Set &players";
    QTest::newRow("Left") << QStringList{"Left"} << "button_quit" << true << "&Quit";
    QTest::newRow("Down") << QStringList{"Down"} << "button_set_players" << true << "Set &players";
    QTest::newRow("Up") << QStringList{"Up"} << "button_quit" << true << "&Quit";
    QTest::newRow("back from a window opened by Space")
        << QStringList{"Tab", "Space", "Escape"} << "button_set_players" << true << "Set &players";
    QTest::newRow("back from a window opened by mnemonic")
        << QStringList{"Alt+P", "Escape"} << "button_set_controls" << false << "Set &controls";
    QTest::newRow("back from a window opened by the mouse")
        << QStringList{"click:button_set_arena", "Escape"} << "button_set_arena" << false
        << "Set &arena";
    QTest::newRow("the mouse after Tab") << QStringList{"Tab", "click:button_set_players", "Escape"}
                                         << "button_set_players" << false << "Set &players";
    QTest::newRow("Tab after the mouse") << QStringList{"click:button_set_arena", "Escape", "Tab"}
                                         << "button_start" << true << "&Start game";

    // The controls dialog, opened from the menu: Tab goes to the first name, then the keys.
    QTest::newRow("controls: Tab to a key")
        << QStringList{"Alt+C", "Tab", "Tab"} << "button_accelerate_1" << true << "W";
    QTest::newRow("controls: Tab along the row")
        << QStringList{"Alt+C", "Tab", "Tab", "Tab"} << "button_turn_1" << true << "D";
    QTest::newRow("controls: Right along the row")
        << QStringList{"Alt+C", "Tab", "Tab", "Right"} << "button_turn_1" << true << "D";
    QTest::newRow("controls: Backtab back to a key")
        << QStringList{"Alt+C", "Tab", "Tab", "Tab", "Tab", "Backtab"} << "button_turn_1" << true
        << "D";
    QTest::newRow("controls: rebind by keyboard")
        << QStringList{"Alt+C", "Tab", "Tab", "Space", "K"} << "button_accelerate_1" << true << "K";
    QTest::newRow("controls: Escape keeps the key")
        << QStringList{"Alt+C", "Tab", "Tab", "Space", "Escape"} << "button_accelerate_1" << true
        << "W";
    QTest::newRow("controls: rebind by mouse")
        << QStringList{"Alt+C", "click:button_turn_2", "K"} << "button_turn_2" << false << "K";
}

// Whatever way the focus arrived, the focused button wears the frame exactly when the keyboard
// brought it there, no other button wears it, and a round trip through another window keeps it.
void TestFocusMark::keyboardRoutes()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focused);
    QFETCH(bool, marked);
    QFETCH(QString, text);

    QtMenuDialog menu;
    menu.show();
    QWidget* window = SettledWindow();
    QCOMPARE(window, &menu);
    QCOMPARE(MarkedButtons(menu), QStringList());

    for (const QString& step : steps) {
        QVERIFY2(Step(step), qPrintable(step));
    }
    window = SettledWindow();
    QVERIFY(window != nullptr);
    auto* const button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY2(button != nullptr, qPrintable(QStringLiteral("the focus is on %1, not a button")
                                               .arg(QApplication::focusWidget()->objectName())));
    QCOMPARE(button->objectName(), focused);
    QCOMPARE(button->text(), text);
    QCOMPARE(MarkedButtons(*window), marked ? QStringList{focused} : QStringList());

    while (QWidget* open = OnlyVisibleWindow()) {
        open->close();
    }
}

void TestFocusMark::tabGrabbedBeforeAndAfter_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("focused");

    QTest::newRow("menu") << QStringList() << "button_set_players";
    QTest::newRow("controls") << QStringList{"Alt+C", "Tab"} << "button_accelerate_1";
}

// Tab changes the picture of the window: the button it moves to wears the frame, which it did
// not before, and nothing outside the widgets that lost and gained the focus moved or changed.
void TestFocusMark::tabGrabbedBeforeAndAfter()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, focused);

    QtMenuDialog menu;
    QWidget* const window = WindowAfter(menu, steps);
    QVERIFY(window != nullptr);
    QWidget* const left = QApplication::focusWidget();
    const QImage before = Shot(*window);

    QVERIFY(Step(QStringLiteral("Tab")));
    QCOMPARE(SettledWindow(), window);
    const QImage after = Shot(*window);
    QPushButton* const button = FormButton(*window, focused);
    QVERIFY(button != nullptr);
    QCOMPARE(QApplication::focusWidget(), button);

    QVERIFY(!ShowsMark(before, *window, *button));
    QVERIFY(ShowsMark(after, *window, *button));

    QCOMPARE(after.size(), before.size());
    const qreal ratio = after.devicePixelRatio();
    const auto area = [window, ratio](const QWidget* widget) {
        const QRect box(widget->mapTo(window, QPoint(0, 0)), widget->size());
        return QRect(
            QPoint(qFloor(box.left() * ratio), qFloor(box.top() * ratio)),
            QPoint(qCeil((box.right() + 1) * ratio) - 1, qCeil((box.bottom() + 1) * ratio) - 1));
    };
    const QRect gained = area(button);
    const QRect lost = left == window ? QRect() : area(left);
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            if (after.pixel(x, y) != before.pixel(x, y) && !gained.contains(x, y) &&
                !lost.contains(x, y)) {
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) changed outside %3 and %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(focused, left->objectName())));
            }
        }
    }

    while (QWidget* open = OnlyVisibleWindow()) {
        open->close();
    }
}

void TestFocusMark::firstViewUnchanged_data()
{
    QTest::addColumn<QStringList>("steps");

    QTest::newRow("menu") << QStringList();
    QTest::newRow("controls, opened by mnemonic") << QStringList{"Alt+C"};
    QTest::newRow("controls, opened by the mouse") << QStringList{"click:button_set_controls"};
}

// A window's first view is the one it had before there were marks: with every mark taken off
// the window it looks the same to the pixel.
void TestFocusMark::firstViewUnchanged()
{
    QFETCH(QStringList, steps);

    QtMenuDialog menu;
    QWidget* const window = WindowAfter(menu, steps);
    QVERIFY(window != nullptr);
    const QImage first = Shot(*window);
    QCOMPARE(MarkedButtons(*window), QStringList());

    const QList<FocusMark*> marks = window->findChildren<FocusMark*>();
    QVERIFY(!marks.isEmpty());
    qDeleteAll(marks);
    QCOMPARE(Shot(*window), first);

    while (QWidget* open = OnlyVisibleWindow()) {
        open->close();
    }
}

QTEST_MAIN(TestFocusMark)
#include "tst_focusmark.moc"
