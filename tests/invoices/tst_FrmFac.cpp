// The invoice window: what it shows when it opens in either mode, the month file it
// holds (made when missing, refused when damaged, closed with the window), the blocked
// commands of the patient mode, its layout, and the close rules of its panels.
#include "FacturasPrueba.h"

#include "core/AppState.h"
#include "invoices/MesFacturas.h"
#include "platform/ui/ImageButtons.h"
#include "support/Archivos.h"
#include "support/Diseno.h"
#include "support/FallosArchivos.h"
#include "support/FallosDisco.h"
#include "support/Filas.h"
#include "support/Listas.h"
#include "support/Raton.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QAbstractItemView>
#include <QDir>
#include <QtTest>

using namespace facturasprueba;
using namespace facturas;

class TestFrmFac : public QObject {
    Q_OBJECT
private slots:
    // General mode: the start-up date, the month's next number, the default letterhead
    // and footer, concept 1 with its price, an empty name box; the month file made from
    // the template and held until the window closes, which writes the letterhead files.
    void generalMode()
    {
        FacturasPrueba f(QDate(2012, 3, 31));
        f.t.clock().fijar(QDateTime(QDate(2012, 4, 1), QTime(0, 5))); // the run passed midnight
        const QString mes = f.t.ruta("Datos/DbfActividad_2012-03.mdb");
        QVERIFY(!QFile::exists(mes));
        FrmFac &w = f.abrir();
        QVERIFY(w.cargada());
        QVERIFY(abierto(mes));
        QCOMPARE(w.windowTitle(), QString("Facturas - Invoices"));
        QCOMPARE(f.texto("LblFecha"), QString("sábado, 31 de marzo de 2012"));
        QCOMPARE(f.texto("LblNumFac"), QString("00000001"));
        QCOMPARE(f.caja(0)->toPlainText(), QString("Dra. Ana Gil\nEscriba aquí el encabezado de la factura...\n"
                                                   "Se guardará para las próximas facturas."));
        QCOMPARE(f.caja(2)->toPlainText(),
                 QString("Escriba aquí el pie de la factura...\nSe guardará para las próximas facturas."));
        QCOMPARE(f.caja(1)->toPlainText(), QString("Configure los conceptos predefinidos..."));
        QCOMPARE(f.linea("TxtTotal")->text(), QString("0,00"));
        QVERIFY(f.visible("TxtPaciente") && f.linea("TxtPaciente")->text().isEmpty());
        QCOMPARE(f.texto("LblTitDatos(10)"), QString("€"));
        QVERIFY(!f.visible("ImgFMenu"));
        for (const char *panel : {"PicBuscar", "PicFBuscar", "PicResumen", "PicCfg"})
            QVERIFY2(!f.visible(panel), panel);

        // Typing the name writes it into the name label.
        testsupport::teclear(f.linea("TxtPaciente"), "Pérez", testsupport::Foco::Dar);
        QCOMPARE(f.texto("LblPaciente"), QString("Pérez"));

        QVERIFY(f.cerrar());
        QVERIFY(!abierto(mes));
        QCOMPARE(testsupport::bytesDe(f.t.ruta("Pie.nvl")),
                 QByteArray("Escriba aquí el pie de la factura...\r\nSe guardará para las próximas facturas."));
        QVERIFY(testsupport::bytesDe(f.t.ruta("Encabezado.nvl")).startsWith("Dra. Ana Gil\r\n"));
    }

    // The next number is the highest of the month plus one.
    void nextNumberOfTheMonth()
    {
        FacturasPrueba f;
        QStringList numeros;
        for (int i = 1; i <= 41; ++i)
            numeros << QStringLiteral("%1").arg(i, 8, 10, QChar('0'));
        numeros.swapItemsAt(5, 40); // stored out of order
        f.facturas(numeros);
        f.abrir();
        QCOMPARE(f.texto("LblNumFac"), QString("00000042"));
    }

    // Patient mode: the patient billed, made the current patient; the cover blocks the
    // picker, the search and the summary, while print and settings stay above it.
    void patientMode()
    {
        FacturasPrueba f;
        f.paciente("Luis", "Abad Ruiz", "7", "600 000 001");
        const qint64 ana = f.paciente("Ana", "López García", "12", "600 111 222");
        QVERIFY(f.app().RsPacientes->MoveFirst());
        FrmFac &w = f.abrir(ModoPaciente::paciente(ana));
        QCOMPARE(f.texto("LblPaciente"), QString("López García, Ana"));
        QCOMPARE(f.linea("TxtTelefono")->text(), QString("600 111 222"));
        QVERIFY(!f.visible("TxtPaciente"));
        QVERIFY(f.visible("ImgFMenu"));
        QWidget *cubierta = f.control("ImgFMenu");
        for (Comando i : {kBuscarPaciente, kBuscarFactura, kResumen}) {
            f.dialogos().expectMessage("Opciones bloqueadas",
                                       "Algunas opciones como la búsqueda de pacientes, de facturas, etc.\r"
                                       "están bloqueadas si accede a emitir facturas desde la ficha de un\r"
                                       "paciente. Para activar todo el menú acceda a esta sección desde\r"
                                       "la ventana principal del programa.");
            const QPoint centro = f.control("ImgSel", i)->geometry().center();
            QCOMPARE(w.childAt(centro), cubierta);
            QTest::mouseClick(cubierta, Qt::LeftButton, {}, centro);
            QVERIFY(f.dialogos().allUsed());
        }
        for (Comando i : {kImprimir, kConfiguracion})
            QCOMPARE(w.childAt(f.control("ImgSel", i)->geometry().center()), f.control("ImgSel", i));
        QTest::mouseClick(f.control("ImgSel", kConfiguracion), Qt::LeftButton);
        QVERIFY(f.visible("PicCfg"));
        QVERIFY(!f.cerrar()); // the settings panel closes
        QVERIFY(f.cerrar());
        QCOMPARE(f.app().RsPacientes->Bookmark(), ana);
    }

    // A damaged month file is reported and the window does not open; nothing is changed.
    void damagedMonthFile()
    {
        FacturasPrueba f;
        QVERIFY(QDir().mkpath(f.t.ruta("Datos")));
        const QString mes = f.t.ruta("Datos/DbfActividad_2012-03.mdb");
        QVERIFY(testsupport::escribirBytes(mes, QByteArray(4096, '\x5a')));
        const qint64 ana = f.paciente("Ana", "López García", "12");
        f.dialogos().expectMessage("No se puede abrir «Facturas»");
        FrmFac w(f.app(), ModoPaciente::paciente(ana));
        QVERIFY(!w.cargada());
        QCOMPARE(w.exec(), int(QDialog::Rejected));
        QVERIFY(f.dialogos().last().text.contains("DbfActividad_2012-03.mdb"));
        QCOMPARE(testsupport::bytesDe(mes), QByteArray(4096, '\x5a'));
        QVERIFY(!QFile::exists(f.t.ruta("Encabezado.nvl")));
    }

    void unreadablePatient_data()
    {
        QTest::addColumn<bool>("elegido");
        QTest::newRow("opened for the patient") << false;
        QTest::newRow("picked in the list") << true;
    }

    // A patient whose record cannot be read (the disk fails the read) is never billed
    // with blank data: opened for that patient, the window says that the database is
    // damaged and does not open; picked in the list, the patient is not taken, and the
    // invoice without a name is not stored.
    void unreadablePatient()
    {
        QFETCH(bool, elegido);
        FacturasPrueba f;
        const qint64 blas = testsupport::anadirFila(*f.app().RsPacientes,
                                                    {{"Nombre", "Blas"},
                                                     {"Apellidos", "Ruiz"},
                                                     {"Registro", "7"},
                                                     {"Telefono", "600 000 001"},
                                                     {"Historial", QString("Disnea de esfuerzo. ").repeated(1000)}});
        testsupport::LecturaQueFalla lectura(f.t);
        const QString danada = QStringLiteral("Base de datos dañada");
        if (!elegido) {
            lectura.fallarLaProxima();
            f.dialogos().expectMessage(danada);
            FrmFac w(f.app(), ModoPaciente::paciente(blas));
            QVERIFY(!w.cargada());
            QCOMPARE(w.exec(), int(QDialog::Rejected));
        } else {
            f.abrir();
            f.clic(kBuscarPaciente);
            lectura.fallarLaProxima();
            f.dialogos().expectMessage(danada);
            QVERIFY(testsupport::dobleClicEnLinea(f.control<QAbstractItemView>("LstPacientes"), "Ruiz, Blas"));
            QVERIFY(!f.visible("PicBuscar"));
            QVERIFY(f.visible("TxtPaciente"));
            QCOMPARE(f.linea("TxtPaciente")->text(), QString());
            QCOMPARE(f.texto("LblPaciente"), QString());
            QCOMPARE(f.linea("TxtTelefono")->text(), QString());
        }
        QVERIFY(lectura.fallo());
        QVERIFY(f.dialogos().allUsed());
        QVERIFY(f.dialogos().last().text.startsWith("No se pueden leer los datos de este paciente.\r"));
        if (elegido) {
            f.dialogos().expectMessage("Imposible imprimir", "Por favor introduzca el nombre del paciente.");
            f.clic(kGuardar);
        }
        QCOMPARE(f.t.printer().documents(), 0);
        QCOMPARE(f.guardadas(), QList<Factura>());
    }

    // The close box and Esc close an open panel instead of the window (the settings are
    // written then); the patient picker is no such panel. While the picker shows, no
    // command acts.
    void closingWithPanels()
    {
        FacturasPrueba f;
        f.paciente("Ana", "Gil", "1");
        FrmFac &w = f.abrir();
        f.clic(kConfiguracion);
        QVERIFY(f.visible("PicCfg"));
        QVERIFY(!f.cerrar());
        QVERIFY(!f.visible("PicCfg") && w.isVisible());
        QVERIFY(QFile::exists(f.t.ruta("Datos/Concepto4.nvl")));

        f.clic(kBuscarFactura);
        QVERIFY(f.visible("PicFBuscar"));
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!f.visible("PicFBuscar") && w.isVisible());
        f.clic(kBuscarFactura);
        f.clic(kVolverBuscar);
        QVERIFY(!f.visible("PicFBuscar"));

        f.clic(kResumen);
        QVERIFY(f.visible("PicResumen"));
        QVERIFY(!f.cerrar());
        QVERIFY(!f.visible("PicResumen") && w.isVisible());
        f.clic(kResumen);
        f.clicControl("CmdVolver");
        QVERIFY(!f.visible("PicResumen"));

        f.clic(kBuscarPaciente);
        QVERIFY(f.visible("PicBuscar"));
        f.clic(kConfiguracion); // under the picker: nothing
        QVERIFY(!f.visible("PicCfg"));
        QVERIFY(f.cerrar());
        QVERIFY(!w.isVisible());
    }

    // A footer file that cannot be read is said when the window opens and left as it
    // is when it closes. Closing on a full disk: "No" keeps the window open with the
    // typed letterhead (and the month file), "Sí" closes it without saving.
    void letterheadFilesOnAFailingDisk()
    {
        FacturasPrueba f;
        QVERIFY(testsupport::escribirBytes(f.t.ruta("Pie.nvl"), "Calle Mayor 1"));
        testsupport::FallosArchivos disco(f.t.ruta());
        disco.noSeLee(f.t.ruta("Pie.nvl"));
        f.dialogos().expectMessage("No se puede leer", "No se ha podido leer «Pie.nvl».\r"
                                                       "Se muestra el texto predeterminado. El archivo se conserva "
                                                       "como está:\rlo que se escriba en su lugar no se guardará.");
        FrmFac &w = f.abrir();
        disco.parar();
        QVERIFY(f.dialogos().allUsed());
        f.caja(0)->setPlainText("Dra. Ana Gil\nPediatría");
        disco.llenar();
        f.dialogos().expectQuestion("No se puede guardar", false,
                                    "No se ha podido escribir «Encabezado.nvl».\r"
                                    "Se conserva lo guardado anteriormente.\r\r¿Desea cerrar sin guardar lo escrito?");
        QVERIFY(!f.cerrar());
        QCOMPARE(f.caja(0)->toPlainText(), QString("Dra. Ana Gil\nPediatría"));
        QVERIFY(abierto(f.t.ruta("Datos/DbfActividad_2012-03.mdb")));
        f.dialogos().expectQuestion("No se puede guardar", true);
        QVERIFY(f.cerrar());
        disco.parar();
        QVERIFY(!w.isVisible());
        QVERIFY(!QFile::exists(f.t.ruta("Encabezado.nvl")));
        QCOMPARE(testsupport::bytesDe(f.t.ruta("Pie.nvl")), QByteArray("Calle Mayor 1"));
    }

    // The hover frames: shown over a command, hidden over the sheet.
    void hoverFrames()
    {
        FacturasPrueba f;
        FrmFac &w = f.abrir();
        auto *imprimir = qobject_cast<ImageButton *>(f.control("ImgSel", kImprimir));
        testsupport::moverRaton(imprimir);
        // The frame: the window's child standing 2 pixels round the command.
        QWidget *marco = nullptr;
        for (QWidget *h : w.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (h->geometry() == imprimir->geometry().adjusted(-2, -2, 2, 2))
                marco = h;
        }
        QVERIFY(marco && !marco->isHidden());
        testsupport::moverRaton(f.control("Fondo"), QPoint(250, 300));
        QVERIFY(marco->isHidden());
    }

    // The whole window with its four panels, shown or hidden.
    void layout()
    {
        FacturasPrueba f;
        FrmFac &w = f.abrir();
        const QStringList tira{"ImgSel(0)", "ImgSel(1)", "ImgSel(2)", "ImgSel(3)", "ImgSel(4)"};
        testsupport::comprobarDiseno(
            w, {
                   {{"ImgFMenu"}, tira, "the cover lies over the command strip in patient mode"},
                   {{"TxtPaciente"}, {"LblPaciente"}, "the name box lies over the name label it writes into"},
                   {{"PicBuscar", "PicFBuscar", "PicResumen", "PicCfg"}, {"*"}, "each panel covers the window"},
                   {{"Fondo"}, {"*"}, "the window's picture, with the commands' icons, lies under every control"},
                   {{"ImgRestaurar"}, {"ImgSel(6)"}, "the restore picture shows through the cancel command"},
                   {{"ImgAnulada"},
                    {"LblTitDatos(*)", "LblBuscar(*)", "TxtBuscar(2)"},
                    "the pink sheet of a cancelled invoice lies under its data"},
                   {{"SelecFecha"}, {"*"}, "the calendar opens over the search's conditions and results"},
               });
    }
};

NUBROVEL_TEST(TestFrmFac)
#include "tst_FrmFac.moc"
