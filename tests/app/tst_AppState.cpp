/*
 * Tests the program's state object: CargarRutas fills its paths and copies resource files into a
 * private data folder, the start date is taken once when the state is made, settings go through
 * AppState, and transparency levels are applied to a window. Each slot builds its own state over
 * temporary folders, with TempApp where a full program state on a fixed clock is needed.
 */
#include "app/Rutas.h"
#include "app/Transparencia.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"

#include <QWidget>
#include <QtTest>

class TestAppState : public QObject {
    Q_OBJECT
private slots:
    void cargarRutasOnTemporaryFolder()
    {
        QTemporaryDir dir;
        QTemporaryDir resources;
        QDir(resources.path()).mkpath("Ayuda");
        for (const char *name : {"DBFOriginal.mdb", "DbfFacturas.mdb", "icocamara.jpg", "Ayuda/Ayuda.htm"}) {
            QFile f(resources.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(name);
        }
        // A fixed clock and a settings store inside the temporary folder keep this run away from
        // the real user's files.
        AppState app(std::make_unique<FixedClock>(), std::make_unique<UserStore>(dir.filePath("u.ini")));
        const QString data = dir.filePath("Nubrovel");
        // An empty string means success; the data path gets a trailing slash, and the settings and
        // help files sit inside it.
        QCOMPARE(CargarRutas(app, data, resources.path()), QString());
        QCOMPARE(app.RutaApp, data + "/");
        QCOMPARE(app.ArchivoIni, data + "/Nubrovel.ini");
        QCOMPARE(app.ArchivoAyuda, data + "/Ayuda.chm");
        // 0x0077 covers every group and other permission bit, so the data folder must be open to
        // its owner only.
        QCOMPARE(QFileInfo(data).permissions() & 0x0077, QFileDevice::Permissions());
        for (const char *name : {"DBFOriginal.mdb", "DbfFacturas.mdb", "icocamara.jpg", "Ayuda/Ayuda.htm"})
            QVERIFY2(QFileInfo::exists(app.RutaApp + name), name);

        // A file the user already has is kept; the pristine database comes back only
        // while the main database is missing.
        QFile::remove(app.RutaApp + "DBFOriginal.mdb");
        QFile main(app.RutaApp + "DbfNubrovel.mdb");
        QVERIFY(main.open(QIODevice::WriteOnly));
        main.close();
        QFile pic(app.RutaApp + "icocamara.jpg");
        QVERIFY(pic.open(QIODevice::WriteOnly));
        pic.write("mine");
        pic.close();
        // Passed with a trailing slash, the path is not doubled. DBFOriginal.mdb is not copied
        // back because DbfNubrovel.mdb now exists, and the user's own icocamara.jpg is not
        // overwritten.
        QCOMPARE(CargarRutas(app, data + "/", resources.path()), QString());
        QCOMPARE(app.RutaApp, data + "/");
        QVERIFY(!QFileInfo::exists(app.RutaApp + "DBFOriginal.mdb"));
        QVERIFY(pic.open(QIODevice::ReadOnly));
        QCOMPARE(pic.readAll(), QByteArray("mine"));
    }

    void startDateTakenOnce()
    {
        testsupport::TempApp t(QDateTime(QDate(2012, 12, 31), QTime(23, 59)));
        QCOMPARE(t.app().FechaHoy, QString("12-31-2012"));
        QCOMPARE(t.app().DiaHoy, QString("31"));
        QCOMPARE(t.app().MesHoy, QString("12"));
        QCOMPARE(t.app().AnhoHoy, QString("2012"));
        // The clock moves past midnight into 2013, and taking the date again still gives the start
        // date.
        t.clock().avanzar(120);
        t.app().TomarFechaHoy();
        QCOMPARE(t.app().FechaHoy, QString("12-31-2012"));
    }

    void settingsThroughAppState()
    {
        testsupport::TempApp t;
        QCOMPARE(t.app().LeerIni("Doctor", "Nombre", "x"), QString("x"));
        QVERIFY(t.app().EscribirIni("Doctor", "Nombre", "Ana"));
        QCOMPARE(t.app().LeerIni("Doctor", "Nombre", "x"), QString("Ana"));
    }

    void transparency()
    {
        QWidget w;
        // Levels outside 0..255 return 1 and leave the opacity at 1.0; valid levels return 0, and
        // level 0 makes the window fully transparent.
        QCOMPARE(AplicarTransparencia(&w, 256), 1);
        QCOMPARE(AplicarTransparencia(&w, -1), 1);
        QCOMPARE(w.windowOpacity(), 1.0);
        QCOMPARE(AplicarTransparencia(&w, 0), 0);
        QCOMPARE(w.windowOpacity(), 0.0);
        QCOMPARE(AplicarTransparencia(&w, 255), 0);
    }
};

NUBROVEL_TEST(TestAppState)
#include "tst_AppState.moc"
