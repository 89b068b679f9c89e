// The windows' pictures on high-density screens: each picture and its "@2x" variant as
// the build makes them, the variant chosen for the screen's pixel ratio only while it
// was made from the picture beside it, and a picture drawn pixel for pixel at 200 %.
#include "platform/ui/PicturePanel.h"
#include "platform/ui/PictureVariants.h"
#include "platform/ui/Pictures.h"
#include "support/TestRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kRecursos = QStringLiteral(NUBROVEL_RESOURCES_DIR "/");

bool copiar(const QString &de, const QString &a)
{
    QFile::remove(a);
    return QFile::copy(de, a);
}

} // namespace

class TestPictureVariants : public QObject {
    Q_OBJECT
private slots:
    // Every picture the build renders has its variant at twice its size, made from it.
    void everyPictureHasItsVariant()
    {
        int pictures = 0;
        QDirIterator it(kRecursos, {"*.png", "*.jpg", "*.nvl"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString ruta = it.next();
            if (ruta.contains("@2x"))
                continue;
            ++pictures;
            const QImage simple = loadPicture(ruta);
            const QImage doble = loadPicture(ruta, 2);
            QVERIFY2(!simple.isNull(), qPrintable(ruta));
            QCOMPARE(doble.size(), simple.size() * 2);
            QCOMPARE(doble.devicePixelRatio(), 2.0);
            QCOMPARE(doble.deviceIndependentSize(), QSizeF(simple.size()));
        }
        QVERIFY(pictures > 50);
    }

    // At 1 the picture itself; at 2 its variant as it is; between and above, the variant
    // brought to exactly that many pixels per point.
    void theRatioDecidesThePixels_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QSize>("pixeles");
        QTest::newRow("100 %") << qreal(1) << QSize(860, 620);
        QTest::newRow("125 %") << qreal(1.25) << QSize(1075, 775);
        QTest::newRow("150 %") << qreal(1.5) << QSize(1290, 930);
        QTest::newRow("200 %") << qreal(2) << QSize(1720, 1240);
        QTest::newRow("300 %") << qreal(3) << QSize(2580, 1860);
    }
    void theRatioDecidesThePixels()
    {
        QFETCH(qreal, ratio);
        QFETCH(QSize, pixeles);
        const QImage fondo = loadPicture(kRecursos + "Imagenes/agenda_fondo.png", ratio);
        QCOMPARE(fondo.size(), pixeles);
        QCOMPARE(fondo.devicePixelRatio(), ratio);
        QCOMPARE(fondo.deviceIndependentSize(), QSizeF(860, 620));
    }

    // A picture put in place of the program's own keeps showing itself: the variant made
    // from the old one is not used, nor a variant the build did not make.
    void aVariantServesOnlyItsOwnPicture()
    {
        QTemporaryDir dir;
        const QString fondo = dir.filePath("fpaciente.nvl");
        const QString variante = picturevariants::variant2x(fondo);
        QCOMPARE(variante, dir.filePath("fpaciente@2x.nvl"));
        QVERIFY(copiar(kRecursos + "fpaciente.nvl", fondo));
        QVERIFY(copiar(kRecursos + "fpaciente@2x.nvl", variante));
        QCOMPARE(loadPicture(fondo, 2).size(), QSize(2052, 1284));

        QImage propia(800, 500, QImage::Format_RGB32);
        propia.fill(Qt::darkGreen);
        QVERIFY(propia.save(fondo, "jpeg"));
        QCOMPARE(loadPicture(fondo, 2).size(), QSize(800, 500));
        QCOMPARE(loadPicture(fondo, 2).devicePixelRatio(), 1.0);

        QImage ajena(1600, 1000, QImage::Format_RGB32);
        ajena.fill(Qt::darkBlue);
        QVERIFY(ajena.save(variante, "jpeg"));
        QCOMPARE(loadPicture(fondo, 2).size(), QSize(800, 500));

        // Without the picture itself there is no picture, whatever the variant.
        QVERIFY(QFile::remove(fondo));
        QVERIFY(loadPicture(fondo, 2).isNull());
    }

    void theCacheKeepsEachRatioApart()
    {
        PictureCache cache;
        const QString volver = kRecursos + "Imagenes/Pacientes/volver.png";
        QCOMPARE(cache.load(volver).size(), QSize(64, 64));
        QCOMPARE(cache.load(volver, 2).size(), QSize(128, 128));
        QCOMPARE(cache.load(volver).size(), QSize(64, 64));
    }
};

// Run by CTest as on a screen at 200 % (QT_SCALE_FACTOR=2).
class TestPicturesAtDoubleDensity : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != "2")
            QSKIP("runs with QT_SCALE_FACTOR=2, as CTest starts it");
        QCOMPARE(screenPixelRatio(), 2.0);
    }

    void windowPicturesHaveTwiceThePixels()
    {
        const QPixmap fondo = windowPixmap(kRecursos, "agenda_fondo.png");
        QCOMPARE(fondo.size(), QSize(1720, 1240));
        QCOMPARE(fondo.devicePixelRatio(), 2.0);
        QCOMPARE(fondo.deviceIndependentSize(), QSizeF(860, 620));
    }

    // A panel shows its picture pixel for pixel: what the screen gets is the variant
    // rendered from the drawing at twice the size, not the picture stretched.
    void panelsDrawThemPixelForPixel()
    {
        const QImage dibujo = windowPicture(kRecursos, "Pacientes/fondo_imprimir.png");
        PicturePanel panel;
        panel.setPicture(dibujo);
        panel.resize(512, 284);
        const QImage pantalla = panel.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(pantalla.size(), QSize(1024, 568));
        const QImage esperado =
            loadPicture(kRecursos + "Imagenes/Pacientes/fondo_imprimir@2x.png").convertToFormat(QImage::Format_ARGB32);
        const QRect dentro(20, 20, 980, 520);
        QCOMPARE(pantalla.copy(dentro), esperado.copy(dentro));
    }
};

NUBROVEL_TEST(TestPictureVariants)
NUBROVEL_TEST(TestPicturesAtDoubleDensity)
#include "tst_PicturesHiDpi.moc"
