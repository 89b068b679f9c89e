// The letterhead and footer files: defaults for missing files, an empty file as an
// empty text, the texts written whole in UTF-8 with CR LF, and a failed write said and
// harmless.
#include "CajasPrueba.h"

#include "letterhead/CajasMembrete.h"
#include "letterhead/TextosMembrete.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QtTest>

using namespace membrete;
using testsupport::TempApp;

namespace {

QByteArray bytes(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
}

void escribirBytes(const QString &ruta, const QByteArray &contenido)
{
    QFile f(ruta);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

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
        QCOMPARE(cargarTexto(ruta, Texto::Encabezado, "defecto"), QString("defecto"));
        QVERIFY(!leerTexto(ruta, Texto::Pie));
        QVERIFY(!QFile::exists(ruta + "Encabezado.nvl") && !QFile::exists(ruta + "Pie.nvl"));

        escribirBytes(ruta + "Pie.nvl", "");
        QCOMPARE(cargarTexto(ruta, Texto::Pie, "defecto"), QString(""));
        QCOMPARE(leerTexto(ruta, Texto::Pie), std::optional<QString>(""));
        escribirBytes(ruta + "Encabezado.nvl", "Dra. Nu\xf1"
                                               "ez\r\nPediatr\xed"
                                               "a");
        QCOMPARE(cargarTexto(ruta, Texto::Encabezado, "defecto"), QString("Dra. Nuñez\r\nPediatría"));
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
        cajas.cargar(ruta, kPorDefecto);
        QCOMPARE(encabezado->toPlainText(), QString("Dra. Ruiz\nEscriba aquí el encabezado de la receta..."));
        QCOMPARE(pie->toPlainText(), QString("Escriba aquí el pie de la receta..."));

        pie->setPlainText("a\nb\nc\nd\ne\n");
        QVERIFY(cajas.guardar(ruta, t.app().dialogs()));
        QCOMPARE(bytes(ruta + "Encabezado.nvl"),
                 QString("Dra. Ruiz\r\nEscriba aquí el encabezado de la receta...").toUtf8());
        QCOMPARE(bytes(ruta + "Pie.nvl"), QByteArray("a\r\nb\r\nc\r\nd"));

        encabezado->clear();
        QVERIFY(cajas.guardar(ruta, t.app().dialogs()));
        QCOMPARE(bytes(ruta + "Encabezado.nvl"), QByteArray());
        QWidget otra;
        QPlainTextEdit *vacio = cajasprueba::caja(&otra, true);
        CajasMembrete siguiente(vacio, cajasprueba::caja(&otra, false));
        siguiente.cargar(ruta, kPorDefecto);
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
        cajas.cargar(ruta, kPorDefecto);
        QVERIFY(cajas.guardar(ruta, t.app().dialogs()));
        const QDateTime antes(QDate(2001, 5, 2), QTime(9, 0));
        for (const char *nombre : {"Encabezado.nvl", "Pie.nvl"}) {
            QFile f(ruta + nombre);
            QVERIFY(f.open(QIODevice::ReadWrite) && f.setFileTime(antes, QFileDevice::FileModificationTime));
        }

        QVERIFY(cajas.guardar(ruta, t.app().dialogs()));
        QCOMPARE(QFileInfo(ruta + "Encabezado.nvl").lastModified(), antes);
        QCOMPARE(QFileInfo(ruta + "Pie.nvl").lastModified(), antes);
        pie->setPlainText("Calle Mayor 3");
        QVERIFY(cajas.guardar(ruta, t.app().dialogs()));
        QCOMPARE(QFileInfo(ruta + "Encabezado.nvl").lastModified(), antes);
        QCOMPARE(bytes(ruta + "Pie.nvl"), QByteArray("Calle Mayor 3"));
    }

    // A file that cannot be written is said once and keeps what it held; the other one
    // is written all the same.
    void failedWrite()
    {
        TempApp t;
        const QString ruta = t.ruta();
        QFile::remove(ruta + "Encabezado.nvl");
        QVERIFY(QDir(ruta).mkdir("Encabezado.nvl")); // a folder in its place: it cannot be replaced
        QWidget ventana;
        CajasMembrete cajas(cajasprueba::caja(&ventana, true), cajasprueba::caja(&ventana, false));
        cajas.cargar(ruta, kPorDefecto);
        t.dialogs().expectMessage("No se puede guardar",
                                  "No se ha podido escribir «Encabezado.nvl» en la carpeta del programa.\r"
                                  "Se conserva el texto guardado anteriormente.");
        QVERIFY(!cajas.guardar(ruta, t.app().dialogs()));
        QVERIFY(QFileInfo(ruta + "Encabezado.nvl").isDir());
        QCOMPARE(bytes(ruta + "Pie.nvl"), QByteArray("Escriba aquí el pie de la receta..."));
    }
};

NUBROVEL_TEST(TestTextosMembrete)
#include "tst_TextosMembrete.moc"
