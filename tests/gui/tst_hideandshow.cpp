// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The hand-over between windows, and Escape in every window of the program.

#include "arena.h"
#include "game.h"
#include "qtarenadialog.h"
#include "qtcontrolsdialog.h"
#include "qthideandshowdialog.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtplayersdialog.h"
#include "qtpresskeydialog.h"
#include "settings.h"

#include <QEvent>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using tamo::QtHideAndShowDialog;
using namespace tamo::qbbl;

// Makes one kind of window, with the given parent.
using Factory = std::function<QtHideAndShowDialog*(QWidget*)>;
// addColumn and QFETCH pass a cell through QVariant's type system, so a Factory column needs its
// type declared as a metatype.
Q_DECLARE_METATYPE(Factory)

namespace {

// A dialog that counts how often it was shown and how many receivers wait for its close.
class ProbeDialog : public QtHideAndShowDialog
{
public:
    using QtHideAndShowDialog::QtHideAndShowDialog;

    // Goes up with each show event. The tests compare differences, since the parent's first show()
    // has already raised it to 1 before any hand-over.
    int shows = 0;

    // QObject::receivers is protected, so the count has to be taken from inside a subclass. A
    // QSignalSpy on close_me would be counted as a receiver too, which is why handOverRepeated
    // sets up none.
    [[nodiscard]] int waiting() const { return receivers(SIGNAL(close_me())); }

protected:
    void showEvent(QShowEvent* event) override
    {
        ++shows;
        QtHideAndShowDialog::showEvent(event);
    }
};

Game DefaultGame()
{
    return MakeGame(DefaultArena());
}

} // namespace

class TestHideAndShow : public QObject
{
    Q_OBJECT

private slots:
    void handOverRepeated_data();
    void handOverRepeated();
    void callbackRunsBeforeParentReturns();
    void escapeClosesEveryWindow_data();
    void escapeClosesEveryWindow();
    void otherKeysKeepDialogHandling();
};

void TestHideAndShow::handOverRepeated_data()
{
    QTest::addColumn<bool>("with_callback");
    QTest::newRow("empty callback") << false;
    QTest::newRow("with callback") << true;
}

void TestHideAndShow::handOverRepeated()
{
    QFETCH(bool, with_callback);
    ProbeDialog parent;
    // The parent owns the child and deletes it when the test function ends. The child has to
    // outlive its own close(), as the same object is handed over in each cycle.
    auto* child = new ProbeDialog(&parent);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    int calls = 0;
    const std::function<void()> callback = [&calls] { ++calls; };
    // One cycle could not show a leftover connection. If each stayed connected, the callback count
    // would run 1, 3, 6 over the three closes instead of 1, 2, 3.
    for (int cycle = 1; cycle <= 3; ++cycle) {
        const int parent_shows = parent.shows;
        // In the first row an empty std::function goes in. Calling it would throw
        // std::bad_function_call, so the hand-over must cope with having nothing to run.
        parent.ShowChildInPlace(child, with_callback ? callback : std::function<void()>());
        QVERIFY(!parent.isVisible());
        QVERIFY(child->isVisible());
        QCOMPARE(child->waiting(), 1);

        child->close();
        QVERIFY(parent.isVisible());
        QVERIFY(!child->isVisible());
        QCOMPARE(parent.shows, parent_shows + 1);
        // A connection that outlived its firing would bring the parent back on every later
        // close as well, and run old callbacks again.
        QCOMPARE(child->waiting(), 0);
        QCOMPARE(calls, with_callback ? cycle : 0);
    }
}

void TestHideAndShow::callbackRunsBeforeParentReturns()
{
    ProbeDialog parent;
    parent.show();
    QPointer<ProbeDialog> child = new ProbeDialog(&parent);
    child->setAttribute(Qt::WA_DeleteOnClose);

    // Each flag starts at the value that fails the checks below, so a callback that never runs
    // cannot pass. The lambda only records: a QVERIFY inside it would return from the lambda and
    // let the test carry on.
    bool ran = false;
    bool child_alive = false;
    bool child_visible = false;
    bool parent_visible = true;
    parent.ShowChildInPlace(child, [&] {
        ran = true;
        child_alive = !child.isNull();
        child_visible = child && child->isVisible();
        parent_visible = parent.isVisible();
    });
    QTest::keyClick(child, Qt::Key_Escape);

    QVERIFY(ran);
    QVERIFY(child_alive);
    QVERIFY(child_visible);
    QVERIFY(!parent_visible);
    QVERIFY(parent.isVisible());
    // WA_DeleteOnClose deletes through deleteLater, so the child goes only once the event loop
    // runs again. QTRY_VERIFY runs it while polling the QPointer, which turns null on destruction.
    QTRY_VERIFY(child.isNull());
}

void TestHideAndShow::escapeClosesEveryWindow_data()
{
    QTest::addColumn<Factory>("make");
    QTest::addColumn<bool>("handed_over");

    const Factory base = [](QWidget* parent) { return new QtHideAndShowDialog(parent); };
    QTest::newRow("plain dialog, nobody waiting") << base << false;
    QTest::newRow("plain dialog") << base << true;
    QTest::newRow("menu, nobody waiting")
        << Factory([](QWidget* parent) { return new QtMenuDialog(parent); }) << false;
    QTest::newRow("arena dialog") << Factory([](QWidget* parent) {
        return new QtArenaDialog(parent);
    }) << true;
    QTest::newRow("players dialog")
        << Factory([](QWidget* parent) { return new QtPlayersDialog(parent); }) << true;
    QTest::newRow("controls dialog")
        << Factory([](QWidget* parent) { return new QtControlsDialog(parent); }) << true;
    QTest::newRow("press-key dialog")
        << Factory([](QWidget* parent) { return new QtPressKeyDialog(parent); }) << true;
    QTest::newRow("game window") << Factory([](QWidget* parent) {
        return new QtMainDialog(DefaultGame(), parent);
    }) << true;
}

void TestHideAndShow::escapeClosesEveryWindow()
{
    QFETCH(Factory, make);
    QFETCH(bool, handed_over);

    ProbeDialog host;
    QtHideAndShowDialog* dialog = nullptr;
    // Holds the dialog only when it is made without a parent. A handed-over dialog belongs to
    // host, and a second owner here would delete it twice.
    std::unique_ptr<QtHideAndShowDialog> owned;
    if (handed_over) {
        host.show();
        dialog = make(&host);
        host.ShowChildInPlace(dialog);
        QVERIFY(!host.isVisible());
    } else {
        owned.reset(make(nullptr));
        dialog = owned.get();
        dialog->show();
    }
    QVERIFY(dialog->isVisible());
    // The spies are attached after the dialog is shown, so they count only what the Escape press
    // sets off.
    QSignalSpy closing(dialog, &QtHideAndShowDialog::close_me);
    QSignalSpy rejected(dialog, &QDialog::rejected);

    QTest::keyClick(dialog, Qt::Key_Escape);

    QVERIFY(!dialog->isVisible());
    QCOMPARE(closing.count(), 1);
    // Escape closes; it never takes the dialog's reject path.
    QCOMPARE(rejected.count(), 0);
    // Without a hand-over the host was never shown, so it must still be hidden; after one it must
    // be back. The flag is therefore also the expected visibility.
    QCOMPARE(host.isVisible(), handed_over);
}

void TestHideAndShow::otherKeysKeepDialogHandling()
{
    QtHideAndShowDialog dialog;
    auto* button = new QPushButton(QStringLiteral("OK"), &dialog);
    // QDialog clicks its default button on Return, so the click shows that a key other than Escape
    // still reaches the base class.
    button->setDefault(true);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy closing(&dialog, &QtHideAndShowDialog::close_me);

    QTest::keyClick(&dialog, Qt::Key_Return);

    QTRY_COMPARE(clicked.count(), 1);
    QVERIFY(dialog.isVisible());
    QCOMPARE(closing.count(), 0);
}

QTEST_MAIN(TestHideAndShow)
#include "tst_hideandshow.moc"
