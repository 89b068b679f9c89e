#pragma once
// Multi-line boxes and the texts the program stores: stored texts keep their line
// breaks as CR LF, a box works with "\n". Every text goes into a box and comes back
// out through these, so a stored text reads back with CR LF whatever was typed.
//
//   setBoxText(TxtDatos[3], rs.Field("Tratamiento"));
//   rs.SetField("Tratamiento", boxText(TxtDatos[3]));
#include <QString>

class QPlainTextEdit;

// CR LF and a lone CR become "\n".
QString toBoxText(const QString &stored);
// Every line break (LF, CR LF or a lone CR) becomes CR LF.
QString fromBoxText(const QString &shown);

void setBoxText(QPlainTextEdit *box, const QString &stored);
QString boxText(const QPlainTextEdit *box);
