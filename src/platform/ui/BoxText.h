#pragma once
// Multi-line boxes and the texts they hold. Stored texts keep CR LF line breaks; a
// box works with LF. Convert at the box's edge, in both directions:
//
//   TxtDatos4->setPlainText(toBoxText(rs.Field("Observaciones")));
//   rs.SetField("Observaciones", fromBoxText(TxtDatos4->toPlainText()));
#include <QString>

// CR LF, and a lone CR, become LF.
QString toBoxText(const QString &stored);
// Every line break (LF, CR LF or a lone CR) becomes CR LF.
QString fromBoxText(const QString &shown);
