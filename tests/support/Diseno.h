#pragma once
// The layout check of a built window: every control lies inside the control or window
// that holds it, and no two controls of one holder overlap, except where the window
// means them to; each such overlap is declared with its reason.
//
//   comprobarDiseno(agenda, {
//       {{"PicBorrar"}, {"LblDatos(*)", "TxtDatos(*)"}, "the purge panel opens over the appointment"},
//       {{"ImgNoDatos"}, {"ImgNoCitas"}, "the two banners share one place; one shows at a time"},
//   });
//
// The controls are the window's widgets down through the ones that hold others (panels,
// sheets, frames, pictures with controls on them), shown or hidden, as they stand when
// the check runs. Not checked: the inner parts of a composite widget (a list's
// viewport, a combo box's editor, a calendar's day table), the outlines drawn around
// commands (HoverFrame: a command's own frame, never a place of its own), and other
// windows.
//
// A declared overlap names its controls by pattern: an object name ("PicBorrar"), a
// member of a control array ("TxtDatos(3)"), all its members ("TxtDatos(*)"), or any
// control ("*"). Any control of one side may overlap any control of the other side; a
// control and the one holding it declared together let the control reach outside its
// holder.
//
// Every fault is listed in one failure of the running test, and so is a declared
// overlap that no longer happens, so the declarations stay what the window really does.
#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

struct Solape {
    QStringList unos;
    QStringList otros;
    QString motivo;
};

void comprobarDiseno(const QWidget &ventana, const QList<Solape> &permitidos);

// The faults that comprobarDiseno() reports, one line each; empty when there are none.
QStringList faltasDeDiseno(const QWidget &ventana, const QList<Solape> &permitidos);

} // namespace testsupport
