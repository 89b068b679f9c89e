#pragma once
// The captions and text labels of the window designs: plain text (a name or a note
// is never read as markup) in a font and a colour; an invalid colour keeps the
// window's own text colour. The window names the label (an array member is named by
// its ControlArray) and places it from its layout table.
//
//   LblTotal = newLabel(PicMain, designFont(true, 9), kAzulOscuro, "Total: 0", Qt::AlignCenter);
//   LblTotal->setObjectName("LblTotal");
//   layout.place(LblTotal, "LblTotal");
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

QLabel *newLabel(QWidget *parent, const QFont &font, const QColor &color = QColor(), const QString &text = QString(),
                 Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
