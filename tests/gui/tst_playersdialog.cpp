// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "qtplayersdialog.h"

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using tamo::qbbl::QtPlayersDialog;

class TestPlayersDialog : public QObject
{
    Q_OBJECT

private slots:
    void table_data();
    void table();
    void closing_data();
    void closing();
};

void TestPlayersDialog::table_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("picture"); // empty for a text cell
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("centred");

    QTest::newRow("#") << "label_number"
                       << "#"
                       << "" << true << true;
    QTest::newRow("Color") << "label_color"
                           << "Color"
                           << "" << true << true;
    QTest::newRow("Type") << "label_3"
                          << "Type"
                          << "" << true << true;
    QTest::newRow("Name") << "label_name"
                          << "Name"
                          << "" << true << true;
    QTest::newRow("1") << "label_1"
                       << "1"
                       << "" << true << true;
    QTest::newRow("red") << "label_color_1"
                         << ""
                         << ":/images/PlayerRed.png" << true << true;
    QTest::newRow("human") << "label_type_1"
                           << ""
                           << ":/images/Human.png" << true << true;
    QTest::newRow("Player 1") << "label_name_1"
                              << "Player 1"
                              << "" << false << false;
    QTest::newRow("2") << "label_2"
                       << "2"
                       << "" << true << true;
    QTest::newRow("blue") << "label_color_2"
                          << ""
                          << ":/images/PlayerBlue.png" << true << true;
    QTest::newRow("computer") << "label_type_2"
                              << ""
                              << ":/images/Computer.png" << true << true;
    QTest::newRow("Player 2") << "label_name_2"
                              << "Player 2"
                              << "" << false << false;
}

void TestPlayersDialog::table()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, picture);
    QFETCH(bool, bold);
    QFETCH(bool, centred);

    const QtPlayersDialog dialog;
    const auto* const cell = dialog.findChild<QLabel*>(label);
    QVERIFY(cell);
    QCOMPARE(cell->text(), text);
    if (picture.isEmpty()) {
        QVERIFY(cell->pixmap().isNull());
    } else {
        // Still there after the form has given the label its empty text.
        QVERIFY(!cell->pixmap().isNull());
        QCOMPARE(cell->pixmap().toImage(),
                 QImage(picture).convertToFormat(cell->pixmap().toImage().format()));
    }
    QCOMPARE(cell->font().bold(), bold);
    QCOMPARE(cell->font().family(), QStringLiteral("Courier New"));
    QCOMPARE(cell->font().pointSize(), 16);
    const Qt::Alignment alignment =
        centred ? Qt::Alignment(Qt::AlignCenter) : Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter);
    QCOMPARE(cell->alignment(), alignment);
}

void TestPlayersDialog::closing_data()
{
    QTest::addColumn<bool>("escape");
    QTest::newRow("escape") << true;
    QTest::newRow("done") << false;
}

void TestPlayersDialog::closing()
{
    QFETCH(bool, escape);

    QtPlayersDialog dialog;
    QSignalSpy closed(&dialog, &tamo::QtHideAndShowDialog::close_me);
    dialog.show();
    QVERIFY(dialog.isVisible());
    if (escape) {
        QTest::keyClick(&dialog, Qt::Key_Escape);
    } else {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("button_done")),
                          Qt::LeftButton);
    }
    QCOMPARE(closed.count(), 1);
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(TestPlayersDialog)
#include "tst_playersdialog.moc"
