// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's frames and the dialogs' pictures at the screen's device pixel ratio. CTest
// runs this at QT_SCALE_FACTOR 1, 1.25, 1.5 and 2: at 1 everything is the pictures and disc
// images themselves; above it the discs come from images made at the larger size and the
// dialogs show the 2x pictures.

#include "arena.h"
#include "discpixmap.h"
#include "game.h"
#include "qtmaindialog.h"
#include "qtmenudialog.h"
#include "qtplayersdialog.h"
#include "qtpresskeydialog.h"
#include "settings.h"
#include "sprite.h"
#include "stylesheet.h"
#include "testsupport/frames.h"
#include "testsupport/onscreen.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <memory>
#include <vector>

using namespace tamo::qbbl;

namespace {

constexpr QRgb background = 0xff010101;

// The scale this run was started with; every check below is made at it.
qreal ScaleAsked()
{
    return qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
}

Game GameWith(BallCount balls, ObstacleCount obstacles)
{
    ArenaSettings settings = DefaultArena();
    settings.n_balls = balls;
    settings.n_obstacles = obstacles;
    return MakeGame(settings);
}

// Where a sprite's disc lands in a frame, in the frame's device pixels.
QRect DeviceBox(const Sprite& sprite, qreal ratio)
{
    const int size = qRound(sprite.m_size * ratio);
    return QRect(qRound(int(sprite.m_x) * ratio), qRound(int(sprite.m_y) * ratio), size, size);
}

// What the disc must look like on the background: its image made at the device size.
QImage ExpectedDisc(const Sprite& sprite, int device_size)
{
    QImage expected(device_size, device_size, QImage::Format_ARGB32);
    expected.fill(background);
    QPainter painter(&expected);
    painter.drawPixmap(
        0, 0,
        CreateDiscPixmap(device_size, device_size, sprite.m_red, sprite.m_green, sprite.m_blue));
    return expected;
}

} // namespace

class TestHiDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void discsAtTheWindowsRatio_data();
    void discsAtTheWindowsRatio();
    void picturesAtTheWindowsRatio_data();
    void picturesAtTheWindowsRatio();
    void typePicturesAtTheWindowsRatio();
};

void TestHiDpi::initTestCase()
{
    qApp->setStyleSheet(QString::fromLatin1(style_sheet));
}

void TestHiDpi::discsAtTheWindowsRatio_data()
{
    QTest::addColumn<BallCount>("balls");
    QTest::addColumn<ObstacleCount>("obstacles");
    QTest::newRow("one ball") << BallCount::one << ObstacleCount::none;
    QTest::newRow("two balls, two obstacles") << BallCount::two << ObstacleCount::two;
}

void TestHiDpi::discsAtTheWindowsRatio()
{
    QFETCH(BallCount, balls);
    QFETCH(ObstacleCount, obstacles);
    const Game game = GameWith(balls, obstacles);
    QtMainDialog window(game);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const qreal ratio = window.devicePixelRatio();
    QCOMPARE(ratio, ScaleAsked());

    // Nothing moves before the countdown ends, so the test's copy of the match shows where
    // the window draws every sprite.
    QImage frame = testsupport::Frame(window);
    frame.setDevicePixelRatio(1.0);
    QCOMPARE(frame.size(), QSize(640, 400) * ratio);

    std::vector<const Sprite*> discs;
    std::vector<QRect> painted{QRect(120, 0, 80, 20), QRect(440, 0, 80, 20)};
    for (const auto& ball : game.GetBalls()) {
        discs.push_back(&ball);
    }
    for (const auto& obstacle : game.GetObstacles()) {
        discs.push_back(&obstacle);
    }
    // The players carry their heading lines: they only keep other discs from being compared.
    for (const auto& player : game.GetPlayers()) {
        painted.push_back(QRect(int(player.m_x), int(player.m_y), player.m_size, player.m_size)
                              .adjusted(-3, -3, 3, 3));
    }
    for (const Sprite* disc : discs) {
        painted.push_back(QRect(int(disc->m_x), int(disc->m_y), disc->m_size, disc->m_size));
    }

    int compared = 0;
    for (const Sprite* disc : discs) {
        const QRect own(int(disc->m_x), int(disc->m_y), disc->m_size, disc->m_size);
        const bool alone = std::none_of(painted.begin(), painted.end(), [&](const QRect& other) {
            return other != own && other.intersects(own);
        });
        if (!alone) {
            continue;
        }
        const QRect box = DeviceBox(*disc, ratio);
        QCOMPARE(frame.copy(box), ExpectedDisc(*disc, box.width()));
        ++compared;
    }
    // The ball and the four goal posts, at least, stand clear of everything else.
    QVERIFY2(compared >= 5, qPrintable(QString::number(compared)));
}

void TestHiDpi::picturesAtTheWindowsRatio_data()
{
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("picture");

    QTest::newRow("menu, red") << "menu"
                               << "label"
                               << "PlayerRed";
    QTest::newRow("menu, blue") << "menu"
                                << "label_2"
                                << "PlayerBlue";
    QTest::newRow("menu, human 1") << "menu"
                                   << "label_3"
                                   << "Human";
    QTest::newRow("menu, human 2") << "menu"
                                   << "label_4"
                                   << "Human";
    QTest::newRow("menu, mark 1") << "menu"
                                  << "label_8"
                                  << "T";
    QTest::newRow("menu, mark 2") << "menu"
                                  << "label_7"
                                  << "T";
    QTest::newRow("players, red") << "players"
                                  << "label_color_1"
                                  << "PlayerRed";
    QTest::newRow("players, blue") << "players"
                                   << "label_color_2"
                                   << "PlayerBlue";
    QTest::newRow("press key, left") << "press key"
                                     << "label_2"
                                     << "Human";
    QTest::newRow("press key, right") << "press key"
                                      << "label_3"
                                      << "Human";
}

// At scale 1 each label shows its picture as it is; at 2 the picture's 2x drawing, and at
// other scales that drawing scaled smoothly to the scale; always in the same place in the
// layout.
void TestHiDpi::picturesAtTheWindowsRatio()
{
    QFETCH(QString, dialog);
    QFETCH(QString, label);
    QFETCH(QString, picture);

    std::unique_ptr<QWidget> window;
    if (dialog == QLatin1String("menu")) {
        window = std::make_unique<QtMenuDialog>();
    } else if (dialog == QLatin1String("players")) {
        window = std::make_unique<QtPlayersDialog>();
    } else {
        window = std::make_unique<QtPressKeyDialog>();
    }
    const auto* cell = testsupport::FormWidget<QLabel>(*window, label);
    QVERIFY(cell);
    const qreal ratio = cell->devicePixelRatio();
    QCOMPARE(ratio, ScaleAsked());

    const QString path = QStringLiteral(":/images/%1.png").arg(picture);
    const QString sharp = QStringLiteral(":/images/%1@2x.png").arg(picture);
    const QPixmap shown = cell->pixmap();
    QVERIFY(!shown.isNull());
    // Within rounding: 34 pixels at 1.25 are 42.5 device pixels, made 43.
    QCOMPARE(shown.deviceIndependentSize().toSize(), QImage(path).size());
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QImage expected(ratio == 1.0 ? path : sharp);
    if (ratio != 1.0 && ratio != 2.0) {
        expected = expected.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        expected.setDevicePixelRatio(ratio);
    }
    QCOMPARE(shown.toImage(), expected.convertToFormat(shown.toImage().format()));
}

// The players dialog's type buttons show their picture as an icon: at every scale above 1 it
// is drawn from the 2x picture, with as many device pixels as the scale asks for.
void TestHiDpi::typePicturesAtTheWindowsRatio()
{
    QtPlayersDialog dialog;
    for (const char* name : {"button_type_1", "button_type_2"}) {
        auto* const button = testsupport::FormWidget<QPushButton>(dialog, QLatin1String(name));
        QVERIFY2(button, name);
        const qreal ratio = button->devicePixelRatio();
        QCOMPARE(ratio, ScaleAsked());
        const QPixmap shown = button->icon().pixmap(button->iconSize(), ratio);
        QCOMPARE(shown.size(), (QSizeF(button->iconSize()) * ratio).toSize());
        if (ratio == 1.0 || ratio == 2.0) {
            QCOMPARE(shown.devicePixelRatio(), ratio);
            const QImage expected(ratio == 1.0 ? QStringLiteral(":/images/Human.png")
                                               : QStringLiteral(":/images/Human@2x.png"));
            QCOMPARE(shown.toImage(), expected.convertToFormat(shown.toImage().format()));
        }
    }
}

QTEST_MAIN(TestHiDpi)
#include "tst_hidpi.moc"
