#include "CopiasPrueba.h"
#include "core/BaseDatosDanada.h"
#include "platform/db/CopiaBaseDatos.h"
#include "platform/text/Formats.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/TestRegistry.h"

using namespace copiasprueba;
using testsupport::escribirBytes;
using testsupport::fechar;

class TestCopiasSeguridad : public QObject {
    Q_OBJECT
private slots:
    void nombres_data()
    {
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("15 March 2012") << QDate(2012, 3, 15)
                                       << QStringList{"DbfNubrovel_03_2012.nbk", "DbfActividad_2012_03.nbk",
                                                      "Antes_de_restaurar_15032012.nbk",
                                                      "Datos/DbfActividad_2012-03.mdb"};
        QTest::newRow("5 December 2011") << QDate(2011, 12, 5)
                                         << QStringList{"DbfNubrovel_12_2011.nbk", "DbfActividad_2011_12.nbk",
                                                        "Antes_de_restaurar_05122011.nbk",
                                                        "Datos/DbfActividad_2011-12.mdb"};
    }

    void nombres()
    {
        QFETCH(QDate, inicio);
        QFETCH(QStringList, esperados);
        TempApp t(QDateTime(inicio, QTime(23, 59)));
        t.clock().avanzar(120); // names keep the start-up date after midnight
        AppState &app = t.app();
        QCOMPARE((QStringList{NombreCopiaPrincipal(app), NombreCopiaActividad(app), NombreCopiaAntes(app),
                              arranque::ArchivoFacturasDelMes(app).mid(app.RutaApp.size())}),
                 esperados);
        QCOMPARE(CopiaAntesDeRestaurar(app), app.RutaApp + "BackUp/" + esperados[2]);
        QCOMPARE(ArchivoActividad(app, 2011, 12), app.RutaApp + "Datos/DbfActividad_2011-12.mdb");
    }

    void nombreCopiaActividad_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("anho"); // 0: refused
        QTest::addColumn<int>("mes");
        QTest::newRow("valid") << "DbfActividad_2012_03.nbk" << 2012 << 3;
        QTest::newRow("december") << "DbfActividad_2011_12.nbk" << 2011 << 12;
        QTest::newRow("month 13") << "DbfActividad_2012_13.nbk" << 0 << 0;
        QTest::newRow("month 00") << "DbfActividad_2012_00.nbk" << 0 << 0;
        QTest::newRow("one-digit month") << "DbfActividad_2012_3.nbk" << 0 << 0;
        QTest::newRow("month first") << "DbfActividad_03_2012.nbk" << 0 << 0;
        QTest::newRow("hyphen") << "DbfActividad_2012-03.nbk" << 0 << 0;
        QTest::newRow("prefix") << "Copia_DbfActividad_2012_03.nbk" << 0 << 0;
        QTest::newRow("suffix") << "DbfActividad_2012_03.nbk.old" << 0 << 0;
        QTest::newRow("other extension") << "DbfActividad_2012_03.mdb" << 0 << 0;
    }

    void nombreCopiaActividad()
    {
        QFETCH(QString, nombre);
        QFETCH(int, anho);
        QFETCH(int, mes);
        int a = 0;
        int m = 0;
        QCOMPARE(LeerNombreCopiaActividad(nombre, a, m), anho != 0);
        QCOMPARE(a, anho);
        QCOMPARE(m, mes);
    }

    // The manual backup copies both databases, records the date of the copy (not the
    // start-up date) and the main backup, and opens the record sets on their first rows.
    void manualBackup()
    {
        TempApp t;
        t.abrirBaseDatos();
        AppState &app = t.app();
        agregarPaciente(app, "Ana");
        agregarPaciente(app, "Blas");
        agregarFacturas(t, arranque::ArchivoFacturasDelMes(app), {"Factura 1"});
        app.RsPacientes->MoveLast();
        t.clock().fijar(QDateTime(QDate(2012, 4, 1), QTime(0, 30)));

        QTemporaryDir destino;
        t.dialogs().expectFolder(destino.path()).expectMessage(kCrear, kCreada);
        const ResultadoCopia r = GenerarCopia(app);
        QCOMPARE(r.estado, ResultadoCopia::Hecha);
        QCOMPARE(archivos(destino.path()), (QStringList{"DbfActividad_2012_03.nbk", "DbfNubrovel_03_2012.nbk"}));
        QCOMPARE(r.archivo, destino.filePath("DbfNubrovel_03_2012.nbk"));
        QCOMPARE(r.fecha, formats::fechaLarga(QDate(2012, 4, 1)));
        QCOMPARE(app.LeerIni("BackUp", "FBkUp", "Ninguna"), r.fecha);
        QCOMPARE(app.LeerIni("BackUp", "CarpUltBkUp", "Ninguna"), r.archivo);
        QCOMPARE(pacientes(r.archivo), (QStringList{"Ana", "Blas"}));
        QCOMPARE(facturas(destino.filePath("DbfActividad_2012_03.nbk")), QStringList{"Factura 1"});
        conexionAbiertaEnPrimerRegistro(app);
    }

    void manualBackupCancelled()
    {
        TempApp t;
        t.abrirBaseDatos();
        t.dialogs()
            .expectFolder(std::nullopt)
            .expectMessage("Resultado de generar copia.", "OPERACIÓN CANCELADA. NO SE\rGUARDÓ LA COPIA DE SEGURIDAD.");
        QCOMPARE(GenerarCopia(t.app()).estado, ResultadoCopia::Cancelada);
        QCOMPARE(t.app().LeerIni("BackUp", "FBkUp", "Ninguna"), QString("Ninguna"));
        QVERIFY(t.app().BdPrincipal.isOpen());
    }

    // Two backups in one start-up month, manual and automatic, leave one file of each
    // kind in the folder: those of the later one. Without the month's invoice
    // database only the main database is copied.
    void twoBackupsInAMonth()
    {
        TempApp t;
        t.abrirBaseDatos();
        AppState &app = t.app();
        QTemporaryDir destino;
        agregarPaciente(app, "Ana");
        copiaManual(t, destino.path());
        QCOMPARE(archivos(destino.path()), QStringList{"DbfNubrovel_03_2012.nbk"});

        agregarPaciente(app, "Blas");
        agregarFacturas(t, arranque::ArchivoFacturasDelMes(app), {"Factura 1"});
        const ResultadoCopia r = CopiaAutomatica(app, destino.path());
        QVERIFY(r.hecha());
        QVERIFY(!app.BdPrincipal.isOpen()); // the program ends after it
        QCOMPARE(archivos(destino.path()), (QStringList{"DbfActividad_2012_03.nbk", "DbfNubrovel_03_2012.nbk"}));
        QCOMPARE(pacientes(r.archivo), (QStringList{"Ana", "Blas"}));
        QCOMPARE(app.LeerIni("BackUp", "CarpUltBkUp", "Ninguna"), r.archivo);
    }

    // The automatic backup takes the folder on record.
    void automaticBackupIntoTheFolderOnRecord()
    {
        TempApp t;
        t.abrirBaseDatos();
        QTemporaryDir destino;
        QVERIFY(t.app().EscribirIni("BackUp", "CarpAuto", destino.path()));
        QVERIFY(CopiaAutomatica(t.app()).hecha());
        QCOMPARE(archivos(destino.path()), QStringList{"DbfNubrovel_03_2012.nbk"});
    }

    // A backup that cannot be written says what failed, records nothing, leaves no
    // temporary file and opens the connection again.
    void failedManualBackup()
    {
        TempApp t;
        t.abrirBaseDatos();
        QTemporaryDir dir;
        const QString carpeta = carpetaSinEscritura(dir);
        t.dialogs().expectFolder(carpeta).expectMessage(kCrear);
        const ResultadoCopia r = GenerarCopia(t.app());
        QCOMPARE(r.estado, ResultadoCopia::Fallida);
        QVERIFY(t.dialogs().last().text.startsWith("No se ha podido crear la copia de seguridad.\r"));
        QVERIFY(t.dialogs().last().text.contains(carpeta));
        QCOMPARE(t.app().LeerIni("BackUp", "FBkUp", "Ninguna"), QString("Ninguna"));
        QCOMPARE(t.app().LeerIni("BackUp", "CarpUltBkUp", "Ninguna"), QString("Ninguna"));
        conexionAbiertaEnPrimerRegistro(t.app());
    }

    void failedAutomaticBackupIsReported_data()
    {
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("no folder chosen") << "Ninguna";
        QTest::newRow("folder gone") << "/no/existe/esta/carpeta";
        QTest::newRow("unwritable") << "";
    }

    void failedAutomaticBackupIsReported()
    {
        QFETCH(QString, carpeta);
        TempApp t;
        t.abrirBaseDatos();
        QTemporaryDir dir;
        if (carpeta.isEmpty())
            carpeta = carpetaSinEscritura(dir);
        t.dialogs().expectMessage(kCrear);
        QCOMPARE(CopiaAutomatica(t.app(), carpeta).estado, ResultadoCopia::Fallida);
        QVERIFY(t.dialogs().last().text.startsWith("No se ha podido crear la copia de seguridad automática.\r"));
        QCOMPARE(t.app().LeerIni("BackUp", "FBkUp", "Ninguna"), QString("Ninguna"));
    }

    // A damaged invoice database keeps its old backup, but does not stop the backup of
    // the main database, which is placed and recorded; the message says what failed.
    void damagedInvoicesKeepTheirOldBackupOnly()
    {
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        danhar(arranque::ArchivoFacturasDelMes(app));
        t.clock().avanzar(86400);

        t.dialogs().expectFolder(c.destino.path()).expectMessage(kCrear);
        const ResultadoCopia r = GenerarCopia(app);
        QVERIFY(r.hecha());
        QVERIFY(t.dialogs().last().text.startsWith("La copia de seguridad de la base de datos principal se ha creado,\r"
                                                   "pero no la de las facturas del mes:\r"));
        QVERIFY(t.dialogs().last().text.contains("DbfActividad_2012_03.nbk"));
        QCOMPARE(archivos(c.destino.path()), (QStringList{"DbfActividad_2012_03.nbk", "DbfNubrovel_03_2012.nbk"}));
        QCOMPARE(pacientes(c.copia()), (QStringList{"Ana", "Blas"}));
        QCOMPARE(facturas(c.copiaMes()), QStringList{"Factura 1"});
        QCOMPARE(app.LeerIni("BackUp", "FBkUp", "Ninguna"), r.fecha);
        QCOMPARE(app.LeerIni("BackUp", "CarpUltBkUp", "Ninguna"), c.copia());
        conexionAbiertaEnPrimerRegistro(app);

        // The damaged month is restored from its backup; the damaged file is kept aside.
        QVERIFY(restaurar(t, c.copiaMes()).hecha());
        QCOMPARE(facturas(arranque::ArchivoFacturasDelMes(app)), QStringList{"Factura 1"});
        QCOMPARE(QFileInfo(CopiaActividadAntesDeRestaurar(app, 2012, 3)).size(), 4096);
    }

    // A main database restore brings the backup back, keeps the replaced database as
    // the day's safety copy, records the restore and opens the record sets on their
    // first rows.
    void restoreMainDatabase()
    {
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        app.RsPacientes->MoveLast();

        const QString copia = c.copia();
        const ResultadoCopia r = restaurar(t, copia);
        QCOMPARE(r.estado, ResultadoCopia::Hecha);
        QCOMPARE(t.dialogs().shown().at(2).file.folder, app.RutaApp + "BackUp");
        QCOMPARE(t.dialogs().shown().at(2).file.filter, QString("Copias de seguridad|*.nbk"));
        conexionAbiertaEnPrimerRegistro(app);
        QCOMPARE(pacientes(app), QStringList{"Ana"});
        QCOMPARE(pacientes(CopiaAntesDeRestaurar(app)), (QStringList{"Ana", "Blas"}));
        QCOMPARE(r.archivo, copia);
        QCOMPARE(app.LeerIni("BackUp", "FResBkUp", "Ninguna"), formats::fechaLarga(QDate(2012, 3, 15)));
        QCOMPARE(app.LeerIni("BackUp", "CarpUltResBkUp", "Ninguna"), copia);
        QCOMPARE(archivos(app.RutaApp).filter(".DbfNubrovel"), QStringList());
    }

    // Restores on one day never replace one another's safety copy: each keeps its own
    // under the first free name, a journal set aside with an earlier one stays with it,
    // the day's own safety copy can be restored, and a start on a damaged database
    // offers every one of them with its date.
    void safetyCopiesNeverReplaceOneAnother()
    {
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        const QString primera = CopiaAntesDeRestaurar(app);
        const QString segunda = app.RutaApp + "BackUp/Antes_de_restaurar_15032012 (2).nbk";
        const QString tercera = app.RutaApp + "BackUp/Antes_de_restaurar_15032012 (3).nbk";
        // The newest main database backups that a start on a damaged database names.
        const auto ofrecidas = [&] {
            t.dialogs().expectQuestion(kTituloBaseDatosDanada, false);
            if (arranque::OfrecerRestaurar(app, DbStatus::fail(DbError::Damaged, "dañada")))
                return QStringList{"<restaurada>"};
            const QString texto = t.dialogs().last().text;
            const qsizetype desde = texto.indexOf("Copias de seguridad más recientes:\r");
            return texto.mid(desde).section("\r\r", 0, 0).split('\r').mid(1);
        };

        QCOMPARE(restaurar(t, c.copia()).antes, primera);
        QCOMPARE(pacientes(primera), (QStringList{"Ana", "Blas"}));
        // As a restore leaves it when the replaced database's transaction could not be
        // rolled back.
        QVERIFY(escribirBytes(DiarioDe(primera), "diario de la primera"));
        const QByteArray bytesPrimera = bytesDe(primera);
        agregarPaciente(app, "Carmen");

        QCOMPARE(restaurar(t, c.copia()).antes, segunda);
        QCOMPARE(pacientes(app), QStringList{"Ana"});
        QCOMPARE(bytesDe(primera), bytesPrimera);
        QCOMPARE(bytesDe(DiarioDe(primera)), QByteArray("diario de la primera"));
        QCOMPARE(pacientes(segunda), (QStringList{"Ana", "Carmen"}));
        QVERIFY(fechar(c.copia(), QDateTime(QDate(2012, 3, 14), QTime(20, 0))));
        QVERIFY(fechar(primera, QDateTime(QDate(2012, 3, 15), QTime(9, 5))));
        QVERIFY(fechar(segunda, QDateTime(QDate(2012, 3, 15), QTime(9, 40))));
        QCOMPARE(ofrecidas(), (QStringList{segunda + "  (15/03/2012 09:40)", primera + "  (15/03/2012 09:05)",
                                           c.copia() + "  (14/03/2012 20:00)"}));

        // The day's own safety copy, restored, is kept; the database it replaces goes
        // to a third.
        QVERIFY(QFile::remove(DiarioDe(primera)));
        QCOMPARE(restaurar(t, segunda).antes, tercera);
        QCOMPARE(pacientes(app), (QStringList{"Ana", "Carmen"}));
        QCOMPARE(pacientes(segunda), (QStringList{"Ana", "Carmen"}));
        QCOMPARE(pacientes(tercera), QStringList{"Ana"});
        QCOMPARE(bytesDe(primera), bytesPrimera);
        QCOMPARE(archivos(app.RutaApp + "BackUp"),
                 (QStringList{"Antes_de_restaurar_15032012 (2).nbk", "Antes_de_restaurar_15032012 (3).nbk",
                              "Antes_de_restaurar_15032012.nbk"}));
        QVERIFY(fechar(tercera, QDateTime(QDate(2012, 3, 15), QTime(10, 15))));
        QCOMPARE(ofrecidas(), (QStringList{tercera + "  (15/03/2012 10:15)", segunda + "  (15/03/2012 09:40)",
                                           primera + "  (15/03/2012 09:05)"}));
        conexionAbiertaEnPrimerRegistro(app);
    }

    // A monthly invoice database restore replaces that month's file (or creates it),
    // keeps the replaced one in the day's folder under BackUp, and leaves the main
    // connection as it was.
    void restoreMonthlyDatabase()
    {
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        agregarFacturas(t, arranque::ArchivoFacturasDelMes(app), {"Factura 2"});
        app.RsPacientes->MoveLast();

        const QString copia = c.copiaMes();
        const QString diciembre = c.destino.filePath("DbfActividad_2011_12.nbk");
        QVERIFY(QFile::copy(copia, diciembre));
        QVERIFY(restaurar(t, copia).hecha());
        QCOMPARE(facturas(arranque::ArchivoFacturasDelMes(app)), QStringList{"Factura 1"});
        const QString antes = app.RutaApp + "BackUp/Antes_de_restaurar_15032012/DbfActividad_2012_03.nbk";
        QCOMPARE(CopiaActividadAntesDeRestaurar(app, 2012, 3), antes);
        QCOMPARE(facturas(antes), (QStringList{"Factura 1", "Factura 2"}));
        QVERIFY(!QFileInfo::exists(CopiaAntesDeRestaurar(app)));
        QCOMPARE(app.RsPacientes->AbsolutePosition(), 1); // the connection was not touched
        QCOMPARE(app.LeerIni("BackUp", "CarpUltResBkUp", "Ninguna"), copia);

        // A second restore of the month that day keeps its own safety copy, under the
        // same restorable name in the next free folder of the day.
        agregarFacturas(t, arranque::ArchivoFacturasDelMes(app), {"Factura 3"});
        QCOMPARE(restaurar(t, copia).antes,
                 app.RutaApp + "BackUp/Antes_de_restaurar_15032012 (2)/DbfActividad_2012_03.nbk");
        QCOMPARE(facturas(antes), (QStringList{"Factura 1", "Factura 2"}));
        QCOMPARE(facturas(app.RutaApp + "BackUp/Antes_de_restaurar_15032012 (2)/DbfActividad_2012_03.nbk"),
                 (QStringList{"Factura 1", "Factura 3"}));

        QCOMPARE(restaurar(t, diciembre).antes, QString()); // nothing was replaced
        QCOMPARE(facturas(ArchivoActividad(app, 2011, 12)), QStringList{"Factura 1"});
        QVERIFY(!QFileInfo::exists(CopiaActividadAntesDeRestaurar(app, 2011, 12)));
        QCOMPARE(pacientes(app), (QStringList{"Ana", "Blas"}));
    }

    // Files that are not a backup of the kind their name says are refused before
    // anything changes.
    void refusedFiles_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("contenido"); // "texto", "principal", "facturas", "otra clave", "" (missing)
        QTest::addColumn<QString>("motivo");
        QTest::newRow("foreign file") << "notas.nbk"
                                      << "texto"
                                      << "no es una base de datos principal";
        QTest::newRow("badly named monthly backup") << "DbfActividad_2012_3.nbk"
                                                    << "facturas"
                                                    << "no es el de una copia de facturas";
        QTest::newRow("monthly backup under another name") << "copia.nbk"
                                                           << "facturas"
                                                           << "no es una base de datos principal";
        QTest::newRow("main backup under a monthly name") << "DbfActividad_2012_03.nbk"
                                                          << "principal"
                                                          << "no es una base de datos de facturas";
        QTest::newRow("wrong password") << "DbfNubrovel_03_2012.nbk"
                                        << "otra clave"
                                        << "La contraseña";
        QTest::newRow("missing file") << "DbfNubrovel_01_2012.nbk"
                                      << ""
                                      << "No se encuentra el archivo";
    }

    void refusedFiles()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, contenido);
        QFETCH(QString, motivo);
        TempApp t;
        t.abrirBaseDatos();
        AppState &app = t.app();
        agregarPaciente(app, "Ana");
        agregarFacturas(t, arranque::ArchivoFacturasDelMes(app), {"Factura 1"});
        QTemporaryDir dir;
        const QString archivo = dir.filePath(nombre);
        if (contenido == "texto") {
            QFile f(archivo);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Esto no es una copia de seguridad.\n");
        } else if (contenido == "principal" || contenido == "facturas") {
            QVERIFY(QFile::copy(t.ruta(contenido == "principal" ? "DBFOriginal.mdb" : "DbfFacturas.mdb"), archivo));
        } else if (contenido == "otra clave") {
            DbStatus status;
            Database::create(archivo, "otra clave", schema::tablasPrincipales(), status).close();
            QVERIFY(status);
        }
        const QStringList antes = archivos(app.RutaApp);

        t.dialogs().expectOpenFile(kAbrir, archivo).expectMessage(kRechazo);
        QCOMPARE(RestaurarCopia(app).estado, ResultadoCopia::Rechazada);
        QVERIFY2(t.dialogs().last().text.contains(motivo), qPrintable(t.dialogs().last().text));
        QCOMPARE(pacientes(app), QStringList{"Ana"});
        QCOMPARE(facturas(arranque::ArchivoFacturasDelMes(app)), QStringList{"Factura 1"});
        QCOMPARE(archivos(app.RutaApp), antes);
        QCOMPARE(archivos(app.RutaApp + "Datos"), QStringList{"DbfActividad_2012-03.mdb"});
        QCOMPARE(archivos(app.RutaApp + "BackUp"), QStringList());
        QCOMPARE(app.LeerIni("BackUp", "FResBkUp", "Ninguna"), QString("Ninguna"));
    }

    void restoreCancelledOrAnsweredNo()
    {
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        app.RsPacientes->MoveLast();

        t.dialogs()
            .expectOpenFile(kAbrir, std::nullopt)
            .expectMessage("Resultado de restaurar.", "OPERACIÓN CANCELADA. NO\rSE RESTAURÓ NINGUNA COPIA.")
            .expectOpenFile(kAbrir, c.copia())
            .expectQuestion(kPregunta, false,
                            "Al restaurar una copia de seguridad se reemplazarán los\rdatos existentes hasta ahora "
                            "con los antiguos datos (los\rque existen en la copia de seguridad).\r\r¿Está seguro de "
                            "continuar?");
        QCOMPARE(RestaurarCopia(app).estado, ResultadoCopia::Cancelada);
        QCOMPARE(RestaurarCopia(app).estado, ResultadoCopia::Cancelada);
        QCOMPARE(app.RsPacientes->AbsolutePosition(), 1);
        QCOMPARE(pacientes(app), (QStringList{"Ana", "Blas"}));
        QVERIFY(!QFileInfo::exists(CopiaAntesDeRestaurar(app)));
        QCOMPARE(app.LeerIni("BackUp", "FResBkUp", "Ninguna"), QString("Ninguna"));
        QCOMPARE(archivos(app.RutaApp).filter(".DbfNubrovel"), QStringList());
    }

    // When the safety copy cannot be written the restore stops: the database stays as
    // it was, open again, and the failure is reported.
    void restoreFailingAfterClosing()
    {
        ConCopia c;
        TempApp &t = c.t;
        AppState &app = c.app();
        QDir(app.RutaApp).rmdir("BackUp");
        QFile estorbo(app.RutaApp + "BackUp");
        QVERIFY(estorbo.open(QIODevice::WriteOnly));
        estorbo.close();

        t.dialogs().expectOpenFile(kAbrir, c.copia()).expectQuestion(kPregunta, true).expectMessage(kRestaurar);
        QCOMPARE(RestaurarCopia(app).estado, ResultadoCopia::Fallida);
        QVERIFY(t.dialogs().last().text.startsWith("No se ha podido restaurar la copia de seguridad.\r"));
        conexionAbiertaEnPrimerRegistro(app);
        QCOMPARE(pacientes(app), (QStringList{"Ana", "Blas"}));
        QCOMPARE(app.LeerIni("BackUp", "FResBkUp", "Ninguna"), QString("Ninguna"));
        QCOMPARE(archivos(app.RutaApp).filter(".DbfNubrovel"), QStringList());
    }

    void recordNotWritten_data()
    {
        QTest::addColumn<QString>("operacion");
        QTest::addColumn<QString>("hecha"); // the message of a copy or restore done ("" for none)
        QTest::newRow("manual backup") << "manual" << kCreada;
        QTest::newRow("automatic backup") << "automatic" << QString();
        QTest::newRow("restore") << "restore" << kRestaurada;
    }

    // A backup or restore whose record cannot be written, at any step of the write or
    // on a full disk:
    // the copy or restore is done and stays, the settings file keeps its old record
    // byte for byte, the options' history is not handed the record, and the message
    // says that the record failed.
    void recordNotWritten()
    {
        QFETCH(QString, operacion);
        QFETCH(QString, hecha);
        ConCopia c;
        AppState &app = c.app();
        // The settings file alone in a folder of its own, so that only its writes count.
        QTemporaryDir ajustes;
        QVERIFY(QFile::copy(app.ArchivoIni, ajustes.filePath("Nubrovel.ini")));
        app.ArchivoIni = ajustes.filePath("Nubrovel.ini");
        const QByteArray viejo = testsupport::bytesDe(app.ArchivoIni);
        const QString clave = operacion == "restore" ? "CarpUltResBkUp" : "CarpUltBkUp";
        const QString nota = "\r\rPero no se ha podido anotar en «Nubrovel.ini»: el historial\r"
                             "de las opciones sigue mostrando la anterior.";
        testsupport::EnCadaPasoDeArchivo(
            ajustes.path(),
            [&](testsupport::FallosArchivos &disco, int paso) {
                QVERIFY(testsupport::escribirBytes(app.ArchivoIni, viejo));
                if (!app.BdPrincipal.isOpen())
                    c.t.abrirBaseDatos();
                c.t.dialogs().clear();
                int historial = 0;
                const auto alRegistrar = [&](const ResultadoCopia &) { ++historial; };
                disco.fallarEn(paso);
                ResultadoCopia r;
                if (operacion == "manual") {
                    c.t.dialogs().expectFolder(c.destino.path()).expectMessage(kCrear);
                    r = GenerarCopia(app, alRegistrar);
                } else if (operacion == "automatic") {
                    if (paso != 0)
                        c.t.dialogs().expectMessage(kCrear);
                    r = CopiaAutomatica(app, c.destino.path());
                } else {
                    c.t.dialogs()
                        .expectOpenFile(kAbrir, c.copia())
                        .expectQuestion(kPregunta, true)
                        .expectMessage(kRestaurar);
                    r = RestaurarCopia(app, alRegistrar);
                }
                disco.parar();
                QVERIFY(r.hecha());
                QCOMPARE(r.anotada, paso == 0);
                QVERIFY(QFileInfo(c.copia()).isFile());
                if (paso == 0) {
                    QCOMPARE(app.LeerIni("BackUp", clave, "Ninguna"), r.archivo);
                    QCOMPARE(historial, operacion == "automatic" ? 0 : 1);
                    if (!hecha.isEmpty())
                        QCOMPARE(c.t.dialogs().last().text, hecha);
                    return;
                }
                QCOMPARE(testsupport::bytesDe(app.ArchivoIni), viejo);
                QCOMPARE(historial, 0);
                QCOMPARE(c.t.dialogs().last().text,
                         (hecha.isEmpty() ? "La copia de seguridad automática se ha creado en:\r" + c.copia() : hecha)
                             + nota);
            },
            testsupport::Lleno::ConDiscoLleno);
    }
};

NUBROVEL_TEST(TestCopiasSeguridad)
#include "tst_CopiasSeguridad.moc"
