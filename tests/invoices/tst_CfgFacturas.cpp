// The invoice settings panel: defaults on a first run, the concept editor and its five
// files, the currency, the picture switches written at once, and the pictures chosen.
#include "FacturasPrueba.h"

#include "core/AppState.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QCheckBox>
#include <QDir>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace facturasprueba;
using namespace facturas;
using testsupport::Foco;

namespace {

QString ini(FacturasPrueba &f, const QString &clave)
{
    return f.app().LeerIni("Facturas", clave, "<falta>");
}

} // namespace

class TestCfgFacturas : public QObject {
    Q_OBJECT
private slots:
    // First run: every concept the default, "€", both switches off and the built-in
    // pictures shown. Accepting unchanged writes all five files and the currency.
    void firstRun()
    {
        FacturasPrueba f;
        f.abrir();
        f.clic(kConfiguracion);
        QVERIFY(f.visible("PicCfg"));
        QCOMPARE(f.control<QPlainTextEdit>("TxtDatos", 3)->toPlainText(),
                 QString("Configure los conceptos predefinidos..."));
        QCOMPARE(f.control<QLineEdit>("TxtDatos", 4)->text(), QString("0"));
        QCOMPARE(f.control<QLineEdit>("TxtDatos", 5)->text(), QString("€"));
        QVERIFY(!f.control<QCheckBox>("ChkOpciones", 0)->isChecked());
        QVERIFY(!f.control<QCheckBox>("ChkOpciones", 1)->isChecked());
        QCOMPARE(f.control<QLabel>("ImgMembrete", 0)->pixmap().size(), QSize(401, 113));
        QCOMPARE(f.control<QLabel>("ImgFondo", 0)->pixmap().size(), QSize(401, 550));
        QCOMPARE(f.texto("LblOpciones(2)"), QString("Seleccione\nimagen"));
        f.clicControl("CmdCfgOk");
        QVERIFY(!f.visible("PicCfg"));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(testsupport::bytesDe(f.t.ruta(QStringLiteral("Datos/Concepto%1.nvl").arg(i))),
                     QByteArray("Configure los conceptos predefinidos...|0"));
        QCOMPARE(ini(f, "Moneda"), QString("€"));
        QCOMPARE(ini(f, "Marco"), QString("<falta>"));
    }

    // Each concept keeps its own text and price while the editor switches between them;
    // "|" is neither typed nor kept from a paste, the price takes digits and one comma;
    // the currency is stored trimmed and shown beside the total; the invoice's options
    // take the edited concepts at once.
    void editing()
    {
        FacturasPrueba f;
        f.abrir();
        f.clic(kConfiguracion);
        auto *texto = f.control<QPlainTextEdit>("TxtDatos", 3);
        auto *precio = f.control<QLineEdit>("TxtDatos", 4);
        testsupport::reescribir(texto, "Consulta|general", Foco::Dar);
        testsupport::reescribir(precio, "35,5,0a", Foco::Dar);
        QTest::mouseClick(f.control("OptConcepto", 1), Qt::LeftButton);
        testsupport::reescribir(texto, "Revisión\nanual", Foco::Dar);
        texto->insertPlainText("|pegado");
        testsupport::reescribir(precio, "1200", Foco::Dar);
        QTest::mouseClick(f.control("OptConcepto", 0), Qt::LeftButton);
        QCOMPARE(texto->toPlainText(), QString("Consultageneral"));
        QCOMPARE(precio->text(), QString("35,50"));
        testsupport::reescribir(f.control<QLineEdit>("TxtDatos", 5), "  US$ ", Foco::Dar);
        f.clicControl("CmdCfgOk");

        QCOMPARE(testsupport::bytesDe(f.t.ruta("Datos/Concepto0.nvl")), QByteArray("Consultageneral|35,50"));
        QCOMPARE(testsupport::bytesDe(f.t.ruta("Datos/Concepto1.nvl")),
                 QString("Revisión\r\nanualpegado|1200").toUtf8());
        QCOMPARE(ini(f, "Moneda"), QString("US$"));
        QCOMPARE(f.texto("LblTitDatos(10)"), QString("US$"));
        f.opcion(6);
        QCOMPARE(f.caja(1)->toPlainText(), QString("Revisión\nanualpegado"));
        QCOMPARE(f.linea("TxtTotal")->text(), QString("1.200,00"));

        // The next opening of the window reads them back.
        QVERIFY(f.cerrar());
        f.abrir();
        QCOMPARE(f.caja(1)->toPlainText(), QString("Consultageneral"));
        QCOMPARE(f.linea("TxtTotal")->text(), QString("35,50"));
        QCOMPARE(f.texto("LblTitDatos(10)"), QString("US$"));
    }

    // A switch is written the moment it is clicked; the settings file's values tick the
    // boxes when the window opens.
    void switches()
    {
        FacturasPrueba f;
        f.abrir();
        f.clic(kConfiguracion);
        QTest::mouseClick(f.control("ChkOpciones", 1), Qt::LeftButton);
        QCOMPARE(ini(f, "Fondo"), QString("Si"));
        QTest::mouseClick(f.control("ChkOpciones", 1), Qt::LeftButton);
        QCOMPARE(ini(f, "Fondo"), QString("No"));
        QTest::mouseClick(f.control("ChkOpciones", 0), Qt::LeftButton);
        QCOMPARE(ini(f, "Marco"), QString("Si"));
        QVERIFY(!f.cerrar()); // the panel closes
        QVERIFY(f.cerrar());
        f.abrir();
        f.clic(kConfiguracion);
        QVERIFY(f.control<QCheckBox>("ChkOpciones", 0)->isChecked());
        QVERIFY(!f.control<QCheckBox>("ChkOpciones", 1)->isChecked());
    }

    // A chosen picture is shown and its path kept; it comes back at the next opening. A
    // cancelled dialog or a file that is no picture changes nothing.
    void choosingPictures()
    {
        QTemporaryDir dir;
        const QString foto = dir.filePath("membrete.jpg");
        QImage membrete(300, 80, QImage::Format_RGB32);
        membrete.fill(QColor(200, 230, 240));
        QVERIFY(membrete.save(foto, "JPEG"));
        const QString falsa = dir.filePath("falsa.jpg");
        QVERIFY(testsupport::escribirBytes(falsa, "no soy una imagen"));

        FacturasPrueba f;
        f.abrir();
        f.clic(kConfiguracion);
        auto *imagen = f.control<QLabel>("ImgMembrete", 0);
        f.dialogos().expectOpenFile("Abrir imagen para resaltar el membrete...", std::nullopt);
        testsupport::dobleClic(imagen);
        QCOMPARE(ini(f, "MarcoImg"), QString("<falta>"));
        f.dialogos()
            .expectOpenFile("Abrir imagen para resaltar el membrete...", falsa)
            .expectMessage("Imposible abrir la imagen");
        testsupport::dobleClic(imagen);
        QCOMPARE(ini(f, "MarcoImg"), QString("<falta>"));
        QCOMPARE(imagen->pixmap().size(), QSize(401, 113));
        f.dialogos().expectOpenFile("Abrir imagen para resaltar el membrete...", foto);
        testsupport::dobleClic(imagen);
        QCOMPARE(ini(f, "MarcoImg"), foto);
        QCOMPARE(imagen->pixmap().size(), QSize(300, 80));
        QCOMPARE(f.dialogos().shown().first().file.filter, QString("Archivos de imágenes JPG|*.jpg"));
        QCOMPARE(f.dialogos().shown().first().file.folder, f.t.ruta());

        f.dialogos().expectOpenFile("Abrir imagen para el fondo...", std::nullopt);
        testsupport::dobleClic(f.control("ImgFondo", 0));
        QVERIFY(!f.cerrar()); // the panel closes
        QVERIFY(f.cerrar());

        f.abrir();
        QCOMPARE(f.control<QLabel>("ImgMembrete", 0)->pixmap().size(), QSize(300, 80));
    }

    // Accepting on a disk that fails at any step, or is full: each of the five concept
    // files and the settings file holds its new content or, byte for byte, its old one;
    // the question names exactly those that kept the old one. "No" keeps the panel open
    // with what was typed; "Sí" closes it.
    void acceptingOnAFailingDisk()
    {
        FacturasPrueba f;
        QVERIFY(QDir().mkpath(f.t.ruta("Datos")));
        QStringList archivos;
        for (int i = 0; i < 5; ++i) {
            archivos << f.t.ruta(QStringLiteral("Datos/Concepto%1.nvl").arg(i));
            QVERIFY(testsupport::escribirBytes(archivos.last(), QStringLiteral("Viejo %1|1%1").arg(i).toUtf8()));
        }
        archivos << f.app().ArchivoIni;
        f.t.ini("Facturas", "Moneda", "€");
        QList<QByteArray> viejos;
        for (const QString &a : archivos)
            viejos << testsupport::bytesDe(a);
        f.abrir();
        const auto aceptar = [&](testsupport::FallosArchivos &disco, int paso) {
            const bool lleno = paso == testsupport::DiscoLleno;
            for (int i = 0; i < archivos.size(); ++i)
                QVERIFY(testsupport::escribirBytes(archivos[i], viejos[i]));
            f.clic(kConfiguracion);
            for (int i = 0; i < 5; ++i) {
                f.opcion(i);
                f.control<QPlainTextEdit>("TxtDatos", 3)->setPlainText(QStringLiteral("Nuevo %1").arg(i));
            }
            f.control<QLineEdit>("TxtDatos", 5)->setText("US$");
            f.dialogos().clear();
            f.dialogos().expectQuestion("No se puede guardar", lleno);
            disco.fallarEn(paso);
            f.clicControl("CmdCfgOk");
            disco.parar();
            QStringList conservados;
            for (int i = 0; i < archivos.size(); ++i) {
                const QByteArray ahora = testsupport::bytesDe(archivos[i]);
                const bool nuevo = i < 5 ? ahora == QStringLiteral("Nuevo %1|1%1").arg(i).toUtf8()
                                         : ahora.contains("Moneda=US$");
                QVERIFY2(nuevo || ahora == viejos[i], qPrintable(archivos[i]));
                if (!nuevo)
                    conservados << "«" + QFileInfo(archivos[i]).fileName() + "»";
            }
            QCOMPARE(f.dialogos().shown().size(), conservados.isEmpty() ? 0 : 1);
            if (conservados.isEmpty())
                f.dialogos().clear();
            else
                QCOMPARE(f.dialogos().last().text, "No se ha podido escribir " + conservados.join(", ")
                                                       + ".\rSe conserva lo guardado anteriormente.\r\r"
                                                         "¿Desea cerrar sin guardar lo escrito?");
            QCOMPARE(f.visible("PicCfg"), !conservados.isEmpty() && !lleno);
            QCOMPARE(f.control<QPlainTextEdit>("TxtDatos", 3)->toPlainText(), QString("Nuevo 4"));
            if (lleno)
                QCOMPARE(conservados.size(), 6);
        };
        testsupport::EnCadaPasoDeArchivo(f.t.ruta(), aceptar, testsupport::Lleno::ConDiscoLleno);
    }

    // A concept file that is there but cannot be read is said at the window's opening
    // and the panel's, shows the default concept, and is never written over by the
    // panel's accept; the other concepts are written.
    void unreadableConceptIsLeftAlone()
    {
        FacturasPrueba f;
        QVERIFY(QDir().mkpath(f.t.ruta("Datos")));
        const QString ilegible = f.t.ruta("Datos/Concepto2.nvl");
        QVERIFY(testsupport::escribirBytes(ilegible, "Revisión anual|60"));
        testsupport::FallosArchivos disco(f.t.ruta());
        disco.noSeLee(ilegible);
        const QString aviso = "No se ha podido leer «Concepto2.nvl».\r"
                              "Se muestra el texto predeterminado. El archivo se conserva como está:\r"
                              "lo que se escriba en su lugar no se guardará.";
        f.dialogos().expectMessage("No se puede leer", aviso);
        f.abrir();
        f.dialogos().expectMessage("No se puede leer", aviso);
        f.clic(kConfiguracion);
        f.opcion(2);
        QCOMPARE(f.control<QPlainTextEdit>("TxtDatos", 3)->toPlainText(),
                 QString("Configure los conceptos predefinidos..."));
        f.control<QPlainTextEdit>("TxtDatos", 3)->setPlainText("Otro texto");
        f.clicControl("CmdCfgOk");
        disco.parar();
        QVERIFY(f.dialogos().allUsed());
        QVERIFY(!f.visible("PicCfg"));
        QCOMPARE(testsupport::bytesDe(ilegible), QByteArray("Revisión anual|60"));
        QCOMPARE(testsupport::bytesDe(f.t.ruta("Datos/Concepto0.nvl")),
                 QByteArray("Configure los conceptos predefinidos...|0"));
    }

    // A switch or a picture chosen on a full disk is said not to be stored, and the
    // settings file stays as it was; the panel uses it all the same.
    void switchAndPictureOnAFullDisk()
    {
        QTemporaryDir dir;
        const QString foto = dir.filePath("fondo.jpg");
        QImage fondo(100, 140, QImage::Format_RGB32);
        fondo.fill(Qt::yellow);
        QVERIFY(fondo.save(foto, "JPEG"));
        FacturasPrueba f;
        f.abrir();
        f.clic(kConfiguracion);
        const QByteArray viejo = testsupport::bytesDe(f.app().ArchivoIni);
        const QString aviso = "No se ha podido escribir «Nubrovel.ini».\rSe conserva lo guardado anteriormente.";
        testsupport::FallosArchivos disco(f.t.ruta());
        disco.llenar();
        f.dialogos().expectMessage("No se puede guardar", aviso);
        QTest::mouseClick(f.control("ChkOpciones", 1), Qt::LeftButton);
        f.dialogos().expectOpenFile("Abrir imagen para el fondo...", foto).expectMessage("No se puede guardar", aviso);
        testsupport::dobleClic(f.control("ImgFondo", 0));
        disco.parar();
        QVERIFY(f.dialogos().allUsed());
        QCOMPARE(testsupport::bytesDe(f.app().ArchivoIni), viejo);
        QVERIFY(f.control<QCheckBox>("ChkOpciones", 1)->isChecked());
        QCOMPARE(f.control<QLabel>("ImgFondo", 0)->pixmap().size(), QSize(100, 140));
    }
};

NUBROVEL_TEST(TestCfgFacturas)
#include "tst_CfgFacturas.moc"
