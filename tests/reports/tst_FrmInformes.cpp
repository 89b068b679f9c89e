// The report window: its two modes, stepping with wrap-around, the view of a patient
// with its photo or default picture, and closing.
#include "InformesPrueba.h"
#include "platform/ui/PicturePanel.h"
#include "reports/ComandosInformes.h"
#include "support/Diseno.h"
#include "support/FallosDisco.h"
#include "support/Raton.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QDir>
#include <QtTest>

class TestFrmInformes : public QObject {
    Q_OBJECT
private slots:
    // From the main menu the window starts at the first patient, whatever was current,
    // and shows its step and search buttons and the position: so also right after it was
    // opened for one patient, whose mode nothing carries over to the next opening.
    void browseMode()
    {
        InformesPrueba p;
        const qint64 segundo = p.pacientes(3)[1];
        p.abrir(ModoPaciente::paciente(segundo)).reject(); // the second patient current
        FrmInformes &w = p.abrir();
        QVERIFY(!w.modoPaciente());
        QCOMPARE(w.windowTitle(), QString("Informes - Reports"));
        QCOMPARE(p.valor(informe::kPaciente), QString("Apellidos1, Nombre1"));
        QCOMPARE(p.actual(), QString("Apellidos1"));
        QCOMPARE(p.total(), QString("1 de 3"));
        for (const char *c : {"CmdMas", "CmdMenos", "CmdBuscar", "LblTotal"})
            QVERIFY2(p.visible(c), c);
        for (const char *c : {"TxtBuscar", "CmdCancelar", "LstTodos"})
            QVERIFY2(!p.visible(c), c);
        p.clic("CmdMas");
        p.clic("CmdMas");
        QCOMPARE(p.valor(informe::kPaciente), QString("Apellidos3, Nombre3"));
    }

    // From the patient window: that window's patient only, without stepping or search,
    // made the current patient wherever the record set stood; it stays so.
    void singlePatientMode()
    {
        InformesPrueba p;
        const qint64 segundo = p.pacientes(3)[1];
        QVERIFY(p.rs().MoveLast());
        FrmInformes &w = p.abrir(ModoPaciente::paciente(segundo));
        QVERIFY(w.modoPaciente());
        QCOMPARE(p.valor(informe::kPaciente), QString("Apellidos2, Nombre2"));
        for (const char *c : {"CmdMas", "CmdMenos", "CmdBuscar", "LblTotal"})
            QVERIFY2(!p.visible(c), c);
        QCOMPARE(p.total(), QString("2 de 3")); // written all the same
        w.reject();
        QCOMPARE(p.actual(), QString("Apellidos2"));
    }

    // Next after the last patient is the first, previous before the first the last; the
    // count is the whole table's, every specialty included.
    void steppingWrapsAround()
    {
        InformesPrueba p;
        p.paciente(1, "Cardiología");
        p.paciente(2, "Orientación");
        p.paciente(3, "Pediatría");
        p.abrir();
        QStringList vistos;
        for (int i = 0; i < 4; ++i) {
            p.clic("CmdMas");
            vistos << p.total() + " " + p.valor(informe::kPaciente);
        }
        QCOMPARE(vistos, QStringList({"2 de 3 Apellidos2, Nombre2", "3 de 3 Apellidos3, Nombre3",
                                      "1 de 3 Apellidos1, Nombre1", "2 de 3 Apellidos2, Nombre2"}));
        p.clic("CmdMenos");
        p.clic("CmdMenos");
        QCOMPARE(p.total(), QString("3 de 3"));
        QCOMPARE(p.actual(), QString("Apellidos3"));
        p.w().reject();
        QCOMPARE(p.actual(), QString("Apellidos3")); // nothing moves it back

        InformesPrueba uno;
        uno.paciente(7);
        uno.abrir();
        uno.clic("CmdMas");
        QCOMPARE(uno.total(), QString("1 de 1"));
        uno.clic("CmdMenos");
        QCOMPARE(uno.total(), QString("1 de 1"));
        QCOMPARE(uno.valor(informe::kPaciente), QString("Apellidos7, Nombre7"));
    }

    // The labels, the history panel and the default picture of a patient; the date line
    // is the date now, the age counted to the start-up date.
    void viewOfAPatient()
    {
        InformesPrueba p;
        p.anadir(InformesPrueba::anaGil());
        p.t.clock().fijar(QDateTime(QDate(2012, 3, 16), QTime(0, 5)));
        FrmInformes &w = p.abrir();
        const QStringList esperados{
            "viernes, 16 de marzo de 2012", "Gil Núñez, Ana", "Mujer",       "36",          "Sevilla",
            "lunes, 2 de abril de 2012",    "Luis Gil",       "Cardiología", "954 000 000", "0000000042"};
        for (int i = 0; i < esperados.size(); ++i)
            QCOMPARE(p.valor(i), esperados[i]);
        QVERIFY(p.visible("PicDatos(0)") && !p.visible("PicDatos(1)"));
        QCOMPARE(p.caja(0)->toPlainText(), QString("Asma\nRinitis"));
        QCOMPARE(w.rutaFoto(), p.t.ruta("icompaciente.jpg"));
        QVERIFY(!p.control<QLabel>("ImgFoto")->pixmap().isNull());
        // The long name on two lines, in the label.
        p.anadir({{"Apellidos", "Fernández de la Torre Villanueva"}, {"Nombre", "María José"}});
        p.clic("CmdMas");
        QCOMPARE(p.valor(informe::kPaciente), QString("Fernández de la Torre Villanueva\n María José"));
        QCOMPARE(w.contenido().valores[informe::kPaciente], QString("Fernández de la Torre Villanueva\r María José"));
    }

    // Nothing of the patient shown before stays in the view: a patient of "Orientación"
    // with every field, then one with none, then the first again.
    void everyControlCleared()
    {
        InformesPrueba p;
        QMap<QString, QString> orientacion = InformesPrueba::anaGil();
        orientacion["TipoPaciente"] = "Orientación";
        orientacion["ConductaBlanco"] = "c1";
        orientacion["PlanTrabajo1"] = "c2";
        orientacion["TerapiaIntrafamiliar"] = "c3";
        orientacion["Evolucion1"] = "c4";
        orientacion["ConductaOperativa"] = "c5";
        p.anadir(orientacion);
        p.anadir({{"Registro", "7"}});
        FrmInformes &w = p.abrir();
        QVERIFY(!p.visible("PicDatos(0)") && p.visible("PicDatos(1)"));
        for (int i = 2; i <= 6; ++i)
            QCOMPARE(p.caja(i)->toPlainText(), QString("c%1").arg(i - 1));
        QCOMPARE(p.caja(0)->toPlainText(), QString());
        p.caja(2)->setPlainText("escrito a mano");

        p.clic("CmdMas");
        QVERIFY(p.visible("PicDatos(0)") && !p.visible("PicDatos(1)"));
        const QStringList esperados{"jueves, 15 de marzo de 2012", ", ", "", "?", "?", "?", "?", "", "?", "0000000007"};
        for (int i = 0; i < esperados.size(); ++i)
            QCOMPARE(p.valor(i), esperados[i]);
        for (int i : {0, 2, 3, 4, 5, 6})
            QVERIFY2(p.caja(i)->toPlainText().isEmpty(), qPrintable(QString::number(i)));
        QCOMPARE(w.rutaFoto(), p.t.ruta("icocamara.jpg"));

        p.clic("CmdMas");
        QCOMPARE(p.caja(2)->toPlainText(), QString("c1")); // the typed text went with the view
    }

    void unreadablePatient_data()
    {
        QTest::addColumn<bool>("soloEse");
        QTest::newRow("stepped to") << false;
        QTest::newRow("opened for that patient") << true;
    }

    // A patient whose record cannot be read (the disk fails the read) is not shown,
    // saved or printed as an empty report: the window says that the database is
    // damaged and shows nothing of it; opened for that patient alone, it does not open.
    void unreadablePatient()
    {
        QFETCH(bool, soloEse);
        InformesPrueba p;
        p.anadir(InformesPrueba::anaGil());
        const qint64 blas = p.anadir({{"Registro", "7"},
                                      {"Nombre", "Blas"},
                                      {"Apellidos", "Ruiz"},
                                      {"TipoPaciente", "Cardiología"},
                                      {"Historial", QStringLiteral("Disnea de esfuerzo. ").repeated(1000)}});
        testsupport::LecturaQueFalla lectura(p.t);
        const QString danada = QStringLiteral("Base de datos dañada");

        if (soloEse) {
            lectura.fallarLaProxima();
            p.dialogos().expectMessage(danada);
            testsupport::EnVentanaModal<FrmInformes> abierta([](FrmInformes &) {});
            QCOMPARE(FrmInformes(p.app(), ModoPaciente::paciente(blas)).exec(), int(QDialog::Rejected));
            QVERIFY(!abierta.abierta());
        } else {
            p.abrir();
            QCOMPARE(p.valor(informe::kPaciente), QString("Gil Núñez, Ana"));
            lectura.fallarLaProxima();
            p.dialogos().expectMessage(danada);
            p.clic("CmdMas");
            QVERIFY(p.dialogos().allUsed());
            QVERIFY(p.w().ilegible());
            QCOMPARE(p.total(), QString("2 de 2"));
            for (int i = 0; i < informe::kValores; ++i)
                QVERIFY2(p.valor(i).isEmpty(), qPrintable(p.valor(i)));
            QVERIFY(p.caja(0)->toPlainText().isEmpty());
            // Neither saved nor printed: the message again, no dialog, no page.
            p.dialogos().expectMessage(danada).expectMessage(danada);
            p.comando(informe::kGuardar);
            p.comando(informe::kImprimir);
        }
        QVERIFY(lectura.fallo());
        QVERIFY(p.dialogos().allUsed());
        QVERIFY(p.dialogos().last().text.startsWith("No se pueden leer los datos de este paciente.\r"));
        QCOMPARE(p.t.printer().documents(), 0);
        QCOMPARE(QDir(p.t.ruta("Informes")).entryList(QDir::Files), QStringList());
    }

    // A linked photo is shown only from a readable picture under "Fotografias"; a
    // missing one shows the default picture; without even that, the camera picture.
    void photo()
    {
        InformesPrueba p;
        const QString propia = p.imagen("Fotografias/0000000001/foto.png", QSize(80, 40));
        p.anadir({{"Registro", "1"}, {"Fotografia", propia}, {"FNac", "01/01/1950"}});
        p.anadir({{"Registro", "2"}, {"Fotografia", p.t.ruta("Fotografias/0000000002/borrada.jpg")}});
        FrmInformes &w = p.abrir();
        QCOMPARE(w.rutaFoto(), propia);
        // Whole in the frame, keeping its proportions.
        QCOMPARE(p.control<QLabel>("ImgFoto")->pixmap().size(), QSize(92, 46));
        p.clic("CmdMas");
        QCOMPARE(w.rutaFoto(), p.t.ruta("icocamara.jpg"));
        QVERIFY(QFile::remove(p.t.ruta("icocamara.jpg")));
        p.clic("CmdMas");
        p.clic("CmdMas");
        QVERIFY(!p.control<QLabel>("ImgFoto")->pixmap().isNull()); // the camera picture
    }

    // The close box closes the window.
    void closing()
    {
        InformesPrueba p;
        p.abrir(ModoPaciente::paciente(p.paciente(1))).close();
        QVERIFY(!p.w().isVisible());
    }

    // The mouse over a command shows its frame; the window's own surface hides it, a
    // label or a panel does not.
    void hoverFrames()
    {
        InformesPrueba p;
        p.paciente(1);
        FrmInformes &w = p.abrir();
        const auto marcos = [&] {
            int visibles = 0;
            for (const QWidget *c : w.findChildren<QWidget *>())
                visibles += dynamic_cast<const HoverFrame *>(c) && c->isVisible();
            return visibles;
        };
        QCOMPARE(marcos(), 0);
        testsupport::moverRaton(p.control("ImgSel(1)"));
        QCOMPARE(marcos(), 1);
        testsupport::moverRaton(p.control("LblDatos(1)"));
        testsupport::moverRaton(p.control("PicDatos(0)"));
        QCOMPARE(marcos(), 1);
        testsupport::moverRaton(p.control("Fondo"));
        QCOMPARE(marcos(), 0);
        // A click hides its button's frame first.
        testsupport::moverRaton(p.control("ImgSel(1)"));
        QCOMPARE(marcos(), 1);
        p.dialogos().expectSaveFile("Guardar informe...", std::nullopt);
        p.comando(informe::kGuardar);
        QCOMPARE(marcos(), 0);
    }

    void layout()
    {
        InformesPrueba p;
        p.paciente(1);
        testsupport::comprobarDiseno(
            p.abrir(),
            {{{"Fondo"}, {"*"}, "the window's picture lies under every control"},
             {{"PicDatos(0)"}, {"PicDatos(1)"}, "the two data panels share one place; one shows at a time"},
             {{"CmdBuscar", "CmdMenos", "CmdMas"}, {"PicDatos(*)"}, "the buttons stand on the panels' top edge"},
             {{"TxtBuscar"}, {"LblDatos(1)"}, "the search box opens over the patient's name"},
             {{"LstTodos"}, {"PicDatos(*)"}, "the search list opens over the data panels"}});
    }
};

// Run by CTest as on a screen at 200 % (QT_SCALE_FACTOR=2).
class TestFrmInformesAlDoble : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (qEnvironmentVariable("QT_SCALE_FACTOR") != "2")
            QSKIP("runs with QT_SCALE_FACTOR=2, as CTest starts it");
    }

    // The data panels show the window's page behind them at their whole size, in twice
    // the pixels.
    void thePanelsPagesFillThem()
    {
        InformesPrueba p;
        p.paciente(1);
        p.abrir();
        for (const char *nombre : {"PicDatos(0)", "PicDatos(1)"}) {
            auto *panel = p.control<PicturePanel>(nombre);
            QCOMPARE(panel->picture().devicePixelRatio(), 2.0);
            QCOMPARE(panel->picture().deviceIndependentSize().toSize(), panel->size());
        }
    }
};

NUBROVEL_TEST(TestFrmInformes)
NUBROVEL_TEST(TestFrmInformesAlDoble)
#include "tst_FrmInformes.moc"
