// The memory of decoded pictures: a picture asked for again is the one decoded before
// (the same pixels, not a new decoding) until its file, or the high-density variant it
// came from, changes on disk; its pixels stay within their bound. The windows' own
// pictures are decoded once for the whole run.
#include "platform/ui/PictureCache.h"
#include "platform/ui/PictureVariants.h"
#include "platform/ui/Pictures.h"
#include "support/Archivos.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture of that size and colour written as BMP, whose file size depends only on
// the picture's size.
bool escribir(const QString &ruta, QSize tamano, const QColor &color)
{
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(color);
    QImageWriter writer(ruta, "bmp");
    return writer.write(imagen);
}

// The high-density variant of the picture at `ruta`, made from its present bytes.
bool escribirVariante(const QString &ruta, const QColor &color)
{
    QFile original(ruta);
    if (!original.open(QIODevice::ReadOnly))
        return false;
    const QImage simple(ruta);
    QImage doble(simple.size() * 2, QImage::Format_RGB32);
    doble.fill(color);
    QImageWriter writer(picturevariants::variant2x(ruta), "png");
    writer.setText(QString::fromLatin1(picturevariants::kFingerprintKey),
                   picturevariants::fingerprint(original.readAll()));
    return writer.write(doble);
}

// Moves the file's time of change `segundos` away from where it is.
bool moverHora(const QString &ruta, int segundos)
{
    return testsupport::fechar(ruta, QFileInfo(ruta).lastModified().addSecs(segundos));
}

QColor colorEn(const QImage &imagen)
{
    return imagen.isNull() ? QColor() : imagen.pixelColor(0, 0);
}

} // namespace

class TestPictureCache : public QObject {
    Q_OBJECT
private slots:
    // Asked for again, as an image or as a pixmap, at 1 and at 2: the same pixels.
    void aPictureIsDecodedOnce()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("fondo.bmp");
        QVERIFY(escribir(ruta, QSize(40, 30), Qt::red));
        QVERIFY(escribirVariante(ruta, Qt::blue));
        PictureCache cache;
        for (qreal ratio : {1.0, 2.0}) {
            const QImage primera = cache.load(ruta, ratio);
            QVERIFY(!primera.isNull());
            QCOMPARE(cache.load(ruta, ratio).cacheKey(), primera.cacheKey());
            const QPixmap pixmap = cache.pixmap(ruta, ratio);
            QCOMPARE(pixmap.size(), primera.size());
            QCOMPARE(cache.pixmap(ruta, ratio).cacheKey(), pixmap.cacheKey());
        }
        QCOMPARE(colorEn(cache.load(ruta, 1)), QColor(Qt::red));
        QCOMPARE(colorEn(cache.load(ruta, 2)), QColor(Qt::blue));
    }

    // The windows' own pictures, by name or by path, for the whole run.
    void windowPicturesAreDecodedOncePerRun()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("Imagenes/Pacientes"));
        QVERIFY(escribir(dir.filePath("Imagenes/Pacientes/volver.png"), QSize(40, 30), Qt::red));
        QVERIFY(escribir(dir.filePath("fpaciente.nvl"), QSize(60, 40), Qt::green));
        const QString rutaApp = dir.path() + '/';
        const QImage imagen = windowPicture(rutaApp, "Pacientes/volver.png");
        QCOMPARE(windowPicture(rutaApp, "Pacientes/volver.png").cacheKey(), imagen.cacheKey());
        const QPixmap pixmap = windowPixmap(rutaApp, "Pacientes/volver.png");
        QCOMPARE(windowPixmap(rutaApp, "Pacientes/volver.png").cacheKey(), pixmap.cacheKey());
        const QImage fondo = windowPictureAt(rutaApp + "fpaciente.nvl");
        QCOMPARE(fondo.size(), QSize(60, 40));
        QCOMPARE(windowPictureAt(rutaApp + "fpaciente.nvl").cacheKey(), fondo.cacheKey());
    }

    // What the disk does to a picture read before: it is read again and shows the new
    // picture (or none), at 1 and, through the variant, at 2.
    void aChangedFileIsReadAgain_data()
    {
        QTest::addColumn<QString>("cambio");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QColor>("despues");
        QTest::newRow("another picture, another size") << "tamano" << 1.0 << QColor(Qt::yellow);
        QTest::newRow("another picture, the same size") << "hora" << 1.0 << QColor(Qt::yellow);
        QTest::newRow("removed") << "borrado" << 1.0 << QColor();
        QTest::newRow("its variant replaced") << "variante" << 2.0 << QColor(Qt::magenta);
        QTest::newRow("its variant removed") << "sinVariante" << 2.0 << QColor(Qt::red);
        QTest::newRow("the picture replaced: its old variant no longer serves")
            << "tamano" << 2.0 << QColor(Qt::yellow);
    }
    void aChangedFileIsReadAgain()
    {
        QFETCH(QString, cambio);
        QFETCH(qreal, ratio);
        QFETCH(QColor, despues);
        QTemporaryDir dir;
        const QString ruta = dir.filePath("fondo.nvl");
        const QString variante = picturevariants::variant2x(ruta);
        QVERIFY(escribir(ruta, QSize(40, 30), Qt::red));
        QVERIFY(escribirVariante(ruta, Qt::blue));
        PictureCache cache;
        QCOMPARE(colorEn(cache.load(ruta, ratio)), QColor(ratio > 1 ? Qt::blue : Qt::red));

        if (cambio == "tamano")
            QVERIFY(escribir(ruta, QSize(50, 30), Qt::yellow));
        else if (cambio == "hora")
            QVERIFY(escribir(ruta, QSize(40, 30), Qt::yellow) && moverHora(ruta, 5));
        else if (cambio == "borrado")
            QVERIFY(QFile::remove(ruta));
        else if (cambio == "variante")
            QVERIFY(escribirVariante(ruta, Qt::magenta) && moverHora(variante, 5));
        else if (cambio == "sinVariante")
            QVERIFY(QFile::remove(variante));
        QCOMPARE(colorEn(cache.load(ruta, ratio)), despues);
    }

    // A picture that cannot be read is no picture while it stays so, and is read once
    // it appears or is mended.
    void aPictureThatCouldNotBeReadIsReadOnceItCan()
    {
        QTemporaryDir dir;
        const QString ruta = dir.filePath("fondo.nvl");
        PictureCache cache;
        QVERIFY(cache.load(ruta).isNull());
        QVERIFY(escribir(ruta, QSize(40, 30), Qt::red));
        QCOMPARE(colorEn(cache.load(ruta)), QColor(Qt::red));

        QFile roto(ruta);
        QVERIFY(roto.open(QIODevice::WriteOnly));
        roto.write("no es una imagen");
        roto.close();
        QVERIFY(cache.load(ruta).isNull());
        QVERIFY(cache.pixmap(ruta).isNull());
        QVERIFY(escribir(ruta, QSize(40, 30), Qt::green) && moverHora(ruta, 5));
        QCOMPARE(colorEn(cache.load(ruta)), QColor(Qt::green));
    }

    // Beyond its bytes the memory lets go of the picture used least recently that nothing
    // else holds: a picture still shown costs no memory of its own and stays. A picture
    // bigger than the bound is given all the same, and neither kept nor pushing the others
    // out.
    void itsPixelsStayWithinTheirBound()
    {
        QTemporaryDir dir;
        const QString a = dir.filePath("a.bmp"), b = dir.filePath("b.bmp"), grande = dir.filePath("grande.bmp");
        QVERIFY(escribir(a, QSize(100, 100), Qt::red)); // 40,000 bytes of pixels
        QVERIFY(escribir(b, QSize(100, 100), Qt::green));
        QVERIFY(escribir(grande, QSize(200, 200), Qt::blue));
        PictureCache cache(16, 100000);
        const qint64 claveA = cache.load(a).cacheKey();
        const qint64 claveB = cache.load(b).cacheKey();
        QCOMPARE(cache.bytes(), qint64(80000));
        QCOMPARE(cache.load(a).cacheKey(), claveA); // now the one used last
        cache.pixmap(a); // its pixmap as well: b goes
        QVERIFY(cache.bytes() <= 100000);
        QCOMPARE(cache.load(a).cacheKey(), claveA);
        const qint64 otraB = cache.load(b).cacheKey();
        QVERIFY(otraB != claveB);

        QCOMPARE(cache.load(grande).size(), QSize(200, 200));
        QVERIFY(cache.load(grande).cacheKey() != cache.load(grande).cacheKey());
        QCOMPARE(cache.load(b).cacheKey(), otraB);

        // What a window shows stays, however long ago it was asked for.
        const QString c = dir.filePath("c.bmp"), d = dir.filePath("d.bmp");
        QVERIFY(escribir(c, QSize(100, 100), Qt::yellow) && escribir(d, QSize(100, 100), Qt::cyan));
        PictureCache otra(16, 100000);
        const QImage mostrada = otra.load(a);
        const qint64 soloB = otra.load(b).cacheKey();
        otra.load(c);
        QCOMPARE(otra.bytes(), qint64(80000)); // b and c: what is shown costs nothing
        otra.load(d); // b goes, the oldest that nothing else holds
        QCOMPARE(otra.load(a).cacheKey(), mostrada.cacheKey());
        QVERIFY(otra.load(b).cacheKey() != soloB);
    }
};

NUBROVEL_TEST(TestPictureCache)
#include "tst_PictureCache.moc"
