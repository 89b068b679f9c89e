// The pictures panel: [Recetas] loaded into its boxes and slots, each choice stored as
// it is made, the previews, a file for a slot, the restore and the accept.
#include "RecetasPrueba.h"

#include "platform/ui/ImageButtons.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/Raton.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

using namespace recetas;

namespace {

// A picture file of one colour.
QString imagen(const QTemporaryDir &dir, const QString &nombre, QColor color, QSize tam = QSize(40, 20))
{
    QImage im(tam, QImage::Format_RGB32);
    im.fill(color);
    const QString ruta = dir.filePath(nombre);
    if (!im.save(ruta, "JPG"))
        qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
}

// The colour in the middle of what a slot or a preview shows; invalid when it is empty.
QColor centro(const QPixmap &p)
{
    if (p.isNull())
        return QColor();
    const QImage im = p.toImage();
    return im.pixelColor(im.width() / 2, im.height() / 2);
}

bool parecido(const QColor &a, const QColor &b)
{
    return a.isValid() && b.isValid() && qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
           && qAbs(a.blue() - b.blue()) < 12;
}

QColor muestra(RecetasPrueba &r, int i)
{
    return centro(r.control<QLabel>("ImgMuestra", i)->pixmap());
}

ImageButton *ranura(RecetasPrueba &r, const char *clase, int i)
{
    return r.control<ImageButton>(clase, i);
}

QString ini(RecetasPrueba &r, const QString &clave)
{
    return r.app().LeerIni("Recetas", clave, "<none>");
}

} // namespace

class TestImagenesRecetas : public QObject {
    Q_OBJECT
private slots:
    // No [Recetas]: four unticked boxes, the built-in pictures in slots 0 to 2, slot 3
    // empty with its prompt, empty previews.
    void withoutSettings()
    {
        RecetasPrueba r;
        r.abrir();
        r.clic(kConfiguracion);
        for (int i = 0; i < 4; ++i)
            QVERIFY(!r.control<QCheckBox>("ChkOpciones", i)->isChecked());
        for (const char *clase : {"ImgMembrete", "ImgFondo"}) {
            for (int i = 0; i < 3; ++i)
                QVERIFY(!ranura(r, clase, i)->picture().isNull());
            QVERIFY(ranura(r, clase, 3)->picture().isNull());
        }
        QVERIFY(r.control("LblOpciones", 17)->isVisible());
        QCOMPARE(r.control<QLabel>("LblOpciones", 17)->text(), QString("Seleccione\nimagen"));
        QVERIFY(!muestra(r, 0).isValid() && !muestra(r, 1).isValid());
    }

    // Anything but "No" ticks a box; with both boxes of a kind ticked the preview shows
    // the girls' picture.
    void storedValues()
    {
        RecetasPrueba r;
        QTemporaryDir dir;
        r.t.ini("Recetas", "Marco", "NO");
        r.t.ini("Recetas", "MarcoAuto", "No");
        r.t.ini("Recetas", "Fondo", "Si");
        r.t.ini("Recetas", "FondoAuto", "si");
        r.t.ini("Recetas", "Marco3", imagen(dir, "propio.jpg", Qt::darkGreen));
        r.t.ini("Recetas", "Fondo0", imagen(dir, "ninas.jpg", Qt::magenta));
        r.abrir();
        const bool esperado[] = {true, false, true, true};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(r.control<QCheckBox>("ChkOpciones", i)->isChecked(), esperado[i]);
        QVERIFY(parecido(muestra(r, 0), Qt::darkGreen));
        QVERIFY(parecido(muestra(r, 1), Qt::magenta));
        QVERIFY(r.control("LblOpciones", 17)->isHidden());
    }

    // A box clicked with the mouse is stored at once; printing the frame with neither a
    // picture of one's own nor the automatic choice is warned about and stored; the
    // background has no warning; a box toggled from the keyboard changes the previews
    // but is not stored.
    void boxesStoredAsClicked()
    {
        RecetasPrueba r;
        r.abrir();
        r.clic(kConfiguracion);
        const auto chk = [&](int i) { return r.control<QCheckBox>("ChkOpciones", i); };
        r.t.dialogs().expectMessage("Aviso importante",
                                    "Ha activado esta opción, sin embargo no existe ninguna imagen\r"
                                    "definida por el usuario para resaltar el membrete de la receta.\r\r"
                                    "Si no selecciona «imprimir según el género...» o define una imagen\r"
                                    "el programa no resaltará el membrete con los datos del doctor(a).");
        QTest::mouseClick(chk(0), Qt::LeftButton);
        QCOMPARE(ini(r, "Marco"), QString("Si"));
        QTest::mouseClick(chk(0), Qt::LeftButton);
        QCOMPARE(ini(r, "Marco"), QString("No"));
        QTest::mouseClick(chk(1), Qt::LeftButton);
        QTest::mouseClick(chk(0), Qt::LeftButton); // no warning: the automatic choice is on
        QCOMPARE(ini(r, "MarcoAuto"), QString("Si"));
        QVERIFY(muestra(r, 0).isValid()); // the girls' frame as the sample
        QTest::mouseClick(chk(2), Qt::LeftButton); // no warning for the background
        QCOMPARE(ini(r, "Fondo"), QString("Si"));

        chk(3)->setFocus();
        const QColor antes = muestra(r, 1);
        QTest::keyClick(chk(3), Qt::Key_Space);
        QVERIFY(chk(3)->isChecked());
        QVERIFY(muestra(r, 1) != antes);
        QCOMPARE(ini(r, "FondoAuto"), QString("<none>"));
    }

    // A double click on a slot opens a JPG file for it: the slot, its key and the
    // preview take it. Cancel changes nothing; a file that is not a picture is said and
    // changes nothing. A click shows the slot in the preview without storing.
    void fileForASlot()
    {
        RecetasPrueba r;
        QTemporaryDir dir;
        const QString azul = imagen(dir, "azul.jpg", Qt::blue);
        QFile falsa(dir.filePath("texto.jpg"));
        QVERIFY(falsa.open(QIODevice::WriteOnly));
        falsa.write("no es una imagen");
        falsa.close();
        r.abrir();
        r.clic(kConfiguracion);
        ScriptedDialogs &d = r.t.dialogs();
        d.expectOpenFile("Abrir imagen para resaltar el membrete...", azul);
        testsupport::dobleClic(ranura(r, "ImgMembrete", 2));
        QCOMPARE(d.last().file.filter, QString("Archivos de imágenes JPG|*.jpg"));
        QCOMPARE(d.last().file.folder, r.app().RutaApp);
        QCOMPARE(ini(r, "Marco2"), azul);
        QVERIFY(parecido(centro(ranura(r, "ImgMembrete", 2)->picture()), Qt::blue));
        QVERIFY(parecido(muestra(r, 0), Qt::blue));

        d.expectOpenFile("Abrir imagen para el fondo...", std::nullopt);
        testsupport::dobleClic(ranura(r, "ImgFondo", 3));
        d.expectOpenFile("Abrir imagen para el fondo...", falsa.fileName())
            .expectMessage("No se puede cargar la imagen", "No se ha podido leer la imagen:\r" + falsa.fileName()
                                                               + "\rSe mantiene la imagen anterior.");
        testsupport::dobleClic(ranura(r, "ImgFondo", 3));
        QCOMPARE(ini(r, "Fondo3"), QString("<none>"));
        QVERIFY(ranura(r, "ImgFondo", 3)->picture().isNull());

        QTest::mouseClick(ranura(r, "ImgFondo", 1), Qt::LeftButton);
        QVERIFY(muestra(r, 1).isValid());
        QCOMPARE(ini(r, "Fondo1"), QString("<none>"));
    }

    // The restore puts the built-in pictures back in slots 0 to 2 and their keys to
    // "No", empties both previews, and leaves slot 3, its key and the boxes alone. A
    // stored file that cannot be read is said whenever the settings load and the slot
    // keeps its picture.
    void restoreAndUnreadableFiles()
    {
        RecetasPrueba r;
        QTemporaryDir dir;
        const QString propio = imagen(dir, "propio.jpg", Qt::darkGreen);
        const QString texto = dir.filePath("texto.jpg");
        QVERIFY(testsupport::escribirBytes(texto, "no es una imagen"));
        r.t.ini("Recetas", "Marco", "Si");
        r.t.ini("Recetas", "Marco1", imagen(dir, "rojo.jpg", Qt::red));
        r.t.ini("Recetas", "Marco3", propio);
        r.t.ini("Recetas", "Fondo2", texto);
        r.t.dialogs().expectMessage("No se puede cargar la imagen",
                                    "No se ha podido leer la imagen:\r" + texto + "\rSe mantiene la imagen anterior.");
        r.abrir();
        QVERIFY(!ranura(r, "ImgFondo", 2)->picture().isNull()); // the built-in picture stays
        r.t.dialogs().expectMessage("No se puede cargar la imagen");
        r.clic(kConfiguracion);
        QVERIFY(parecido(centro(ranura(r, "ImgMembrete", 1)->picture()), Qt::red));
        QVERIFY(muestra(r, 0).isValid());

        r.clicEn("CmdRestaurar");
        QVERIFY(!parecido(centro(ranura(r, "ImgMembrete", 1)->picture()), Qt::red));
        QVERIFY(parecido(centro(ranura(r, "ImgMembrete", 3)->picture()), Qt::darkGreen));
        QVERIFY(!muestra(r, 0).isValid() && !muestra(r, 1).isValid());
        for (const char *clave : {"Marco0", "Marco1", "Marco2", "Fondo0", "Fondo1", "Fondo2"})
            QCOMPARE(ini(r, clave), QString("No"));
        QCOMPARE(ini(r, "Marco3"), propio);
        QVERIFY(r.control<QCheckBox>("ChkOpciones", 0)->isChecked());
    }

    // A stored picture whose file is gone is said once: its slot goes back to the
    // built-in picture (the user's own slot to none) and its key to "No", so neither the
    // panel nor the next window says it again. When the key cannot be written, the
    // message says so, and the next window says it again.
    void gonePicturesSaidOnce()
    {
        RecetasPrueba r;
        QTemporaryDir dir;
        const QString propio = imagen(dir, "propio.jpg", Qt::darkGreen);
        const QString ninos = imagen(dir, "ninos.jpg", Qt::red);
        r.t.ini("Recetas", "Marco", "Si");
        r.t.ini("Recetas", "Marco3", propio);
        r.t.ini("Recetas", "Fondo1", ninos);
        QVERIFY(QFile::remove(propio) && QFile::remove(ninos));
        const QString sinEncontrar = "No se encuentra la imagen:\r" + propio + "\r" + ninos
                                     + "\rSe ha quitado de la configuración de las recetas.";
        {
            testsupport::FallosArchivos disco(r.app().RutaApp);
            disco.llenar();
            r.t.dialogs().expectMessage("No se puede cargar la imagen",
                                        sinEncontrar
                                            + "\rNo se ha podido guardar este cambio en Nubrovel.ini: se "
                                              "volverá a avisar.");
            r.abrir();
        }
        QCOMPARE(ini(r, "Marco3"), propio);

        r.t.dialogs().expectMessage("No se puede cargar la imagen", sinEncontrar);
        r.abrir();
        QCOMPARE(ini(r, "Marco3"), QString("No"));
        QCOMPARE(ini(r, "Fondo1"), QString("No"));
        QVERIFY(ranura(r, "ImgMembrete", 3)->picture().isNull());
        QVERIFY(!ranura(r, "ImgFondo", 1)->picture().isNull()); // the built-in picture
        r.clic(kConfiguracion); // says nothing
        QVERIFY(r.control("LblOpciones", 17)->isVisible());
        r.clicEn("CmdCfgOk");
        r.w().close();
        r.abrir(); // says nothing
        QVERIFY(r.t.dialogs().unused().isEmpty());
    }

    void choicesOnAFullDisk_data()
    {
        QTest::addColumn<QString>("eleccion");
        QTest::newRow("a box") << "box";
        QTest::newRow("a file for a slot") << "slot";
        QTest::newRow("the restore") << "restore";
    }

    // A choice made on a full disk is said not to be stored, and the settings file
    // stays as it was; the panel shows the choice all the same.
    void choicesOnAFullDisk()
    {
        QFETCH(QString, eleccion);
        RecetasPrueba r;
        QTemporaryDir dir;
        const QString azul = imagen(dir, "azul.jpg", Qt::blue);
        r.t.ini("Recetas", "Marco1", imagen(dir, "rojo.jpg", Qt::red));
        r.abrir();
        r.clic(kConfiguracion);
        const QByteArray viejo = testsupport::bytesDe(r.app().ArchivoIni);
        testsupport::FallosArchivos disco(r.t.ruta());
        disco.llenar();
        if (eleccion == "slot")
            r.t.dialogs().expectOpenFile("Abrir imagen para resaltar el membrete...", azul);
        r.t.dialogs().expectMessage("No se puede guardar",
                                    "No se ha podido escribir «Nubrovel.ini».\rSe conserva lo guardado anteriormente.");
        if (eleccion == "box")
            QTest::mouseClick(r.control("ChkOpciones", 2), Qt::LeftButton);
        else if (eleccion == "slot")
            testsupport::dobleClic(ranura(r, "ImgMembrete", 2));
        else
            r.clicEn("CmdRestaurar");
        disco.parar();
        QVERIFY(r.t.dialogs().allUsed());
        QCOMPARE(testsupport::bytesDe(r.app().ArchivoIni), viejo);
        if (eleccion == "box")
            QVERIFY(r.control<QCheckBox>("ChkOpciones", 2)->isChecked());
        else if (eleccion == "slot")
            QVERIFY(parecido(centro(ranura(r, "ImgMembrete", 2)->picture()), Qt::blue));
        else
            QVERIFY(!parecido(centro(ranura(r, "ImgMembrete", 1)->picture()), Qt::red));
    }

    // The accept hides the panel and enables the typed choices by the two print boxes
    // only.
    void acceptEnablesTheTypedChoices()
    {
        RecetasPrueba r;
        r.abrir();
        r.clic(kConfiguracion);
        QTest::mouseClick(r.control("ChkOpciones", 3), Qt::LeftButton);
        r.clicEn("CmdCfgOk");
        QVERIFY(r.control("PicCfg")->isHidden());
        QVERIFY(!r.control("ChkAdulto")->isEnabled());
        r.clic(kConfiguracion);
        QTest::mouseClick(r.control("ChkOpciones", 2), Qt::LeftButton);
        r.clicEn("CmdCfgOk");
        QVERIFY(r.control("ChkAdulto")->isEnabled() && r.control("OptGenero", 0)->isEnabled());
    }

    // Help on the automatic choice.
    void help()
    {
        RecetasPrueba r;
        r.abrir();
        r.clic(kConfiguracion);
        r.t.dialogs().expectMessage("Ayuda para la configuración de las recetas");
        r.clicEn("ImgAyuda");
        QVERIFY(r.t.dialogs().last().text.startsWith("Con esta opción activada, Nubrovel imprimirá"));
        QVERIFY(r.t.dialogs().last().text.endsWith("\r\rEsto se aplica también a la imagen del fondo de la receta."));
    }
};

NUBROVEL_TEST(TestImagenesRecetas)
#include "tst_ImagenesRecetas.moc"
