// What the report shows of a patient, worked out without the window: the texts of its
// labels and boxes, the name on two lines, the age, and the picture of the photo frame.
#include "InformesPrueba.h"
#include "reports/VistaInforme.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace informe;

namespace {

const QDate kInicio(2012, 3, 15);

Ficha fichaCompleta()
{
    Ficha f;
    f.apellidos = QStringLiteral("Gil Núñez");
    f.nombre = QStringLiteral("Ana");
    f.genero = QStringLiteral("Mujer");
    f.fechaNacimiento = QStringLiteral("16/03/1976");
    f.registro = QStringLiteral("42");
    f.ciudad = QStringLiteral("Sevilla");
    f.proximoControl = QStringLiteral("02/04/2012");
    f.contacto = QStringLiteral("Luis Gil");
    f.tipo = QStringLiteral("Cardiología");
    f.telefono = QStringLiteral("954 000 000");
    f.historial = QStringLiteral("Modificado el: ...\r\nAsma");
    f.conducta = {QStringLiteral("c1"), QStringLiteral("c2"), QStringLiteral("c3"), QStringLiteral("c4"),
                  QStringLiteral("c5")};
    return f;
}

} // namespace

class TestVistaInforme : public QObject {
    Q_OBJECT
private slots:
    // Every label of a patient with each field filled: the date line is the day given
    // (the date now), the age is counted to the start-up date.
    void texts()
    {
        const Contenido c = contenidoDe(fichaCompleta(), kInicio, QDate(2012, 3, 16));
        QCOMPARE(c.valores[kFecha], QString("viernes, 16 de marzo de 2012"));
        QCOMPARE(c.valores[kPaciente], QString("Gil Núñez, Ana"));
        QCOMPARE(c.valores[kGenero], QString("Mujer"));
        QCOMPARE(c.valores[kEdad], QString("35"));
        QCOMPARE(c.valores[kCiudad], QString("Sevilla"));
        QCOMPARE(c.valores[kProximoControl], QString("lunes, 2 de abril de 2012"));
        QCOMPARE(c.valores[kContacto], QString("Luis Gil"));
        QCOMPARE(c.valores[kTipo], QString("Cardiología"));
        QCOMPARE(c.valores[kTelefono], QString("954 000 000"));
        QCOMPARE(c.valores[kRegistro], QString("0000000042"));
        QVERIFY(c.historial);
        QCOMPARE(c.textos[0], QString("Modificado el: ...\r\nAsma"));
        for (int i = 1; i < kTextos; ++i)
            QVERIFY2(c.textos[i].isEmpty(), qPrintable(QString::number(i)));

        // "Orientación", exactly: the five behaviour texts, and no history.
        Ficha f = fichaCompleta();
        f.tipo = kOrientacion;
        const Contenido o = contenidoDe(f, kInicio, kInicio);
        QVERIFY(!o.historial);
        QCOMPARE(o.textos[0], QString());
        for (int i = 0; i < 5; ++i)
            QCOMPARE(o.textos[kPrimeraConducta + i], f.conducta[i]);
        f.tipo = QStringLiteral("orientación");
        QVERIFY(contenidoDe(f, kInicio, kInicio).historial);
    }

    // Empty fields: "?" for the city, next check-up, contact person and telephone; the
    // rest stays empty. A next check-up that is not a date shows as stored.
    void emptyFields()
    {
        Ficha f;
        f.proximoControl = QString();
        Contenido c = contenidoDe(f, kInicio, kInicio);
        for (int i : {kCiudad, kProximoControl, kContacto, kTelefono})
            QCOMPARE(c.valores[i], QString("?"));
        for (int i : {kGenero, kTipo, kRegistro})
            QCOMPARE(c.valores[i], QString());
        QCOMPARE(c.valores[kEdad], QString("?"));
        QCOMPARE(c.valores[kPaciente], QString(", "));
        f.proximoControl = QStringLiteral("31/02/2012");
        QCOMPARE(contenidoDe(f, kInicio, kInicio).valores[kProximoControl], QString("31/02/2012"));
    }

    void ages_data()
    {
        QTest::addColumn<QString>("nacimiento");
        QTest::addColumn<QString>("edad");
        QTest::newRow("days") << "10/03/2012"
                              << "0 m 5 d";
        QTest::newRow("one month short") << "20/02/2012"
                                         << "0 m 24 d";
        QTest::newRow("months") << "20/01/2012"
                                << "1 m 24 d";
        QTest::newRow("729 days") << "17/03/2010"
                                  << "23 m 27 d";
        QTest::newRow("730 days") << "16/03/2010"
                                  << "1";
        QTest::newRow("birthday") << "15/03/1976"
                                  << "36";
        QTest::newRow("future") << "16/03/2012"
                                << "?";
        QTest::newRow("not a date") << "1976-03-15"
                                    << "?";
    }
    void ages()
    {
        QFETCH(QString, nacimiento);
        QFETCH(QString, edad);
        Ficha f;
        f.fechaNacimiento = nacimiento;
        // The date line's day does not count: a run past midnight keeps its ages.
        QCOMPARE(contenidoDe(f, kInicio, QDate(2012, 3, 20)).valores[kEdad], edad);
    }

    void nameOnTwoLines_data()
    {
        QTest::addColumn<QString>("apellidos");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("etiqueta");
        QTest::newRow("38 characters") << QString(30, 'a') << "Nombre" << QString(30, 'a') + ", Nombre";
        QTest::newRow("39 characters") << QString(30, 'a') << "Nombres" << QString(30, 'a') + "\r Nombres";
        QTest::newRow("long") << "Fernández de la Torre Villanueva"
                              << "María José"
                              << "Fernández de la Torre Villanueva\r María José";
        QTest::newRow("a comma in the surnames") << "Ruiz, de la Vega y Fernández-Montes"
                                                 << "Eva"
                                                 << "Ruiz\r de la Vega y Fernández-Montes, Eva";
    }
    void nameOnTwoLines()
    {
        QFETCH(QString, apellidos);
        QFETCH(QString, nombre);
        QFETCH(QString, etiqueta);
        QCOMPARE(nombreEnEtiqueta(apellidos, nombre), etiqueta);
    }

    void position() { QCOMPARE(posicion(7, 152), QString("7 de 152")); }

    // The patient's own photo only from a readable picture under "Fotografias"; any
    // other path, a missing file, or a file that is no picture gives the default picture
    // for the age and gender; with that missing too, no picture (the camera shows).
    void picture()
    {
        InformesPrueba p;
        testsupport::TempApp &t = p.t;
        const QString rutaApp = t.app().RutaApp;
        const QString propia = p.imagen("Fotografias/0000000042/foto.png", QSize(40, 20));
        Imagen i = imagenDe(rutaApp, propia, "35", "Mujer");
        QCOMPARE(i.ruta, propia);
        QCOMPARE(i.imagen.size(), QSize(40, 20));

        const QString fuera = p.imagen("fuera.png", QSize(40, 20)); // in the program folder, not under Fotografias
        QVERIFY(QFile::link(fuera, t.ruta("Fotografias/0000000042/enlace.png")));
        escribir(t.ruta("Fotografias/0000000042/nota.jpg"), "no es una imagen");
        for (const QString &ruta :
             {fuera, t.ruta("Fotografias/0000000042/enlace.png"), t.ruta("Fotografias/0000000042/nota.jpg"),
              t.ruta("Fotografias/0000000042/borrada.png"), t.ruta("Fotografias/../fuera.png"), t.ruta("Fotografias"),
              QString("Fotografias/0000000042/foto.png"), QString()}) {
            i = imagenDe(rutaApp, ruta, "35", "Mujer");
            QCOMPARE(i.ruta, rutaApp + "icompaciente.jpg");
            QVERIFY2(!i.imagen.isNull(), qPrintable(ruta));
        }
        QCOMPARE(imagenDe(rutaApp, QString(), "?", "Mujer").ruta, rutaApp + "icocamara.jpg");
        QCOMPARE(imagenDe(rutaApp, QString(), "60", QString()).ruta, rutaApp + "icoanciano.jpg");

        QVERIFY(QFile::remove(rutaApp + "icoanciano.jpg"));
        i = imagenDe(rutaApp, QString(), "60", "Hombre");
        QCOMPARE(i.ruta, rutaApp + "icoanciano.jpg");
        QVERIFY(i.imagen.isNull());
    }
};

NUBROVEL_TEST(TestVistaInforme)
#include "tst_VistaInforme.moc"
