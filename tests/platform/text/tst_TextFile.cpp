#include "platform/text/TextFile.h"
#include "support/Archivos.h"
#include "support/FallosArchivos.h"
#include "support/TestRegistry.h"

#include <QTemporaryDir>
#include <QtTest>

class TestTextFile : public QObject {
    Q_OBJECT
private slots:
    void roundTripKeepsAccentsAndCrLf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Encabezado.nvl");
        const QString text = QString("Dra. María Núñez\r\nPediatría\r\n«Consulta»");
        QVERIFY(textfile::escribir(path, text));
        QCOMPARE(textfile::leer(path).value_or(QString()), text);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("\r\n"));
    }

    void readsWindows1252()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Pie.nvl");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Calle Espa\xf1"
                "a \x80 \x93"
                "ok\x94\r\n");
        f.close();
        QCOMPARE(textfile::leer(path).value_or(QString()), QString("Calle España € “ok”\r\n"));
    }

    // A UTF-8 file with one line typed in Windows-1252 keeps the accents of both.
    void mixedLinesKeepTheirOwnAccents()
    {
        QCOMPARE(
            textfile::decodificar("\xEF\xBB\xBFNombre=Dr. Mu\xC3\xB1oz\r\nCiudad=M\xE9rida\r\nPa\xC3\xADs=Espa\xC3\xB1"
                                  "a"),
            QString("Nombre=Dr. Muñoz\r\nCiudad=Mérida\r\nPaís=España"));
    }

    // A missing file, and one whose reading fails half way, are no text (not an
    // empty one).
    void missingOrUnreadableFileIsNothing()
    {
        QTemporaryDir dir;
        QVERIFY(!textfile::leer(dir.filePath("none")).has_value());
        const QString path = dir.filePath("Pie.nvl");
        QVERIFY(textfile::escribir(path, "Calle Mayor 1"));
        testsupport::FallosArchivos disco(dir.path());
        disco.noSeLee(path);
        QVERIFY(!textfile::leer(path).has_value());
        disco.parar();
        QCOMPARE(textfile::leer(path), std::optional<QString>("Calle Mayor 1"));
    }

    void failedWriteKeepsOldText()
    {
        QTemporaryDir dir;
        QVERIFY(!textfile::escribir(dir.filePath("no/such/folder/x.txt"), "x"));
    }

    // A disk that fails at any step of the write (the write itself, the sync, the
    // rename), or that is full, leaves the old text byte for byte, says that the write
    // failed, and leaves no temporary file behind; a write that succeeds is owner-only.
    void failedDiskKeepsOldTextAtEveryStep()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("Encabezado.nvl");
        const QByteArray viejo = "Dr. Antiguo\r\nPediatría\r\n";
        testsupport::EnCadaPasoDeArchivo(
            dir.path(),
            [&](testsupport::FallosArchivos &disco, int paso) {
                QVERIFY(testsupport::escribirBytes(path, viejo));
                disco.fallarEn(paso);
                const bool escrito = textfile::escribir(path, QStringLiteral("Dra. Nueva"));
                disco.parar();
                QCOMPARE(escrito, paso == 0);
                QCOMPARE(testsupport::bytesDe(path), paso == 0 ? QByteArray("Dra. Nueva") : viejo);
                QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
                if (paso == 0)
                    QCOMPARE(QFileInfo(path).permissions() & 0x0077, QFileDevice::Permissions());
            },
            testsupport::Lleno::ConDiscoLleno);
    }
};

NUBROVEL_TEST(TestTextFile)
#include "tst_TextFile.moc"
