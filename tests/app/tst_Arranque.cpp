// The start-up window's load step: the files and folders of a first start and of
// each new month, the user's identity read from the settings file, and the starts
// that cannot go on.
#include "InicioPrueba.h"

#include "app/FrmIniDiseno.h"
#include "core/AppState.h"
#include "support/Archivos.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QtTest>

using testsupport::bytesDe;
using testsupport::escribirBytes;
using testsupport::TempApp;

class TestArranque : public QObject {
    Q_OBJECT
private slots:
    // On the default date of 15 March 2012, the load makes the main database, the month's invoice
    // file and the folders.
    void firstStart()
    {
        TempApp t;
        const QByteArray original = bytesDe(t.ruta("DBFOriginal.mdb"));
        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));

        // The pristine copy is moved, not copied: the main database has its bytes and
        // DBFOriginal.mdb is gone. The month's invoice file is named by year and month (2012-03)
        // and starts as the template.
        QCOMPARE(bytesDe(t.ruta("DbfNubrovel.mdb")), original);
        QVERIFY(!QFileInfo::exists(t.ruta("DBFOriginal.mdb")));
        QCOMPARE(bytesDe(t.ruta("Datos/DbfActividad_2012-03.mdb")), bytesDe(t.ruta("DbfFacturas.mdb")));
        for (const char *carpeta : {"Datos", "Fotografias", "BackUp", "Informes"})
            QVERIFY2(QFileInfo(t.ruta(carpeta)).isDir(), carpeta);
        // Informes, where printouts are written, has no read permission for others.
        QCOMPARE(QFile::permissions(t.ruta("Informes")) & QFileDevice::ReadOther, QFileDevice::Permissions());
        QCOMPARE(t.app().FechaHoy, QString("03-15-2012"));

        // The first-run choice: the list on "Seleccione una...", the name box editable,
        // and the slot of the behaviour sheet's specialty written.
        QVERIFY(!ini.CmbEspecialidad->isHidden());
        QCOMPARE(ini.CmbEspecialidad->currentText(), QString("Seleccione una..."));
        // There are 51 entries: the placeholder first, then the specialties, with "Otras" last at
        // index 50; item 2 keeps its trailing blanks.
        QCOMPARE(ini.CmbEspecialidad->count(), 51);
        QCOMPARE(ini.CmbEspecialidad->itemText(2), QString("Análisis Clínicos   "));
        QCOMPARE(ini.CmbEspecialidad->itemText(50), QString("Otras"));
        QCOMPARE(t.app().LeerIni("TipoPaciente", "T1", "<falta>"), QString("Orientación"));
        QCOMPARE(ini.TxtUser->text(), frmini::kSinNombre);
        QVERIFY(!ini.TxtUser->isReadOnly());
        QCOMPARE(t.app().NombreDoctor, frmini::kSinNombre);

        // The load step opens nothing for good: the main window does.
        QVERIFY(!t.app().BdPrincipal.isOpen());
        QVERIFY(!t.app().RsPacientes);
        // Opacity starts at 0 for the fade-in; the fade timer ticks every 10 ms and the loading
        // timer every 500 ms.
        QCOMPARE(ini.windowOpacity(), 0.0);
        QVERIFY(ini.TmrTrans->interval() == 10 && ini.TmrCargando->interval() == 500);
    }

    // A later start leaves what exists alone: the main database and a pristine copy
    // beside it, a "Datos" folder with other files, earlier months' invoice files.
    void laterStartTouchesNothingThatExists()
    {
        // The start is on 2 April 2012 with March already set up, so only April's invoice file is
        // new.
        TempApp t(QDateTime(QDate(2012, 4, 2), QTime(9, 0)));
        QVERIFY(QFile::copy(t.ruta("DBFOriginal.mdb"), t.ruta("DbfNubrovel.mdb")));
        const QByteArray principal = bytesDe(t.ruta("DbfNubrovel.mdb"));
        // A pristine copy that differs from the main database is left as it is, since a main
        // database already exists.
        QVERIFY(escribirBytes(t.ruta("DBFOriginal.mdb"), "copia prístina de otra versión"));
        QVERIFY(QDir().mkpath(t.ruta("Datos")));
        QVERIFY(escribirBytes(t.ruta("Datos/DbfActividad_2012-03.mdb"), "marzo"));
        QVERIFY(escribirBytes(t.ruta("Datos/Concepto0.nvl"), "Consulta"));

        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        QCOMPARE(bytesDe(t.ruta("DbfNubrovel.mdb")), principal);
        QCOMPARE(bytesDe(t.ruta("DBFOriginal.mdb")), QByteArray("copia prístina de otra versión"));
        QCOMPARE(bytesDe(t.ruta("Datos/DbfActividad_2012-03.mdb")), QByteArray("marzo"));
        QCOMPARE(bytesDe(t.ruta("Datos/Concepto0.nvl")), QByteArray("Consulta"));
        QCOMPARE(bytesDe(t.ruta("Datos/DbfActividad_2012-04.mdb")), bytesDe(t.ruta("DbfFacturas.mdb")));
        // Datos holds three files: March's invoices, the concept file and the new April file, so
        // nothing else was removed or added.
        QCOMPARE(QDir(t.ruta("Datos")).entryList(QDir::Files).size(), 3);
    }

    // The month of the start holds for the whole run, also past midnight.
    void startMonthKept()
    {
        // The state is made at 23:59:50 on 31 March. The clock then passes midnight before the
        // load and moves an hour more after it, yet the month stays March and no April file
        // appears.
        TempApp t(QDateTime(QDate(2012, 3, 31), QTime(23, 59, 50)));
        FrmIni ini(t.app());
        t.clock().avanzar(60);
        QVERIFY(inicioprueba::cargar(t, ini));
        t.clock().avanzar(3600);
        QCOMPARE(t.app().MesHoy, QString("03"));
        QVERIFY(QFileInfo::exists(t.ruta("Datos/DbfActividad_2012-03.mdb")));
        QVERIFY(!QFileInfo::exists(t.ruta("Datos/DbfActividad_2012-04.mdb")));
    }

    void identityReadFromTheSettings_data()
    {
        // listaVisible says whether the specialty list is shown and nombreFijo whether the name
        // box is read-only; an empty nombre likewise leaves its key unwritten.
        QTest::addColumn<QString>("especialidad"); // "" : the key missing
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<bool>("listaVisible");
        QTest::addColumn<bool>("nombreFijo");
        QTest::newRow("nothing stored") << ""
                                        << "" << true << false;
        QTest::newRow("both stored") << "Pediatría"
                                     << "Dra. Ana Pérez" << false << true;
        // A stored name equal to the placeholder counts as no name, so the box stays editable.
        QTest::newRow("name is the placeholder") << "Pediatría" << frmini::kSinNombre << false << false;
        // 'Ninguna' counts as no specialty chosen, so the list is shown and T1 is rewritten.
        QTest::newRow("specialty 'Ninguna'") << "Ninguna"
                                             << "Dr. Luis Gil" << true << true;
        // The quotes keep the trailing blank in the settings file; the label must show whatever
        // value the settings read back.
        QTest::newRow("blanks kept") << "\"Aparato Digestivo \""
                                     << "Dr. Luis Gil" << false << true;
    }

    void identityReadFromTheSettings()
    {
        QFETCH(QString, especialidad);
        QFETCH(QString, nombre);
        QFETCH(bool, listaVisible);
        QFETCH(bool, nombreFijo);
        TempApp t;
        // T1 is preset so the check below can tell whether the load rewrote it.
        QVERIFY(t.app().EscribirIni("TipoPaciente", "T1", "Cardiología"));
        if (!especialidad.isEmpty())
            QVERIFY(t.app().EscribirIni("Doctor", "Especialidad", especialidad));
        if (!nombre.isEmpty())
            QVERIFY(t.app().EscribirIni("Doctor", "Nombre", nombre));

        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        QCOMPARE(!ini.CmbEspecialidad->isHidden(), listaVisible);
        // Every start with no specialty chosen writes the slot again, whatever it held.
        QCOMPARE(t.app().LeerIni("TipoPaciente", "T1", ""),
                 listaVisible ? QString("Orientación") : QString("Cardiología"));
        if (!listaVisible) {
            // With a specialty stored the list is hidden and left empty, and the label shows the
            // stored value instead.
            QCOMPARE(ini.CmbEspecialidad->currentText(), QString());
            QCOMPARE(ini.LblEspecialidad->text(), t.app().LeerIni("Doctor", "Especialidad", ""));
        }
        QCOMPARE(ini.TxtUser->isReadOnly(), nombreFijo);
        QCOMPARE(ini.TxtUser->text(), t.app().NombreDoctor);
    }

    // The lock file of a Nubrovel that has ended (its process gone) does not stop the
    // next start; the running start holds it.
    void lockFileOfAnEndedRun()
    {
        TempApp t;
        QProcess terminado;
        // Started with no arguments, the helper only starts and ends, leaving a process id that no
        // longer runs.
        terminado.start(NUBROVEL_HOLD_DATABASE, {});
        QVERIFY(terminado.waitForStarted());
        const qint64 pid = terminado.processId();
        QVERIFY(terminado.waitForFinished());
        // The lock file is written in the QLockFile layout of process id, application name and
        // host, as a run that died without removing it would leave it.
        QVERIFY(escribirBytes(t.ruta("Nubrovel.lock"),
                              QByteArray::number(pid) + "\nnubrovel\n" + QSysInfo::machineHostName().toUtf8() + "\n"));
        {
            FrmIni ini(t.app());
            QVERIFY(inicioprueba::cargar(t, ini));
            // While the start-up window exists its lock is held, so a second lock attempt fails at
            // once.
            QLockFile otro(t.ruta("Nubrovel.lock"));
            QVERIFY(!otro.tryLock(0));
        }
        // Leaving the block destroys the window, which releases the lock for the next run.
        QLockFile despues(t.ruta("Nubrovel.lock"));
        QVERIFY(despues.tryLock(0));
    }

    // The temporary copies that a run killed in the middle of a copy left behind are
    // removed at the next start, wherever the program copies databases or writes PDF
    // printouts; nothing else is touched. The lock file is its owner's only.
    void leftoversOfAKilledRun()
    {
        TempApp t;
        QTemporaryDir automatica;
        QVERIFY(t.app().EscribirIni("BackUp", "CarpAuto", automatica.path()));
        QVERIFY(QDir().mkpath(t.ruta("Datos")) && QDir().mkpath(t.ruta("BackUp/Antes_de_restaurar_14032012"))
                && QDir().mkpath(t.ruta("Informes")));
        // Leftovers are hidden copies named after a file the program writes, plus a dot and six
        // characters. They sit in the program folder, Datos, Informes, BackUp and its subfolders,
        // and the automatic backup folder from the CarpAuto setting.
        const QStringList sobras{t.ruta(".DbfNubrovel.mdb.AbC123"),
                                 t.ruta("Informes/.Factura - Gil, Ana - 15-03-2012.pdf.r5T6y7"),
                                 t.ruta(".DbfNubrovel.mdb.anterior.x1Y2z3"),
                                 t.ruta("Datos/.DbfActividad_2012-03.mdb.Q9w8E7"),
                                 t.ruta("BackUp/.Antes_de_restaurar_15032012.nbk.k3J4l5"),
                                 t.ruta("BackUp/Antes_de_restaurar_14032012/.DbfActividad_2012_02.nbk.zZ1xX2"),
                                 automatica.filePath(".DbfNubrovel_03_2012.nbk.Ab12Cd")};
        // The files that must be kept are hidden files with other names, a hidden backup without
        // the suffix, and suffixed names that are not hidden or not named after a program file.
        const QStringList ajenos{automatica.filePath(".bashrc"), automatica.filePath(".notas.txt.AbC123"),
                                 automatica.filePath(".DbfNubrovel_03_2012.nbk"), t.ruta("DbfNubrovel.mdb.AbC123"),
                                 t.ruta("Informes/Factura - Gil, Ana - 15-03-2012.pdf")};
        for (const QString &archivo : sobras + ajenos)
            QVERIFY(escribirBytes(archivo, "a medias"));

        FrmIni ini(t.app());
        QVERIFY(inicioprueba::cargar(t, ini));
        for (const QString &archivo : sobras)
            QVERIFY2(!QFileInfo::exists(archivo), qPrintable(archivo));
        for (const QString &archivo : ajenos)
            QVERIFY2(QFileInfo::exists(archivo), qPrintable(archivo));
        // 0x7077 masks the owner's, group's and others' bits; the lock must be read-write for its
        // owner only, with no execute bit.
        QCOMPARE(QFile::permissions(t.ruta("Nubrovel.lock")) & QFileDevice::Permissions(0x7077),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void startsThatCannotGoOn_data()
    {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        // Each row gives the case that breaks the start, the expected dialog title and a piece of
        // the dialog text.
        QTest::newRow("pristine copy missing") << "original"
                                               << "No se puede iniciar Nubrovel"
                                               << "DBFOriginal.mdb";
        QTest::newRow("template missing") << "plantilla"
                                          << "No se puede iniciar Nubrovel"
                                          << "DbfFacturas.mdb";
        QTest::newRow("folder cannot be made") << "carpeta"
                                               << "No se puede iniciar Nubrovel"
                                               << "No se puede crear la carpeta:\r";
        // A database that does not open with the password may be damaged: a backup is
        // offered (refused here).
        QTest::newRow("wrong password") << "clave"
                                        << "Base de datos dañada"
                                        << "La contraseña no abre";
        QTest::newRow("damaged database") << "dañada"
                                          << "Base de datos dañada"
                                          << "dañado";
        QTest::newRow("another Nubrovel running") << "otro"
                                                  << "Nubrovel ya está abierto"
                                                  << "Nubrovel ya se está ejecutando";
        QTest::newRow("another Nubrovel at its lock screen") << "candado"
                                                             << "Nubrovel ya está abierto"
                                                             << "Nubrovel ya se está ejecutando";
    }

    // Each says what is wrong and that Nubrovel closes; the start ends before any
    // window is shown.
    void startsThatCannotGoOn()
    {
        QFETCH(QString, caso);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        TempApp t;
        QTemporaryDir recursosVacios;
        // In the missing-file cases the resources folder is swapped for an empty one, so the load
        // cannot bring those files back from it.
        QString recursos = NUBROVEL_RESOURCES_DIR;
        // Both the other program and the held lock exist for every row, but only their own cases
        // use them; the other program is waited for when it is destroyed.
        inicioprueba::OtroPrograma otro;
        QLockFile candado(t.ruta("Nubrovel.lock"));
        if (caso == "original") {
            QVERIFY(QFile::remove(t.ruta("DBFOriginal.mdb")));
            recursos = recursosVacios.path();
        } else if (caso == "plantilla") {
            QVERIFY(QFile::remove(t.ruta("DbfFacturas.mdb")));
            recursos = recursosVacios.path();
        } else if (caso == "carpeta") {
            // A plain file named Informes stands where the folder would have to be made.
            QVERIFY(escribirBytes(t.ruta("Informes"), "un archivo donde iría la carpeta"));
        } else if (caso == "clave") {
            // The password in the settings no longer opens the main database, which leads to the
            // damaged-database question.
            QVERIFY(t.app().EscribirIni("BaseDatos", "Clave", "otra clave"));
        } else if (caso == "dañada") {
            QVERIFY(escribirBytes(t.ruta("DbfNubrovel.mdb"), QByteArray(4096, 'x')));
        } else if (caso == "otro") {
            // The other program needs an existing main database to hold, so the pristine one is
            // copied in first.
            QVERIFY(QFile::copy(t.ruta("DBFOriginal.mdb"), t.ruta("DbfNubrovel.mdb")));
            QVERIFY(otro.sujetar(t.ruta("DbfNubrovel.mdb")));
        } else if (caso == "candado") {
            // The lock taken here is the one a Nubrovel at its lock screen holds.
            QVERIFY(candado.tryLock(0));
        }
        const bool danada = titulo == "Base de datos dañada";
        // The damaged cases ask whether to make a backup and get No; the others only show a
        // message.
        if (danada)
            t.dialogs().expectQuestion(titulo, false);
        else
            t.dialogs().expectMessage(titulo);
        // The main database's bytes are kept to show that the refused damaged case changes
        // nothing.
        const QByteArray principal = bytesDe(t.ruta("DbfNubrovel.mdb"));

        FrmIni ini(t.app());
        QSignalSpy fin(&ini, &FrmIni::programaTerminado);
        // Form_Load is called directly with the chosen resources folder; a false result means the
        // start stops.
        QVERIFY(!ini.Form_Load(t.ruta(), recursos));
        QVERIFY(t.dialogs().last().text.contains(texto));
        // The damaged question ends by saying No closes Nubrovel without changing files. A second
        // Nubrovel ends by saying this one closes. Every other message ends with a blank line and
        // the closing notice.
        QVERIFY(t.dialogs().last().text.endsWith(danada
                                                     ? "Si responde No, Nubrovel se cerrará sin cambiar ningún archivo."
                                                 : titulo == "Nubrovel ya está abierto" ? "este Nubrovel se cerrará."
                                                                                        : "\r\rNubrovel se cerrará."));
        if (caso == "dañada") { // every file as it was
            QCOMPARE(bytesDe(t.ruta("DbfNubrovel.mdb")), principal);
            // The refused backup leaves BackUp without any file, hidden temporaries included.
            QCOMPARE(QDir(t.ruta("BackUp")).entryList(QDir::Files | QDir::Hidden), QStringList());
        }
        // Nothing went on: the fade timer is idle, no window is shown or made, the database is
        // closed, and programaTerminado is never emitted, so the failure reaches the caller only
        // through the false return.
        QVERIFY(!ini.TmrTrans->isActive());
        QVERIFY(ini.isHidden() && !ini.frmMain());
        QVERIFY(!t.app().BdPrincipal.isOpen());
        QCOMPARE(fin.count(), 0);
    }
};

NUBROVEL_TEST(TestArranque)
#include "tst_Arranque.moc"
