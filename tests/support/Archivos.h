#pragma once
// Files as bytes, for tests that look at exactly what the program wrote or hand it a
// file of their own.
//
//   QCOMPARE(bytesDe(t.ruta("Datos/Concepto0.nvl")), QByteArray("Consulta|35,50"));
//   QVERIFY(escribirBytes(t.ruta("Pie.nvl"), "Revisi\xf3n"));
//   QVERIFY(fechar(copia, QDateTime(QDate(2012, 3, 14), QTime(20, 0))));
#include <QByteArray>
#include <QDateTime>
#include <QString>

namespace testsupport {

// The whole file, or "<no file>" when it cannot be read.
QByteArray bytesDe(const QString &ruta);
// Writes the bytes as the whole file; false when it could not be written.
bool escribirBytes(const QString &ruta, const QByteArray &contenido);
// Gives the file that time of its last change; false when it could not.
bool fechar(const QString &ruta, const QDateTime &cuando);

} // namespace testsupport
