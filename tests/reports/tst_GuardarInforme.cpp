// Saving the report shown as a text file: the save dialog, the text byte for byte, the
// replace question, Cancel and a write that fails.
#include "InformesPrueba.h"
#include "reports/ComandosInformes.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

const QString kTitulo = QStringLiteral("Guardar informe...");
const QString kNoSePuede = QStringLiteral("No se puede guardar");
const QString kReemplazar = QStringLiteral("Ya existe un informe con ese nombre.\r\r¿Desea reemplazarlo?");

} // namespace

class TestGuardarInforme : public QObject {
    Q_OBJECT
private slots:
    // The dialog opens in "Informes" proposing today's date (the date now) and the
    // patient; the file holds the view as it shows, what was typed in its boxes
    // included, in UTF-8 with CR LF, and no record number or telephone.
    void historyReport()
    {
        InformesPrueba p;
        p.anadir(InformesPrueba::anaGil());
        p.t.clock().fijar(QDateTime(QDate(2012, 3, 16), QTime(0, 5)));
        p.abrir();
        p.caja(0)->appendPlainText("Nota del médico");
        const QString ruta = p.t.ruta("Informes/16_03_2012_Gil Núñez, Ana");
        p.dialogos().expectSaveFile(kTitulo, ruta);
        p.comando(informe::kGuardar);
        QVERIFY(p.dialogos().allUsed());
        const FileDialogSpec &dialogo = p.dialogos().shown().first().file;
        QCOMPARE(dialogo.filter, QString("Documentos de texto|*.txt"));
        QCOMPARE(dialogo.folder, p.t.ruta("Informes"));
        QCOMPARE(dialogo.fileName, QString("16_03_2012_Gil Núñez, Ana"));
        QCOMPARE(bytes(ruta), QString("Cardiología\r\n\r\n"
                                      "Fecha:\r\nviernes, 16 de marzo de 2012\r\n\r\n"
                                      "Paciente:\r\nGil Núñez, Ana\r\n\r\n"
                                      "Género:\r\nMujer\r\n\r\n"
                                      "Edad:\r\n36\r\n\r\n"
                                      "Ciudad:\r\nSevilla\r\n\r\n"
                                      "Fecha del próximo control:\r\nlunes, 2 de abril de 2012\r\n\r\n"
                                      "Persona de contacto:\r\nLuis Gil\r\n\r\n"
                                      "Historial acumulativo - resumen del paciente:\r\n"
                                      "Asma\r\nRinitis\r\nNota del médico\r\n\r\n"
                                      "Tratamiento:\r\n\r\n\r\n")
                                  .toUtf8());
    }

    // "Orientación": the five behaviour sections, no history and no treatment. A long
    // name keeps its carriage return in the file; the proposed name has it, and any
    // slash, replaced.
    void behaviourReport()
    {
        InformesPrueba p;
        p.anadir({{"Nombre", "María José"},
                  {"Apellidos", "Fernández/de la Torre Villanueva"},
                  {"TipoPaciente", "Orientación"},
                  {"ConductaBlanco", "c1"},
                  {"PlanTrabajo1", "c2"},
                  {"TerapiaIntrafamiliar", "c3"},
                  {"Evolucion1", "c4"},
                  {"ConductaOperativa", "c5"},
                  {"Historial", "no se guarda"}});
        p.abrir();
        const QString ruta = p.t.ruta("Informes/informe.txt");
        p.dialogos().expectSaveFile(kTitulo, ruta);
        p.comando(informe::kGuardar);
        QCOMPARE(p.dialogos().shown().first().file.fileName,
                 QString("15_03_2012_Fernández_de la Torre Villanueva_ María José"));
        QCOMPARE(bytes(ruta), QString("Orientación\r\n\r\n"
                                      "Fecha:\r\njueves, 15 de marzo de 2012\r\n\r\n"
                                      "Paciente:\r\nFernández/de la Torre Villanueva\r María José\r\n\r\n"
                                      "Género:\r\n\r\n\r\n"
                                      "Edad:\r\n?\r\n\r\n"
                                      "Ciudad:\r\n?\r\n\r\n"
                                      "Fecha del próximo control:\r\n?\r\n\r\n"
                                      "Persona de contacto:\r\n?\r\n\r\n"
                                      "Conducta blanco (informada por la persona de contacto):\r\nc1\r\n\r\n"
                                      "Plan de trabajo:\r\nc2\r\n\r\n"
                                      "Terapia intrafamiliar:\r\nc3\r\n\r\n"
                                      "Evolución del paciente:\r\nc4\r\n\r\n"
                                      "Conducta operativa:\r\nc5\r\n\r\n")
                                  .toUtf8());
    }

    // An existing file: No keeps it, Yes replaces it whole. Cancel writes nothing.
    void replacingAndCancel()
    {
        InformesPrueba p;
        p.paciente(1);
        p.abrir();
        const QString ruta = p.t.ruta("Informes/informe");
        const QByteArray viejo(20000, 'x');
        escribir(ruta, viejo);

        p.dialogos().expectSaveFile(kTitulo, ruta).expectQuestion(kNoSePuede, false, kReemplazar);
        p.comando(informe::kGuardar);
        QCOMPARE(bytes(ruta), viejo);

        p.dialogos().expectSaveFile(kTitulo, ruta).expectQuestion(kNoSePuede, true, kReemplazar);
        p.comando(informe::kGuardar);
        QVERIFY(bytes(ruta).startsWith("Cardiología\r\n\r\nFecha:"));
        QVERIFY(bytes(ruta).endsWith("Tratamiento:\r\n\r\n\r\n"));

        p.dialogos().expectSaveFile(kTitulo, std::nullopt);
        p.comando(informe::kGuardar);
        QVERIFY(!QFile::exists(p.t.ruta("Informes/15_03_2012_Apellidos1, Nombre1")));
        QVERIFY(p.dialogos().allUsed());
    }

    // A file that cannot be written is said, and an old one stays as it was.
    void failedWrite()
    {
        InformesPrueba p;
        p.paciente(1);
        p.abrir();
        const QString ruta = p.t.ruta("Informes/no existe/informe.txt");
        p.dialogos()
            .expectSaveFile(kTitulo, ruta)
            .expectMessage(kNoSePuede, "No se ha podido guardar el informe en:\r" + ruta);
        p.comando(informe::kGuardar);
        QVERIFY(!QFile::exists(ruta));

        // A name that a folder holds: replacing it fails, and the folder stays.
        const QString carpeta = p.t.ruta("Informes/carpeta");
        QVERIFY(QDir().mkpath(carpeta + "/dentro"));
        p.dialogos()
            .expectSaveFile(kTitulo, carpeta)
            .expectQuestion(kNoSePuede, true, kReemplazar)
            .expectMessage(kNoSePuede, "No se ha podido guardar el informe en:\r" + carpeta);
        p.comando(informe::kGuardar);
        QVERIFY(QFileInfo(carpeta + "/dentro").isDir());
    }

    // Replacing a report on a disk that fails at any step of the write, or is full: the
    // old file stays byte for byte, the failure is said, and no other file is left.
    void replacingOnAFailingDisk()
    {
        InformesPrueba p;
        p.paciente(1);
        p.abrir();
        const QString ruta = p.t.ruta("Informes/informe.txt");
        const QByteArray viejo = "Informe anterior\r\n";
        const auto reemplazar = [&](testsupport::FallosArchivos &disco, int paso) {
            QVERIFY(testsupport::escribirBytes(ruta, viejo));
            p.dialogos().expectSaveFile(kTitulo, ruta).expectQuestion(kNoSePuede, true, kReemplazar);
            if (paso != 0)
                p.dialogos().expectMessage(kNoSePuede, "No se ha podido guardar el informe en:\r" + ruta);
            disco.fallarEn(paso);
            p.comando(informe::kGuardar);
            disco.parar();
            QVERIFY(p.dialogos().allUsed());
            QCOMPARE(bytes(ruta) == viejo, paso != 0);
            QCOMPARE(QDir(p.t.ruta("Informes")).entryList(QDir::Files | QDir::Hidden), QStringList{"informe.txt"});
        };
        testsupport::EnCadaPasoDeArchivo(p.t.ruta("Informes"), reemplazar, testsupport::Lleno::ConDiscoLleno);
    }
};

NUBROVEL_TEST(TestGuardarInforme)
#include "tst_GuardarInforme.moc"
