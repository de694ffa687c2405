// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtpresskeydialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

using tamo::qbbl::QtPressKeyDialog;

// Checks the dialog that asks for one key, by building it directly and reading GetKey afterwards.
// One test inspects a dialog that is never shown; the others show it, end it with a key press or
// close(), and expect a single close_me signal and a hidden window. Throughout, 0 means that no
// key was chosen. Each test builds its own dialog, so no state passes between them.
class TestPressKeyDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void firstKeyCloses_data();
    void firstKeyCloses();
    void closeButtonGivesNoKey();
};

void TestPressKeyDialog::form()
{
    const QtPressKeyDialog dialog;
    QCOMPARE(dialog.GetKey(), 0);
    const auto* const prompt = dialog.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(prompt);
    QCOMPARE(prompt->text(), QStringLiteral("Press a key"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a key"));
    // Both pictures survive the form giving their labels an empty text.
    for (const char* name : {"label_2", "label_3"}) {
        const auto* const picture = dialog.findChild<QLabel*>(QString::fromLatin1(name));
        QVERIFY2(picture, name);
        // A QLabel drops its pixmap when its text is set, even to an empty one, so a picture set
        // before the text would be null here.
        QVERIFY2(!picture->pixmap().isNull(), name);
    }
}

void TestPressKeyDialog::firstKeyCloses_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("captured");

    QTest::newRow("letter") << int(Qt::Key_A) << Qt::KeyboardModifiers() << int(Qt::Key_A);
    QTest::newRow("arrow") << int(Qt::Key_Left) << Qt::KeyboardModifiers() << int(Qt::Key_Left);
    // A modifier alone is a key like any other.
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << int(Qt::Key_Shift);
    QTest::newRow("modifier not recorded")
        << int(Qt::Key_Q) << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_Q);
    // Enter would otherwise go to the dialog's default-button handling.
    QTest::newRow("enter") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << int(Qt::Key_Return);
    // Escape closes the dialog like the other keys but leaves 0, so GetKey gives the same answer
    // as for a dialog closed without a key.
    QTest::newRow("escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << 0;
    QTest::newRow("key code 0") << 0 << Qt::KeyboardModifiers() << 0;
}

void TestPressKeyDialog::firstKeyCloses()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

    QtPressKeyDialog dialog;
    // The spy counts only signals emitted after it is built, so it must exist before the key is
    // sent.
    QSignalSpy closed(&dialog, &tamo::QtHideAndShowDialog::close_me);
    dialog.show();
    QVERIFY(dialog.isVisible());

    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    // sendEvent returns after the dialog has handled the press, so the checks need no event loop.
    QCoreApplication::sendEvent(&dialog, &press);

    QTEST(dialog.GetKey(), "captured");
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void TestPressKeyDialog::closeButtonGivesNoKey()
{
    QtPressKeyDialog dialog;
    QSignalSpy closed(&dialog, &tamo::QtHideAndShowDialog::close_me);
    dialog.show();
    dialog.close();
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.GetKey(), 0);
}

QTEST_MAIN(TestPressKeyDialog)
#include "tst_presskeydialog.moc"
