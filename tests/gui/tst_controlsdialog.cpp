// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtcontrolsdialog.h"
#include "qtpresskeydialog.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using tamo::qbbl::Controls;
using tamo::qbbl::QtControlsDialog;
using tamo::qbbl::QtPressKeyDialog;

using Keys = std::vector<int>;
// Works the controls dialog as a player would, then checks what getControls() returns and what the
// buttons show. A click on a key button hides the dialog and opens a QtPressKeyDialog as its
// child; a key pressed there is stored, a refusal leaves the old one, and either way the dialog
// comes back. In both key lists index 0 is player 1 and index 1 player 2, matching the button
// names that end in _1 and _2. Each test builds a dialog of its own, so no key or name carries
// over. The declaration here lets key lists serve as table columns.
Q_DECLARE_METATYPE(Keys)

namespace {

// Returns nullptr when the dialog has no button of that name, so the object names in the dialog
// and those in the tests must stay in step.
QPushButton* button(const QtControlsDialog& dialog, const QString& name)
{
    return dialog.findChild<QPushButton*>(name);
}

// The portable form does not change with the system's language: Qt::Key_Up gives "Up" everywhere.
QString keyName(int key)
{
    return QKeySequence(key).toString(QKeySequence::PortableText);
}

QLineEdit* edit(const QtControlsDialog& dialog, const char* name)
{
    return dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
}

} // namespace

class TestControlsDialog : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void chooseKey_data();
    void chooseKey();
    void keepKey_data();
    void keepKey();
    void names_data();
    void names();
    void escapeClosesIt();
};

void TestControlsDialog::defaults()
{
    // Never shown: the default keys and names are there as soon as the dialog is constructed.
    const QtControlsDialog dialog;
    const Controls controls = dialog.getControls();
    QCOMPARE(controls.keys_accel, Keys({Qt::Key_W, Qt::Key_Up}));
    QCOMPARE(controls.keys_turn, Keys({Qt::Key_D, Qt::Key_Right}));
    QCOMPARE(controls.names, std::vector<std::string>({"Player 1", "Player 2"}));

    QCOMPARE(button(dialog, "button_accelerate_1")->text(), QStringLiteral("W"));
    QCOMPARE(button(dialog, "button_turn_1")->text(), QStringLiteral("D"));
    QCOMPARE(button(dialog, "button_accelerate_2")->text(), QStringLiteral("Up"));
    QCOMPARE(button(dialog, "button_turn_2")->text(), QStringLiteral("Right"));
    QCOMPARE(button(dialog, "button_done")->text(), QStringLiteral("&Done"));
}

void TestControlsDialog::chooseKey_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name1"); // typed as player 1's name first
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("key");
    QTest::addColumn<Keys>("accel");
    QTest::addColumn<Keys>("turn");

    const QString untouched = QStringLiteral("Player 1");
    // The cast matters: QTest compares the type of each value with its column's, and a bare
    // Qt::Key is not an int.
    QTest::newRow("accelerate 1") << "button_accelerate_1" << untouched
                                  << "Press the key for Player 1's push" << int(Qt::Key_A)
                                  << Keys{Qt::Key_A, Qt::Key_Up} << Keys{Qt::Key_D, Qt::Key_Right};
    QTest::newRow("accelerate 2") << "button_accelerate_2" << untouched
                                  << "Press the key for Player 2's push" << int(Qt::Key_Space)
                                  << Keys{Qt::Key_W, Qt::Key_Space}
                                  << Keys{Qt::Key_D, Qt::Key_Right};
    QTest::newRow("turn 1") << "button_turn_1" << untouched << "Press the key for Player 1's turn"
                            << int(Qt::Key_F5) << Keys{Qt::Key_W, Qt::Key_Up}
                            << Keys{Qt::Key_F5, Qt::Key_Right};
    // Shift alone is a key like any other here, not just a modifier for the next one.
    QTest::newRow("turn 2") << "button_turn_2" << untouched << "Press the key for Player 2's turn"
                            << int(Qt::Key_Shift) << Keys{Qt::Key_W, Qt::Key_Up}
                            << Keys{Qt::Key_D, Qt::Key_Shift};
    QTest::newRow("the name typed")
        << "button_turn_1"
        << "Ann"
        << "Press the key for Ann's turn" << int(Qt::Key_F5) << Keys{Qt::Key_W, Qt::Key_Up}
        << Keys{Qt::Key_F5, Qt::Key_Right};
    // A name of blanks counts as no name, so the prompt falls back to player 1's colour.
    QTest::newRow("no name: the colour")
        << "button_accelerate_1"
        << "  "
        << "Press the key for Red's push" << int(Qt::Key_A) << Keys{Qt::Key_A, Qt::Key_Up}
        << Keys{Qt::Key_D, Qt::Key_Right};
    // Players never share a key: the control that had it takes the old one.
    QTest::newRow("player 1's key for player 2 swaps")
        << "button_accelerate_2" << untouched << "Press the key for Player 2's push"
        << int(Qt::Key_W) << Keys{Qt::Key_Up, Qt::Key_W} << Keys{Qt::Key_D, Qt::Key_Right};
    // Push W and turn D trade places: accel goes from {W, Up} to {D, Up}, turn from {D, Right} to
    // {W, Right}.
    QTest::newRow("the own turn key for the push swaps")
        << "button_accelerate_1" << untouched << "Press the key for Player 1's push"
        << int(Qt::Key_D) << Keys{Qt::Key_D, Qt::Key_Up} << Keys{Qt::Key_W, Qt::Key_Right};
    QTest::newRow("the key it has")
        << "button_turn_2" << untouched << "Press the key for Player 2's turn" << int(Qt::Key_Right)
        << Keys{Qt::Key_W, Qt::Key_Up} << Keys{Qt::Key_D, Qt::Key_Right};
}

void TestControlsDialog::chooseKey()
{
    QFETCH(QString, button);
    QFETCH(QString, name1);
    QFETCH(QString, prompt);
    QFETCH(int, key);
    QFETCH(Keys, accel);
    QFETCH(Keys, turn);

    QtControlsDialog dialog;
    dialog.show();
    // Has to come before the click: the prompt is expected to use the name as typed so far.
    edit(dialog, "edit_name1")->setText(name1);
    // The fetched string named button hides the helper function, hence the leading ::.
    QPushButton* const clicked = ::button(dialog, button);
    QVERIFY(clicked);
    QTest::mouseClick(clicked, Qt::LeftButton);

    // The request dialog is deleted after it closes; a QPointer then turns null, where a plain
    // pointer would dangle and could not be checked.
    const QPointer<QtPressKeyDialog> ask = dialog.findChild<QtPressKeyDialog*>();
    QVERIFY(ask);
    QVERIFY(ask->isVisible());
    QVERIFY(!dialog.isVisible());
    QCOMPARE(ask->findChild<QLabel*>(QStringLiteral("label"))->text(), prompt);
    // section() keeps what follows the first " for ": "Press the key for Ann's turn" gives "Ann's
    // turn", which the title must contain.
    QVERIFY2(ask->windowTitle().contains(prompt.section(QStringLiteral(" for "), 1)),
             qPrintable(ask->windowTitle()));

    QTest::keyClick(ask.data(), Qt::Key(key));
    QVERIFY(dialog.isVisible());

    const Controls controls = dialog.getControls();
    QCOMPARE(controls.keys_accel, accel);
    QCOMPARE(controls.keys_turn, turn);
    // Every button shows its own entry: the clicked one, and the one that swapped with it.
    QCOMPARE(::button(dialog, "button_accelerate_1")->text(), keyName(accel[0]));
    QCOMPARE(::button(dialog, "button_accelerate_2")->text(), keyName(accel[1]));
    QCOMPARE(::button(dialog, "button_turn_1")->text(), keyName(turn[0]));
    QCOMPARE(::button(dialog, "button_turn_2")->text(), keyName(turn[1]));

    // Each request has a dialog of its own, gone once it has closed.
    QTRY_VERIFY(ask.isNull());
    dialog.close();
}

void TestControlsDialog::keepKey_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("escape") << "escape";
    QTest::newRow("close button") << "close";
    QTest::newRow("key code 0") << "zero";
}

// Leaves the request dialog in one of three ways that name no key, and expects player 2's push to
// stay on Up.
void TestControlsDialog::keepKey()
{
    QFETCH(QString, how);

    QtControlsDialog dialog;
    dialog.show();
    QTest::mouseClick(button(dialog, "button_accelerate_2"), Qt::LeftButton);
    const QPointer<QtPressKeyDialog> ask = dialog.findChild<QtPressKeyDialog*>();
    QVERIFY(ask);
    QVERIFY(ask->isVisible());

    if (how == "escape") {
        QTest::keyClick(ask.data(), Qt::Key_Escape);
    } else if (how == "close") {
        ask->close();
    } else {
        // Built by hand to carry key code 0. sendEvent() delivers it before returning and takes no
        // ownership, so it can live on the stack.
        QKeyEvent nothing(QEvent::KeyPress, 0, Qt::NoModifier);
        QCoreApplication::sendEvent(ask.data(), &nothing);
    }
    QVERIFY(dialog.isVisible());

    const Controls controls = dialog.getControls();
    QCOMPARE(controls.keys_accel, Keys({Qt::Key_W, Qt::Key_Up}));
    QCOMPARE(controls.keys_turn, Keys({Qt::Key_D, Qt::Key_Right}));
    QCOMPARE(button(dialog, "button_accelerate_2")->text(), QStringLiteral("Up"));
    // Deletion may wait for the event loop, so the check keeps processing events until the pointer
    // is null or time runs out.
    QTRY_VERIFY(ask.isNull());
    dialog.close();
}

void TestControlsDialog::names_data()
{
    QTest::addColumn<QString>("name1");
    QTest::addColumn<QString>("name2");
    QTest::addColumn<QByteArray>("utf8_1");
    QTest::addColumn<QByteArray>("utf8_2");

    QTest::newRow("ascii") << "Ann"
                           << "Bob" << QByteArray("Ann") << QByteArray("Bob");
    // The bytes are the UTF-8 form: the ü takes two (C3 BC), each of the two Japanese characters
    // three.
    QTest::newRow("outside ascii") << QString::fromUtf8("Jürgen") << QString::fromUtf8("名前")
                                   << QByteArray("J\xC3\xBC"
                                                 "rgen")
                                   << QByteArray("\xE5\x90\x8D\xE5\x89\x8D");
    // An emptied edit yields an empty string; "Player 1" does not come back.
    QTest::newRow("emptied") << ""
                             << "" << QByteArray() << QByteArray();
}

void TestControlsDialog::names()
{
    QFETCH(QString, name1);
    QFETCH(QString, name2);
    QFETCH(QByteArray, utf8_1);
    QFETCH(QByteArray, utf8_2);

    QtControlsDialog dialog;
    dialog.show();
    edit(dialog, "edit_name1")->setText(name1);
    edit(dialog, "edit_name2")->setText(name2);

    // Read while the dialog is still open, then again after "Done": always the edits' texts.
    const std::vector<std::string> expected{utf8_1.toStdString(), utf8_2.toStdString()};
    QCOMPARE(dialog.getControls().names, expected);
    QTest::mouseClick(button(dialog, "button_done"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.getControls().names, expected);
}

void TestControlsDialog::escapeClosesIt()
{
    QtControlsDialog dialog;
    // Has to exist before the key is pressed, as a spy records only the signals sent after it is
    // connected.
    QSignalSpy closed(&dialog, &tamo::QtHideAndShowDialog::close_me);
    dialog.show();
    QVERIFY(dialog.isVisible());
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
}

// Widgets need a QApplication, which this main creates before the test object.
QTEST_MAIN(TestControlsDialog)
#include "tst_controlsdialog.moc"
