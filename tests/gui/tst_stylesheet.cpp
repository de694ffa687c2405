// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under the program's own style sheet, which changes how the toolkit draws them.
// A style sheet makes the toolkit resolve a widget's partial font against the application
// font instead of the parent's, so a label that only asks for bold would come out in the
// desktop's small sans face; and a line edit without a frame still fills its box with the
// base colour unless told otherwise.

#include "qtarenadialog.h"
#include "qtcontrolsdialog.h"
#include "qtmenudialog.h"
#include "qtplayersdialog.h"
#include "qtpresskeydialog.h"
#include "stylesheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <cstdlib>
#include <functional>
#include <memory>

using namespace tamo::qbbl;

using DialogFactory = std::function<QDialog*()>;
Q_DECLARE_METATYPE(DialogFactory)

class TestStyleSheet : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { qApp->setStyleSheet(QString::fromLatin1(style_sheet)); }
    void designed_face_data();
    void designed_face();
    void names_on_the_background();
};

void TestStyleSheet::designed_face_data()
{
    QTest::addColumn<DialogFactory>("make");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("bold");

    const DialogFactory menu = [] { return new QtMenuDialog; };
    const DialogFactory controls = [] { return new QtControlsDialog; };
    const DialogFactory players = [] { return new QtPlayersDialog; };
    const DialogFactory arena = [] { return new QtArenaDialog; };
    const DialogFactory press_key = [] { return new QtPressKeyDialog; };

    QTest::newRow("menu title") << menu << "label_title" << 36 << true;
    QTest::newRow("menu button") << menu << "button_start" << 20 << false;
    QTest::newRow("controls header") << controls << "label_accelerate" << 16 << true;
    QTest::newRow("controls name") << controls << "edit_name1" << 16 << false;
    QTest::newRow("controls key") << controls << "button_turn_2" << 16 << false;
    QTest::newRow("controls done") << controls << "button_done" << 16 << true;
    QTest::newRow("players header") << players << "label_color" << 16 << true;
    QTest::newRow("players number") << players << "label_2" << 16 << true;
    QTest::newRow("players name") << players << "label_name_1" << 16 << false;
    QTest::newRow("arena label") << arena << "label_friction" << 16 << false;
    QTest::newRow("arena list") << arena << "box_formation" << 16 << false;
    QTest::newRow("press-key text") << press_key << "label" << 28 << false;
}

void TestStyleSheet::designed_face()
{
    QFETCH(DialogFactory, make);
    QFETCH(QString, widget);
    QFETCH(int, points);
    QFETCH(bool, bold);

    const std::unique_ptr<QDialog> dialog(make());
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    const auto* child = dialog->findChild<QWidget*>(widget);
    QVERIFY2(child, qPrintable(widget));
    const QFont font = child->font();
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QCOMPARE(font.pointSize(), points);
    QCOMPARE(font.bold(), bold);
}

// The players' names read like plain text on the dialog's gradient, not in white boxes.
void TestStyleSheet::names_on_the_background()
{
    QtControlsDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage frame = dialog.grab().toImage();

    for (const char* name : {"edit_name1", "edit_name2"}) {
        const auto* edit = dialog.findChild<QLineEdit*>(name);
        QVERIFY(edit);
        // The right end of the box holds no text; just beyond it lies the dialog itself.
        const QRect box(edit->mapTo(&dialog, QPoint(0, 0)), edit->size());
        const QColor inside = frame.pixelColor(box.right() - 2, box.center().y());
        const QColor outside = frame.pixelColor(box.right() + 3, box.center().y());
        const auto near = [](int a, int b) { return std::abs(a - b) <= 6; };
        QVERIFY2(near(inside.red(), outside.red()) && near(inside.green(), outside.green()) &&
                     near(inside.blue(), outside.blue()),
                 qPrintable(QStringLiteral("%1: %2 inside, %3 beside")
                                .arg(name, inside.name(), outside.name())));
    }
}

QTEST_MAIN(TestStyleSheet)
#include "tst_stylesheet.moc"
