/*
 * Tests IniFile reading and writing an INI file with CRLF line ends in a temporary folder. Each
 * test writes its starting bytes with fileWith, works on the file through leer and escribir, and
 * checks the result with leer or with the raw bytes from bytesOf. leer returns the given default
 * whenever the key is missing or the file cannot be read. Every false from escribir here comes
 * with the file's bytes unchanged. The disk tests make file steps fail through FallosArchivos and
 * call parar before reading the file back.
 */
#include "platform/settings/IniFile.h"
#include "platform/text/TextFile.h"
#include "support/FallosArchivos.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

class TestIniFile : public QObject {
    Q_OBJECT

    QString fileWith(const QTemporaryDir &dir, const QByteArray &bytes)
    {
        // WriteOnly truncates, so a second call in the same folder resets Nubrovel.ini to new
        // bytes, as severalKeysAllOrNone does before each step.
        const QString path = dir.filePath("Nubrovel.ini");
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }

    QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

private slots:
    void reading_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "Doctor"
                               << "Nombre"
                               << "Ana Pérez";
        // Section and key names match whatever their letter case.
        QTest::newRow("other letter case") << "dOCTOR"
                                           << "nombre"
                                           << "Ana Pérez";
        // Blanks around the key and the value are dropped: "  NCitas =  12  " reads as "12".
        QTest::newRow("blanks around") << "Doctor"
                                       << "NCitas"
                                       << "12";
        // The quotes are removed and the blanks inside them kept.
        QTest::newRow("quoted") << "Doctor"
                                << "Ciudad"
                                << " Sevilla ";
        QTest::newRow("empty value is empty") << "Doctor"
                                              << "Vacia"
                                              << "";
        QTest::newRow("missing key") << "Doctor"
                                     << "Nada"
                                     << "def";
        QTest::newRow("missing section") << "Nada"
                                         << "Nombre"
                                         << "def";
        // A line starting with ";" is a comment, so ";Oculta" is no key and the default comes
        // back.
        QTest::newRow("comment is no key") << "Doctor"
                                           << ";Oculta"
                                           << "def";
        // [BackUp] appears twice; Modo=1 from the first wins over Modo=2 from the second.
        QTest::newRow("first of two sections") << "BackUp"
                                               << "Modo"
                                               << "1";
        QTest::newRow("long value whole") << "Paciente"
                                          << "Ruta" << QString(120, 'x');
    }
    void reading()
    {
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        // One file serves every row: a leading comment, an empty value, the two [BackUp] sections
        // and a Ruta of 120 x's.
        const QString path = fileWith(dir, "; settings\r\n[Doctor]\r\nNombre=Ana P\xc3\xa9rez\r\n"
                                           "  NCitas =  12  \r\nCiudad=\" Sevilla \"\r\nVacia=\r\n"
                                           ";Oculta=1\r\n[BackUp]\r\nModo=1\r\n[Paciente]\r\nRuta="
                                               + QByteArray(120, 'x') + "\r\n[BackUp]\r\nModo=2\r\n");
        QCOMPARE(IniFile(path).leer(section, key, "def"), expected);
    }

    void missingFileGivesDefault()
    {
        QTemporaryDir dir;
        QCOMPARE(IniFile(dir.filePath("none.ini")).leer("A", "B", "x"), QString("x"));
    }

    void writesKeepEverythingElse()
    {
        QTemporaryDir dir;
        const QString path = fileWith(dir, "; comentario\r\n[Doctor]\r\nNombre=Ana\r\nNCitas=6\r\n\r\n"
                                           "[Ayuda]\r\n; otro\r\nMCitas=Si\r\n");
        IniFile ini(path);
        QVERIFY(ini.escribir("doctor", "ncitas", "12")); // replaced in place
        QVERIFY(ini.escribir("Doctor", "Ciudad", "Cádiz")); // appended to its section
        QVERIFY(ini.escribir("BackUp", "Modo", "1")); // new section at the end
        // A new key goes after the last key of its section but before that section's blank line,
        // and a new section gets a blank line before it; comments and CRLF ends stay as they were.
        QCOMPARE(bytesOf(path), QByteArray("; comentario\r\n[Doctor]\r\nNombre=Ana\r\nNCitas=12\r\nCiudad=C\xc3\xa1"
                                           "diz\r\n\r\n"
                                           "[Ayuda]\r\n; otro\r\nMCitas=Si\r\n\r\n[BackUp]\r\nModo=1\r\n"));
        QCOMPARE(ini.leer("Doctor", "Ciudad", ""), QString("Cádiz"));
    }

    void writeCreatesFile()
    {
        QTemporaryDir dir;
        IniFile ini(dir.filePath("new.ini"));
        // An empty value is written and read back as empty, not as the default.
        QVERIFY(ini.escribir("Doctor", "Nombre", ""));
        QCOMPARE(ini.leer("Doctor", "Nombre", "def"), QString(""));
    }

    void refusesLineBreaks()
    {
        QTemporaryDir dir;
        const QString path = fileWith(dir, "[Doctor]\r\nNombre=Ana\r\n");
        IniFile ini(path);
        // A CR, LF or NUL in a value, or a line break in a key, makes escribir return false
        // without touching the file.
        QVERIFY(!ini.escribir("Doctor", "Nombre", "a\r\nb"));
        QVERIFY(!ini.escribir("Doctor", "Nombre", QString("a") + QChar('\0')));
        QVERIFY(!ini.escribir("Doctor", "Nom\nbre", "a"));
        QCOMPARE(bytesOf(path), QByteArray("[Doctor]\r\nNombre=Ana\r\n"));
    }

    // Several keys are one write of the file: on a disk that fails at any step, or is
    // full, none of them is written and the file stays byte for byte; a refused value
    // refuses them all.
    void severalKeysAllOrNone()
    {
        QTemporaryDir dir;
        const QByteArray viejo = "[Doctor]\r\nNombre=Ana\r\n";
        const QString path = fileWith(dir, viejo);
        const QList<ValorIni> valores{{"Doctor", "Nombre", "Eva"}, {"BackUp", "FBkUp", "hoy"}};
        // Only step 0 expects success, so that is the run in which nothing fails.
        testsupport::EnCadaPasoDeArchivo(
            dir.path(),
            [&](testsupport::FallosArchivos &disco, int paso) {
                // Every step starts from the old bytes again, since a successful step 0 has
                // changed the file.
                fileWith(dir, viejo);
                disco.fallarEn(paso);
                const bool escrito = IniFile(path).escribir(valores);
                disco.parar();
                QCOMPARE(escrito, paso == 0);
                QCOMPARE(bytesOf(path),
                         paso == 0 ? QByteArray("[Doctor]\r\nNombre=Eva\r\n\r\n[BackUp]\r\nFBkUp=hoy\r\n") : viejo);
            },
            testsupport::Lleno::ConDiscoLleno);
        fileWith(dir, viejo);
        // The second value holds a line break, so the first value is not written either.
        QVERIFY(!IniFile(path).escribir({{"Doctor", "Nombre", "Eva"}, {"BackUp", "FBkUp", "a\nb"}}));
        QCOMPARE(bytesOf(path), viejo);
    }

    // A file that is there but cannot be read is never written over: a write would
    // keep only its own key. Reading it gives the defaults.
    void unreadableFileIsNeverWrittenOver()
    {
        QTemporaryDir dir;
        const QByteArray viejo = "[Doctor]\r\nNombre=Ana\r\nEspecialidad=Pediatría\r\n";
        const QString path = fileWith(dir, viejo);
        testsupport::FallosArchivos disco(dir.path());
        disco.noSeLee(path);
        QCOMPARE(IniFile(path).leer("Doctor", "Nombre", "def"), QString("def"));
        QVERIFY(!IniFile(path).escribir("Doctor", "NCitas", "8"));
        // Failures stop before bytesOf, which must itself read the file.
        disco.parar();
        QCOMPARE(bytesOf(path), viejo);
    }

    void readsWindows1252File()
    {
        QTemporaryDir dir;
        // The bytes are Windows-1252, not UTF-8, and still read as "José Peña". The literal is
        // split because a hex escape would otherwise take the following "a" as another digit.
        const QString path = fileWith(dir, "[Doctor]\r\nNombre=Jos\xe9 Pe\xf1"
                                           "a\r\n");
        QCOMPARE(IniFile(path).leer("Doctor", "Nombre", ""), QString("José Peña"));
    }
};

NUBROVEL_TEST(TestIniFile)
#include "tst_IniFile.moc"
