// The prescription window as a whole: its two modes, the letterhead and footer loaded
// and saved, the close refused while the pictures panel shows, the commands while the
// search panel shows, the typed patient's choices, the layout and the commands' drawings.
#include "RecetasPrueba.h"

#include "platform/ui/ImageButtons.h"
#include "support/Archivos.h"
#include "support/Dibujos.h"
#include "support/Diseno.h"
#include "support/FallosArchivos.h"
#include "support/FallosDisco.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace recetas;

namespace {

QString texto(const QRect &r)
{
    return QStringLiteral("(%1, %2) %3 × %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestFrmRecetas : public QObject {
    Q_OBJECT
private slots:
    // From the main window: empty body and name, "H" selected, "Adulto" not ticked, the
    // default letterhead and footer; closing writes them.
    void typedPatientMode()
    {
        RecetasPrueba r;
        QVERIFY(!QFile::exists(r.t.ruta("Encabezado.nvl")));
        FrmRecetas &w = r.abrir();
        QCOMPARE(w.windowTitle(), QString("Recetas - Recipes"));
        QVERIFY(r.control("TxtPaciente")->isVisible() && r.control("ChkAdulto")->isVisible());
        QCOMPARE(r.control<QLineEdit>("TxtPaciente")->text(), QString());
        QCOMPARE(r.cuerpo(), QString());
        QVERIFY(r.control<QRadioButton>("OptGenero", 0)->isChecked());
        QVERIFY(!r.control<QCheckBox>("ChkAdulto")->isChecked());
        QCOMPARE(r.caja(0)->toPlainText(), QString("Dra. Ana Ruiz\nEscriba aquí el encabezado de la receta...\n"
                                                   "Se guardará para las próximas recetas."));
        QCOMPARE(r.caja(2)->toPlainText(),
                 QString("Escriba aquí el pie de la receta...\nSe guardará para las próximas recetas."));

        QVERIFY(w.close());
        QCOMPARE(testsupport::bytesDe(r.t.ruta("Encabezado.nvl")),
                 QString("Dra. Ana Ruiz\r\nEscriba aquí el encabezado de la "
                         "receta...\r\nSe guardará para las próximas recetas.")
                     .toUtf8());
        QCOMPARE(testsupport::bytesDe(r.t.ruta("Pie.nvl")),
                 QString("Escriba aquí el pie de la receta...\r\nSe guardará para las próximas recetas.").toUtf8());
    }

    // From the patient window: the record's name and its treatment less today's date
    // line; the stored letterhead, and an empty footer file as an empty footer.
    void patientRecordMode()
    {
        RecetasPrueba r;
        QFile enc(r.t.ruta("Encabezado.nvl"));
        QVERIFY(enc.open(QIODevice::WriteOnly));
        enc.write("Dr. Luis Gil\r\nPediatr\xc3\xad"
                  "a");
        enc.close();
        QFile pie(r.t.ruta("Pie.nvl"));
        QVERIFY(pie.open(QIODevice::WriteOnly));
        pie.close();
        const qint64 ana = r.paciente({{"Nombre", "Ana"},
                                       {"Apellidos", "García López"},
                                       {"Tratamiento", "jueves, 15 de marzo de 2012\r\nAmoxicilina\r\n«1 cada 8 h»\r\n"
                                                       "------------------------------\r\n"}});
        r.abrir(ModoPaciente::paciente(ana));
        QCOMPARE(r.control<QLabel>("LblPaciente")->text(), QString("García López, Ana"));
        QVERIFY(r.control("TxtPaciente")->isHidden() && r.control("ChkAdulto")->isHidden());
        QCOMPARE(r.cuerpo(), QString("\r\nAmoxicilina\r\n«1 cada 8 h»\r\n------------------------------\r\n"));
        QCOMPARE(r.caja(0)->toPlainText(), QString("Dr. Luis Gil\nPediatría"));
        QCOMPARE(r.caja(2)->toPlainText(), QString());
    }

    // From the patient window on a patient whose record cannot be read (the disk fails
    // the read): the window says that the database is damaged and does not open, so no
    // prescription can be shown or printed without the patient.
    void unreadablePatient()
    {
        RecetasPrueba r;
        const qint64 ana = r.paciente({{"Nombre", "Ana"},
                                       {"Apellidos", "García López"},
                                       {"Tratamiento", QStringLiteral("Amoxicilina 500 mg\r\n").repeated(500)}});
        testsupport::LecturaQueFalla lectura(r.t);
        lectura.fallarLaProxima();
        r.t.dialogs().expectMessage("Base de datos dañada");
        // Were it to open, a prescription would be written and printed in it.
        testsupport::EnVentanaModal<FrmRecetas> abierta([&](FrmRecetas &w) {
            r.t.dialogs().expectPrint(1);
            testsupport::control<QPlainTextEdit>(&w, "TxtDatos", 1)->setPlainText("Paracetamol");
            QTest::mouseClick(testsupport::control(&w, "ImgSel", kImprimir), Qt::LeftButton);
        });
        QCOMPARE(FrmRecetas(r.app(), ModoPaciente::paciente(ana)).exec(), int(QDialog::Rejected));
        QVERIFY(!abierta.abierta());
        QVERIFY(lectura.fallo());
        QVERIFY(r.t.dialogs().allUsed());
        QVERIFY(r.t.dialogs().last().text.startsWith("No se pueden leer los datos de este paciente.\r"));
        QCOMPARE(r.t.printer().documents(), 0);
    }

    // The close (close box or Esc) is refused while the pictures panel shows; after its
    // accept the window closes and saves.
    void closeRefusedWhilePicturesPanelShows()
    {
        RecetasPrueba r;
        FrmRecetas &w = r.abrir();
        r.clic(kConfiguracion);
        QVERIFY(r.control("PicCfg")->isVisible());
        const QString aviso = "No se puede cerrar la sección «Recetas».\rGuarde las modificaciones.";
        r.t.dialogs().expectMessage("Imposible cerrar", aviso).expectMessage("Imposible cerrar", aviso);
        QVERIFY(!w.close());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(w.isVisible() && r.t.dialogs().allUsed());
        QVERIFY(!QFile::exists(r.t.ruta("Encabezado.nvl")));
        r.clicEn("CmdCfgOk");
        QVERIFY(r.control("PicCfg")->isHidden());
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(QFile::exists(r.t.ruta("Encabezado.nvl")) && QFile::exists(r.t.ruta("Pie.nvl")));
    }

    // Closing on a full disk: the texts are not saved and the window says so; "No"
    // keeps it open with the typed texts, "Sí" closes it without saving.
    void closingOnAFullDisk()
    {
        RecetasPrueba r;
        FrmRecetas &w = r.abrir();
        r.caja(0)->setPlainText("Dra. Ana Ruiz\nPediatría");
        const QString pregunta = "No se ha podido escribir «Encabezado.nvl», «Pie.nvl».\r"
                                 "Se conserva lo guardado anteriormente.\r\r¿Desea cerrar sin guardar lo escrito?";
        testsupport::FallosArchivos disco(r.t.ruta());
        disco.llenar();
        r.t.dialogs().expectQuestion("No se puede guardar", false, pregunta);
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QCOMPARE(r.caja(0)->toPlainText(), QString("Dra. Ana Ruiz\nPediatría"));
        r.t.dialogs().expectQuestion("No se puede guardar", true, pregunta);
        QTest::keyClick(&w, Qt::Key_Escape);
        disco.parar();
        QVERIFY(!w.isVisible());
        QVERIFY(!QFile::exists(r.t.ruta("Encabezado.nvl")) && !QFile::exists(r.t.ruta("Pie.nvl")));
    }

    // While the search panel shows, the commands do nothing.
    void commandsWhileSearching()
    {
        RecetasPrueba r;
        r.medicamento("Paracetamol", "1 cada 8 horas");
        r.abrir();
        r.clic(kBuscar);
        QVERIFY(r.control("PicBuscar")->isVisible());
        r.clic(kConfiguracion);
        r.clic(kImprimir);
        QVERIFY(r.control("PicCfg")->isHidden());
        r.clicEn("CmdCancelar");
        QVERIFY(r.control("PicBuscar")->isHidden());
    }

    // "Adulto" clicked with the mouse hides the gender and shows it again; from the
    // keyboard it leaves the gender as it is. The choices count only while a frame or a
    // background is printed.
    void typedPatientChoices()
    {
        RecetasPrueba r;
        r.t.ini("Recetas", "MarcoAuto", "Si");
        r.abrir();
        auto *adulto = r.control<QCheckBox>("ChkAdulto");
        QVERIFY(!adulto->isEnabled() && !r.control("OptGenero", 0)->isEnabled());

        r.t.ini("Recetas", "Fondo", "Si");
        r.abrir();
        adulto = r.control<QCheckBox>("ChkAdulto");
        QVERIFY(adulto->isEnabled() && r.control("OptGenero", 1)->isEnabled());
        QTest::mouseClick(adulto, Qt::LeftButton);
        QVERIFY(adulto->isChecked());
        QVERIFY(r.control("OptGenero", 0)->isHidden() && r.control("OptGenero", 1)->isHidden());
        QTest::mouseClick(adulto, Qt::LeftButton);
        QVERIFY(r.control("OptGenero", 0)->isVisible() && r.control("OptGenero", 1)->isVisible());
        adulto->setFocus();
        QTest::keyClick(adulto, Qt::Key_Space);
        QVERIFY(adulto->isChecked());
        QVERIFY(r.control("OptGenero", 0)->isVisible());
    }

    // The drawings of the three commands on the window's picture lie inside their
    // buttons and inside their hover frames, clear of the frames' lines, at 100 % and at
    // 200 % (the picture's variant is the drawing rendered at twice the size).
    void commandDrawingsFitTheirButtons_data()
    {
        QTest::addColumn<int>("escala");
        QTest::newRow("100 %") << 1;
        QTest::newRow("200 %") << 2;
    }

    void commandDrawingsFitTheirButtons()
    {
        QFETCH(int, escala);
        RecetasPrueba r;
        r.abrir();
        const auto aEscala = [escala](const QRect &rect) {
            return QRect(rect.topLeft() * escala, rect.size() * escala);
        };
        const QSize cuadro = r.control("Fondo")->size() * escala;
        const std::pair<Comando, const char *> dibujos[] = {
            {kImprimir, "imprimir"}, {kBuscar, "buscar"}, {kConfiguracion, "configuracion"}};
        for (const auto &[i, id] : dibujos) {
            const QRect dibujado = testsupport::pixelesDibujados("recetas/fondo.svg", id, cuadro);
            const QRect boton = aEscala(r.control("ImgSel", i)->geometry());
            const int linea = HoverFrame::kLineWidth;
            const QRect dentroDelMarco = aEscala(
                r.control("ShapeSel", i)->geometry().adjusted(linea, linea, -linea, -linea));
            QVERIFY2(!dibujado.isEmpty() && boton.contains(dibujado) && dentroDelMarco.contains(dibujado),
                     qPrintable(QStringLiteral("%1: drawn over %2, button %3, inside the frame %4")
                                    .arg(id, texto(dibujado), texto(boton), texto(dentroDelMarco))));
        }
    }

    void layout()
    {
        RecetasPrueba r;
        FrmRecetas &w = r.abrir();
        testsupport::comprobarDiseno(
            w, {{{"Fondo"}, {"*"}, "the window's picture, with the commands' icons, lies under every control"},
                {{"TxtPaciente"}, {"LblPaciente"}, "the typed name lies over the record's name; one shows at a time"},
                {{"PicBuscar"},
                 {"LblTitDatos(2)", "LblTitDatos(3)", "TxtDatos(1)", "TxtDatos(2)", "CmdAngulitos", "CmdQPosologia"},
                 "the medicine search opens over the body and the footer"},
                {{"PicCfg"}, {"*"}, "the pictures panel covers the whole window"},
                {{"LblPagina(0)", "LblPagina(1)"},
                 {"ImgMuestra(0)", "ImgMuestra(1)"},
                 "the page drawing names the parts over their previews"}});
    }
};

NUBROVEL_TEST(TestFrmRecetas)
#include "tst_FrmRecetas.moc"
