// SPDX-FileCopyrightText: 2015-2026 The Quabble developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QSet>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdlib>

class TestImages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void resources_data();
    void resources();
    void playerPictures_data();
    void playerPictures();
    void doubleSizeShowsTheSamePicture_data();
    void doubleSizeShowsTheSamePicture();
    void redrawGivesCommittedFiles();
    void pictureComparison_data();
    void pictureComparison();
    void pictureComparisonOfSizeAndAlphaChannel();
    void redrawFailsOnUnwritableDirectory();

private:
    QString m_old_cwd;
    QTemporaryDir m_cwd;
};

namespace {

// Every file under dir, as paths relative to it, sorted.
QStringList filesUnder(const QString& dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(dir).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// Qt's raster drawing takes other code paths on other CPUs (SSE2, AVX2, AVX-512), which round
// a colour now and then a level the other way.
constexpr int level_tolerance = 2;

QString describe(QRgb pixel)
{
    return QStringLiteral("(%1, %2, %3, %4)")
        .arg(qRed(pixel))
        .arg(qGreen(pixel))
        .arg(qBlue(pixel))
        .arg(qAlpha(pixel));
}

// Whether DRAWN shows the same picture as COMMITTED: the same size, whether it has an alpha
// channel and the same alpha in every pixel, and each colour channel within the tolerance,
// compared premultiplied as they are drawn. Empty when it does, else where and how far it
// differs.
QString pictureDifference(const QImage& drawn, const QImage& committed)
{
    if (drawn.isNull() || committed.isNull()) {
        return drawn.isNull() ? QStringLiteral("the drawn file does not load")
                              : QStringLiteral("the committed file does not load");
    }
    if (drawn.size() != committed.size()) {
        return QStringLiteral("drawn %1x%2, committed %3x%4")
            .arg(drawn.width())
            .arg(drawn.height())
            .arg(committed.width())
            .arg(committed.height());
    }
    if (drawn.hasAlphaChannel() != committed.hasAlphaChannel()) {
        return drawn.hasAlphaChannel()
                   ? QStringLiteral("drawn with an alpha channel, committed without")
                   : QStringLiteral("drawn without an alpha channel, committed with");
    }
    const QImage a = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage b = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int alpha_differs = 0;
    int colour_differs = 0;
    int largest = 0;
    QPoint worst;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            const int alpha = std::abs(qAlpha(p) - qAlpha(q));
            const int colour =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
            alpha_differs += alpha != 0 ? 1 : 0;
            colour_differs += colour > level_tolerance ? 1 : 0;
            // Alpha first: a changed outline matters more than a changed shade.
            const int distance = alpha != 0 ? 256 + alpha : colour;
            if (distance > largest) {
                largest = distance;
                worst = QPoint(x, y);
            }
        }
    }
    if (alpha_differs == 0 && colour_differs == 0) {
        return {};
    }
    return QStringLiteral("%1 of %2 pixels differ in alpha and %3 by more than %4 levels of a "
                          "colour; the worst at (%5, %6): drawn %7, committed %8 (premultiplied "
                          "red, green, blue, alpha)")
        .arg(alpha_differs)
        .arg(a.width() * a.height())
        .arg(colour_differs)
        .arg(level_tolerance)
        .arg(worst.x())
        .arg(worst.y())
        .arg(describe(a.pixel(worst)), describe(b.pixel(worst)));
}

} // namespace

// The pictures must come from the program itself, not from files beside it: run from an empty
// working directory.
void TestImages::initTestCase()
{
    QVERIFY(m_cwd.isValid());
    m_old_cwd = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_cwd.path()));
    QVERIFY(QDir::current().entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void TestImages::cleanupTestCase()
{
    QDir::setCurrent(m_old_cwd);
}

void TestImages::resources_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("has_alpha");

    QTest::newRow("T") << ":/images/T.png" << QSize(32, 32) << false;
    QTest::newRow("Human") << ":/images/Human.png" << QSize(34, 34) << true;
    QTest::newRow("Computer") << ":/images/Computer.png" << QSize(34, 34) << true;
    QTest::newRow("PlayerRed") << ":/images/PlayerRed.png" << QSize(36, 34) << true;
    QTest::newRow("PlayerBlue") << ":/images/PlayerBlue.png" << QSize(35, 34) << true;
    QTest::newRow("T@2x") << ":/images/T@2x.png" << QSize(64, 64) << false;
    QTest::newRow("Human@2x") << ":/images/Human@2x.png" << QSize(68, 68) << true;
    QTest::newRow("Computer@2x") << ":/images/Computer@2x.png" << QSize(68, 68) << true;
    QTest::newRow("PlayerRed@2x") << ":/images/PlayerRed@2x.png" << QSize(72, 68) << true;
    QTest::newRow("PlayerBlue@2x") << ":/images/PlayerBlue@2x.png" << QSize(70, 68) << true;
}

void TestImages::resources()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(bool, has_alpha);

    const QResource resource(path);
    QVERIFY(resource.isValid());
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);

    const QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QCOMPARE(image.hasAlphaChannel(), has_alpha);

    if (has_alpha) {
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        }
    } else {
        // The letter mark: black ink on white, nothing in between.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                colours.insert(image.pixel(x, y));
            }
        }
        QCOMPARE(colours, (QSet<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)}));
    }
}

void TestImages::playerPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("bar_to_right");
    QTest::addColumn<QRgb>("colour");

    QTest::newRow("red") << ":/images/PlayerRed.png" << true << qRgb(255, 0, 0);
    QTest::newRow("blue") << ":/images/PlayerBlue.png" << false << qRgb(0, 0, 255);
    QTest::newRow("red@2x") << ":/images/PlayerRed@2x.png" << true << qRgb(255, 0, 0);
    QTest::newRow("blue@2x") << ":/images/PlayerBlue@2x.png" << false << qRgb(0, 0, 255);
}

// A player looks like its sprite: dark at the centre, its colour at the rim, and the white
// heading bar on the side the menu shows it facing.
void TestImages::playerPictures()
{
    QFETCH(QString, path);
    QFETCH(bool, bar_to_right);
    QFETCH(QRgb, colour);

    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    const int middle = image.height() / 2;
    const int bar_edge = bar_to_right ? image.width() - 1 : 0;
    const int far_edge = bar_to_right ? 0 : image.width() - 1;
    QCOMPARE(image.pixel(bar_edge, middle), qRgb(255, 255, 255));
    QCOMPARE(qAlpha(image.pixel(far_edge, middle)), 0);

    // Find the disc by its opaque extent along the row just below the bar.
    const int row = middle + 4;
    int left = 0;
    while (qAlpha(image.pixel(left, row)) < 255) {
        ++left;
    }
    int right = image.width() - 1;
    while (qAlpha(image.pixel(right, row)) < 255) {
        --right;
    }
    const QRgb centre = image.pixel((left + right) / 2, row);
    QVERIFY2(qRed(centre) + qGreen(centre) + qBlue(centre) < 3 * 64, "centre not dark");

    const QRgb rim = image.pixel(bar_to_right ? left + 1 : right - 1, row);
    const auto channel = [](QRgb rgb, int i) {
        return i == 0 ? qRed(rgb) : i == 1 ? qGreen(rgb) : qBlue(rgb);
    };
    for (int i = 0; i < 3; ++i) {
        if (channel(colour, i) == 255) {
            QVERIFY2(channel(rim, i) > 160, "rim lacks the player's colour");
        } else {
            QVERIFY2(channel(rim, i) < 40, "rim has a foreign colour");
        }
    }
}

void TestImages::doubleSizeShowsTheSamePicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("tolerance"); // mean difference of a channel, out of 255

    // The letter mark is drawn in whole cells, so halving its double gives it back exactly.
    QTest::newRow("T") << "T" << 0.0;
    QTest::newRow("Human") << "Human" << 4.0;
    QTest::newRow("Computer") << "Computer" << 4.0;
    QTest::newRow("PlayerRed") << "PlayerRed" << 4.0;
    QTest::newRow("PlayerBlue") << "PlayerBlue" << 4.0;
}

// The 2x drawing is the same picture with twice the detail, not another one: halved, it comes
// close to the 1x picture everywhere.
void TestImages::doubleSizeShowsTheSamePicture()
{
    QFETCH(QString, name);
    QFETCH(double, tolerance);

    const QImage single = QImage(QStringLiteral(":/images/%1.png").arg(name))
                              .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage twice = QImage(QStringLiteral(":/images/%1@2x.png").arg(name))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(!single.isNull());
    QCOMPARE(twice.size(), single.size() * 2);
    // Loading a "@2x" file gives it its device pixel ratio, so it shows at the 1x size.
    QCOMPARE(twice.devicePixelRatio(), 2.0);

    const QImage halved =
        twice.scaled(single.size(), Qt::IgnoreAspectRatio,
                     tolerance == 0.0 ? Qt::FastTransformation : Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < single.height(); ++y) {
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y);
            const QRgb b = halved.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    }
    const double mean = difference / (4.0 * single.width() * single.height());
    QVERIFY2(mean <= tolerance, qPrintable(QString::number(mean)));
}

// The committed pictures are what the drawing program makes, so anyone can redraw them; on
// another CPU a shade may come out a level or two apart.
void TestImages::redrawGivesCommittedFiles()
{
    QTemporaryDir out;
    QVERIFY(out.isValid());
    QProcess draw;
    draw.start(QStringLiteral(QUABBLE_DRAWIMAGES), {out.path()});
    QVERIFY(draw.waitForFinished(60000));
    QCOMPARE(draw.exitStatus(), QProcess::NormalExit);
    QCOMPARE(draw.exitCode(), 0);

    const QStringList drawn = filesUnder(out.path());
    for (const char* picture : {"T", "Human", "Computer", "PlayerRed", "PlayerBlue"}) {
        for (const char* suffix : {".png", "@2x.png"}) {
            const QString name = QString::fromLatin1(picture) + QString::fromLatin1(suffix);
            QVERIFY2(drawn.contains(name), qPrintable(name));
        }
    }
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString icon =
            QStringLiteral("icons/hicolor/%1x%1/apps/io.github.tamo.Quabble.png").arg(size);
        QVERIFY2(drawn.contains(icon), qPrintable(icon));
        QCOMPARE(QImage(out.filePath(icon)).size(), QSize(size, size));
    }

    const QDir committed(QStringLiteral(QUABBLE_IMAGES_DIR));
    for (const QString& name : drawn) {
        const QString difference =
            pictureDifference(QImage(out.filePath(name)), QImage(committed.filePath(name)));
        QVERIFY2(difference.isEmpty(), qPrintable(name + QStringLiteral(": ") + difference));
    }
}

void TestImages::pictureComparison_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("change"); // added to the premultiplied pixel, channel by channel
    QTest::addColumn<QString>("difference");

    const QPoint grey(20, 40); // opaque, in the middle of the range
    QTest::newRow("unchanged") << "Computer@2x.png" << grey << qRgba(0, 0, 0, 0) << QString();
    QTest::newRow("two levels of red")
        << "Computer@2x.png" << grey << qRgba(2, 0, 0, 0) << QString();
    QTest::newRow("three levels of green")
        << "Computer@2x.png" << grey << qRgba(0, 3, 0, 0)
        << "0 of 4624 pixels differ in alpha and 1 by more than 2 levels of a colour; the worst "
           "at (20, 40)";
    QTest::newRow("one level of alpha")
        << "PlayerRed.png" << QPoint(0, 0) << qRgba(0, 0, 0, 1)
        << "1 of 1224 pixels differ in alpha and 0 by more than 2 levels of a colour; the worst "
           "at (0, 0): drawn (0, 0, 0, 1), committed (0, 0, 0, 0)";
}

// The comparison lets a CPU's rounding pass and nothing more.
void TestImages::pictureComparison()
{
    QFETCH(QString, name);
    QFETCH(QPoint, at);
    QFETCH(QRgb, change);
    QFETCH(QString, difference);

    const QImage committed(QDir(QStringLiteral(QUABBLE_IMAGES_DIR)).filePath(name));
    QVERIFY(!committed.isNull());
    QImage drawn = committed.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QRgb pixel = drawn.pixel(at);
    drawn.setPixel(at, qRgba(qRed(pixel) + qRed(change), qGreen(pixel) + qGreen(change),
                             qBlue(pixel) + qBlue(change), qAlpha(pixel) + qAlpha(change)));
    const QString found = pictureDifference(drawn, committed);
    QVERIFY2(found.startsWith(difference) && found.isEmpty() == difference.isEmpty(),
             qPrintable(found));
}

void TestImages::pictureComparisonOfSizeAndAlphaChannel()
{
    const QDir images(QStringLiteral(QUABBLE_IMAGES_DIR));
    const QImage player(images.filePath(QStringLiteral("PlayerRed.png")));
    QCOMPARE(pictureDifference(player.copy(0, 0, 35, 34), player),
             QStringLiteral("drawn 35x34, committed 36x34"));
    QCOMPARE(pictureDifference(player.convertToFormat(QImage::Format_RGB32), player),
             QStringLiteral("drawn without an alpha channel, committed with"));
    QCOMPARE(pictureDifference(QImage(), player), QStringLiteral("the drawn file does not load"));
}

void TestImages::redrawFailsOnUnwritableDirectory()
{
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    QFile blocker(scratch.filePath(QStringLiteral("file")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    QProcess draw;
    draw.start(QStringLiteral(QUABBLE_DRAWIMAGES), {blocker.fileName() + QStringLiteral("/out")});
    QVERIFY(draw.waitForFinished(60000));
    QCOMPARE(draw.exitStatus(), QProcess::NormalExit);
    QVERIFY(draw.exitCode() != 0);
    QVERIFY(!draw.readAllStandardError().isEmpty());
}

QTEST_GUILESS_MAIN(TestImages)
#include "tst_images.moc"
