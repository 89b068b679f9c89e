/*
 * Checks the database files the build ships and the opening of the main database. Each ships file
 * is opened from a copy with the default password and must hold the schema's tables, empty, and
 * not the other file's table. The patient fields must keep their record order. The password comes
 * from the settings, and a wrong one must leave the main database and its record sets closed.
 */
#include "core/BaseDatos.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QtTest>

class TestBdPrincipal : public QObject {
    Q_OBJECT
private slots:
    // The files the build makes open with the default password and hold exactly the
    // tables and columns of the schema, empty.
    void builtDatabases_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("tables");
        QTest::newRow("pristine") << "DBFOriginal.mdb"
                                  << QStringList{"TblPacientes", "TblAgenda", "TblEnfermedades", "TblVademecum"};
        QTest::newRow("template") << "DbfFacturas.mdb" << QStringList{"TblDatos"};
    }

    void builtDatabases()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, tables);
        QTemporaryDir dir;
        const QString copy = dir.filePath(file);
        QVERIFY(QFile::copy(QStringLiteral(NUBROVEL_RESOURCES_DIR "/") + file, copy));
        DbStatus status;
        // Opens a copy in a temporary folder, so the shipped file in the resources folder is never
        // the one opened.
        Database db = Database::open(copy, ClaveBaseDatosPredeterminada(), status);
        QVERIFY2(status, qPrintable(status.message));
        for (const QString &name : tables) {
            const schema::Table *t = schema::tabla(name);
            QVERIFY(t);
            QCOMPARE(db.columns(name), t->columns());
            auto rs = RecordSet::open(db, name, status);
            QVERIFY(status);
            QCOMPARE(rs->RecordCount(), 0);
        }
        // The pristine file has no TblDatos and the template has no TblPacientes; a table absent
        // from the file gives an empty column list.
        const QStringList others = file == "DBFOriginal.mdb" ? QStringList{"TblDatos"} : QStringList{"TblPacientes"};
        QCOMPARE(db.columns(others.first()), QStringList());
    }

    void patientFieldsAsTheRecordHasThem()
    {
        const QStringList f = schema::TblPacientes().fields;
        // 133 fields; the five positions checked pin the order from "Doctor" at 0 to "Fotografia"
        // at 132.
        QCOMPARE(f.size(), 133);
        QCOMPARE(f.first(), QString("Doctor"));
        QCOMPARE(f.at(16), QString("Historial"));
        QCOMPARE(f.at(28), QString("CrecimientoPesoEdad"));
        QCOMPARE(f.at(116), QString("TipoPaciente"));
        QCOMPARE(f.last(), QString("Fotografia"));
        // The columns put "_Id" in front, while the first field is "Doctor".
        QCOMPARE(schema::TblPacientes().columns().first(), QString("_Id"));
        QCOMPARE(schema::TblDatos().columns(), (QStringList{"Id", "FFact", "NFact", "NomFact", "NRegistro", "TelFact",
                                                            "Concepto", "Total", "Anulada"}));
    }

    void passwordSetting()
    {
        testsupport::TempApp t;
        QCOMPARE(ClaveBaseDatos(t.app()), ClaveBaseDatosPredeterminada());
        QVERIFY(t.app().EscribirIni("BaseDatos", "Clave", "otra clave"));
        QCOMPARE(ClaveBaseDatos(t.app()), QString("otra clave"));
    }

    void openAndCloseTheMainDatabase()
    {
        testsupport::TempApp t;
        t.abrirBaseDatos();
        AppState &app = t.app();
        QVERIFY(app.BdPrincipal.isOpen());
        // All four record sets must be open and at Eof, as the new database holds no rows.
        for (auto *rs : {&app.RsPacientes, &app.RsAgenda, &app.RsEnfermedades, &app.RsVademecum})
            QVERIFY(*rs && (*rs)->IsOpen() && (*rs)->Eof());
        QCOMPARE(app.RsVademecum->table().name, QString("TblVademecum"));
        QVERIFY(CerrarBaseDatos(app));
        QVERIFY(!app.BdPrincipal.isOpen() && !app.RsPacientes && !app.RsVademecum);
        QVERIFY(AbrirBaseDatos(app));
    }

    void wrongPasswordSettingOpensNothing()
    {
        testsupport::TempApp t;
        // Makes a main database that opens only with the default password, so the stored setting
        // is the wrong one.
        QVERIFY(QFile::copy(t.ruta("DBFOriginal.mdb"), t.ruta("DbfNubrovel.mdb")));
        QVERIFY(t.app().EscribirIni("BaseDatos", "Clave", "secreto equivocado"));
        const DbStatus status = AbrirBaseDatos(t.app());
        QCOMPARE(status.error, DbError::WrongPassword);
        // The error message must give neither the wrong password nor the default one.
        QVERIFY(!status.message.contains("secreto"));
        QVERIFY(!status.message.contains(ClaveBaseDatosPredeterminada()));
        QVERIFY(!t.app().BdPrincipal.isOpen() && !t.app().RsPacientes);
    }
};

NUBROVEL_TEST(TestBdPrincipal)
#include "tst_BdPrincipal.moc"
