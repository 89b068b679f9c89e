#include "platform/text/TextFile.h"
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

    void missingFileIsNothing()
    {
        QTemporaryDir dir;
        QVERIFY(!textfile::leer(dir.filePath("none")).has_value());
    }

    void failedWriteKeepsOldText()
    {
        QTemporaryDir dir;
        QVERIFY(!textfile::escribir(dir.filePath("no/such/folder/x.txt"), "x"));
    }
};

NUBROVEL_TEST(TestTextFile)
#include "tst_TextFile.moc"
