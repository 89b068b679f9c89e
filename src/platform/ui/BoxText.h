#pragma once
// The text of a box as the program stores it. Stored texts keep CR LF line breaks; a
// multi-line box holds LF. The conversion happens here, at the widget boundary, and
// nowhere else:
//
//   setBoxText(TxtDatos[7], rs.Field("MotivoConsulta")); // CR LF shown as line breaks
//   rs.SetField("MotivoConsulta", boxText(TxtDatos[7]));  // line breaks back as CR LF
//
// Works on QLineEdit, QPlainTextEdit, QComboBox and QLabel. A multi-line box gives its
// text exactly as typed, line breaks as CR LF; a one-line box, a combo box and a label
// give their text unchanged.
#include <QString>

class QWidget;

// CR LF and lone CR become LF.
QString toBoxText(const QString &stored);
// Every line break (LF, CR LF or a lone CR) becomes CR LF.
QString fromBoxText(const QString &shown);

QString boxText(const QWidget *box);
// Sets the text. An editable combo box takes any text; a drop-down list only one of
// its items (letter case aside), and refuses any other text: false, and the box keeps
// what it showed. A box that already shows the text is left alone.
bool setBoxText(QWidget *box, const QString &text);
