// The letterhead and footer files: defaults for missing files, an empty file as an
// empty text, the texts written whole in UTF-8 with CR LF, a failed write said and
// harmless, and a file that cannot be read never written over.
#include "CajasPrueba.h"

#include "letterhead/CajasMembrete.h"
#include "letterhead/TextosMembrete.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QtTest>

using namespace membrete;
using testsupport::TempApp;

namespace {

const TextosPorDefecto kPorDefecto{"Dra. Ruiz\r\nEscriba aquí el encabezado de la receta...",
                                   "Escriba aquí el pie de la receta..."};

} // namespace

class TestTextosMembrete : public QObject {
    Q_OBJECT
private slots:
    // Missing files give the defaults and are not created by loading nor by reading; an
    // empty file is an empty text; a file of an older program in Windows-1252 is read.
    void loadingAndReading()
    {
        TempApp t;
        const QString ruta = t.ruta();
        QFile::remove(rutaArchivo(ruta, Texto::Encabezado));
        QFile::remove(rutaArchivo(ruta, Texto::Pie));
        QCOMPARE(cargarTexto(ruta, Texto::Encabezado, "defecto"), std::optional<QString>("defecto"));
        QVERIFY(!leerTexto(ruta, Texto::Pie));
        QVERIFY(!QFile::exists(ruta + "Encabezado.nvl") && !QFile::exists(ruta + "Pie.nvl"));

        QVERIFY(testsupport::escribirBytes(ruta + "Pie.nvl", ""));
        QCOMPARE(cargarTexto(ruta, Texto::Pie, "defecto"), std::optional<QString>(""));
        QCOMPARE(leerTexto(ruta, Texto::Pie), std::optional<QString>(""));
        QVERIFY(testsupport::escribirBytes(ruta + "Encabezado.nvl", "Dra. Nu\xf1"
                                                                    "ez\r\nPediatr\xed"
                                                                    "a"));
        QCOMPARE(cargarTexto(ruta, Texto::Encabezado, "defecto"), std::optional<QString>("Dra. Nuñez\r\nPediatría"));
    }

    // The boxes: defaults shown, then written at close as UTF-8 with CR LF, exactly the
    // box's text (the surplus cut first); the next window shows them, an empty one empty.
    void boxesLoadedAndSaved()
    {
        TempApp t;
        const QString ruta = t.ruta();
        QFile::remove(ruta + "Encabezado.nvl");
        QFile::remove(ruta + "Pie.nvl");
        QWidget ventana;
        QPlainTextEdit *encabezado = cajasprueba::caja(&ventana, true);
        QPlainTextEdit *pie = cajasprueba::caja(&ventana, false);
        CajasMembrete cajas(encabezado, pie);
        cajas.cargar(ruta, kPorDefecto, t.app().dialogs());
        QCOMPARE(encabezado->toPlainText(), QString("Dra. Ruiz\nEscriba aquí el encabezado de la receta..."));
        QCOMPARE(pie->toPlainText(), QString("Escriba aquí el pie de la receta..."));

        pie->setPlainText("a\nb\nc\nd\ne\n");
        QVERIFY(cajas.guardarAlCerrar(ruta, t.app().dialogs()));
        QCOMPARE(testsupport::bytesDe(ruta + "Encabezado.nvl"),
                 QString("Dra. Ruiz\r\nEscriba aquí el encabezado de la receta...").toUtf8());
        QCOMPARE(testsupport::bytesDe(ruta + "Pie.nvl"), QByteArray("a\r\nb\r\nc\r\nd"));

        encabezado->clear();
        QVERIFY(cajas.guardarAlCerrar(ruta, t.app().dialogs()));
        QCOMPARE(testsupport::bytesDe(ruta + "Encabezado.nvl"), QByteArray());
        QWidget otra;
        QPlainTextEdit *vacio = cajasprueba::caja(&otra, true);
        CajasMembrete siguiente(vacio, cajasprueba::caja(&otra, false));
        siguiente.cargar(ruta, kPorDefecto, t.app().dialogs());
        QCOMPARE(vacio->toPlainText(), QString());
    }

    // A text its file holds already is not written again; a changed one is.
    void unchangedTextsAreNotWrittenAgain()
    {
        TempApp t;
        const QString ruta = t.ruta();
        QWidget ventana;
        QPlainTextEdit *pie = cajasprueba::caja(&ventana, false);
        CajasMembrete cajas(cajasprueba::caja(&ventana, true), pie);
        cajas.cargar(ruta, kPorDefecto, t.app().dialogs());
        QVERIFY(cajas.guardarAlCerrar(ruta, t.app().dialogs()));
        const QDateTime antes(QDate(2001, 5, 2), QTime(9, 0));
        for (const char *nombre : {"Encabezado.nvl", "Pie.nvl"})
            QVERIFY(testsupport::fechar(ruta + nombre, antes));

        QVERIFY(cajas.guardarAlCerrar(ruta, t.app().dialogs()));
        QCOMPARE(QFileInfo(ruta + "Encabezado.nvl").lastModified(), antes);
        QCOMPARE(QFileInfo(ruta + "Pie.nvl").lastModified(), antes);
        pie->setPlainText("Calle Mayor 3");
        QVERIFY(cajas.guardarAlCerrar(ruta, t.app().dialogs()));
        QCOMPARE(QFileInfo(ruta + "Encabezado.nvl").lastModified(), antes);
        QCOMPARE(testsupport::bytesDe(ruta + "Pie.nvl"), QByteArray("Calle Mayor 3"));
    }

    // A disk that fails at any step of the save, or is full: each file holds its new
    // text or, byte for byte, its old one; the question names exactly the files that
    // kept their old text; "No" keeps the window open, "Sí" lets it close.
    void failingDiskAtClosing()
    {
        TempApp t;
        const QString ruta = t.ruta();
        const QByteArray viejos[] = {"Dr. Antiguo\r\nPediatría", "Calle Vieja 1"};
        const QString archivos[] = {ruta + "Encabezado.nvl", ruta + "Pie.nvl"};
        QWidget ventana;
        QPlainTextEdit *cajas[] = {cajasprueba::caja(&ventana, true), cajasprueba::caja(&ventana, false)};
        CajasMembrete membrete(cajas[0], cajas[1]);
        testsupport::EnCadaPasoDeArchivo(
            ruta,
            [&](testsupport::FallosArchivos &disco, int paso) {
                const bool lleno = paso == testsupport::DiscoLleno;
                for (int i = 0; i < 2; ++i)
                    QVERIFY(testsupport::escribirBytes(archivos[i], viejos[i]));
                membrete.cargar(ruta, kPorDefecto, t.app().dialogs());
                cajas[0]->setPlainText("Dra. Nueva");
                cajas[1]->setPlainText("Calle Nueva 2");
                t.dialogs().clear();
                t.dialogs().expectQuestion("No se puede guardar", lleno);
                disco.fallarEn(paso);
                const bool cierra = membrete.guardarAlCerrar(ruta, t.app().dialogs());
                disco.parar();
                QStringList viejosQuedan;
                for (int i = 0; i < 2; ++i) {
                    const QByteArray ahora = testsupport::bytesDe(archivos[i]);
                    QVERIFY2(ahora == viejos[i] || ahora == (i == 0 ? "Dra. Nueva" : "Calle Nueva 2"),
                             ahora.constData());
                    if (ahora == viejos[i])
                        viejosQuedan << "«" + QFileInfo(archivos[i]).fileName() + "»";
                }
                QCOMPARE(cierra, viejosQuedan.isEmpty() || lleno);
                if (lleno)
                    QCOMPARE(viejosQuedan.size(), 2);
                QCOMPARE(t.dialogs().shown().size(), viejosQuedan.isEmpty() ? 0 : 1);
                if (!viejosQuedan.isEmpty())
                    QCOMPARE(t.dialogs().last().text, "No se ha podido escribir " + viejosQuedan.join(", ")
                                                          + ".\rSe conserva lo guardado anteriormente.\r\r"
                                                            "¿Desea cerrar sin guardar lo escrito?");
                if (viejosQuedan.isEmpty())
                    t.dialogs().clear();
                QCOMPARE(cajas[0]->toPlainText(), QString("Dra. Nueva"));
            },
            testsupport::Lleno::ConDiscoLleno);
    }

    // A file that is there but cannot be read is said when the boxes load, shows the
    // default text, and is left as it is at closing; the other one is saved.
    void unreadableFileIsLeftAlone()
    {
        TempApp t;
        const QString ruta = t.ruta();
        QVERIFY(testsupport::escribirBytes(ruta + "Encabezado.nvl", "Dra. Ruiz\r\nCardiología"));
        QFile::remove(ruta + "Pie.nvl");
        QWidget ventana;
        QPlainTextEdit *encabezado = cajasprueba::caja(&ventana, true);
        CajasMembrete cajas(encabezado, cajasprueba::caja(&ventana, false));
        testsupport::FallosArchivos disco(ruta);
        disco.noSeLee(ruta + "Encabezado.nvl");
        t.dialogs().expectMessage("No se puede leer",
                                  "No se ha podido leer «Encabezado.nvl».\r"
                                  "Se muestra el texto predeterminado. El archivo se conserva como está:\r"
                                  "lo que se escriba en su lugar no se guardará.");
        cajas.cargar(ruta, kPorDefecto, t.app().dialogs());
        disco.parar();
        QCOMPARE(encabezado->toPlainText(), QString("Dra. Ruiz\nEscriba aquí el encabezado de la receta..."));
        encabezado->setPlainText("Otro texto");
        QVERIFY(cajas.guardarAlCerrar(ruta, t.app().dialogs()));
        QCOMPARE(testsupport::bytesDe(ruta + "Encabezado.nvl"), QByteArray("Dra. Ruiz\r\nCardiología"));
        QCOMPARE(testsupport::bytesDe(ruta + "Pie.nvl"), QByteArray("Escriba aquí el pie de la receta..."));
    }
};

NUBROVEL_TEST(TestTextosMembrete)
#include "tst_TextosMembrete.moc"
