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

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// The committed pictures are exactly what the drawing program makes, so anyone can redraw them.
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
        const QByteArray fresh = readAll(out.filePath(name));
        QVERIFY2(!fresh.isEmpty(), qPrintable(name));
        QVERIFY2(fresh == readAll(committed.filePath(name)),
                 qPrintable(name + QStringLiteral(" differs from the committed file")));
    }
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
