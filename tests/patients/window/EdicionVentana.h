#pragma once
// Driving the patient window as a user does in the edit tests: typing into a box,
// leaving it with Tab, double-clicking the record commands.
#include "PacientesFixture.h"
#include "patients/window/ComandosMenu.h"
#include "platform/ui/BoxText.h"

#include <QtTest>

namespace edicion {

// The window shown, active and with its first activation run, so that focus moves.
inline std::unique_ptr<FrmPacientes> abrirActiva(PacientesFixture &f)
{
    auto w = f.abrir();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("The patient window did not become active");
    return w;
}

// Types a text into a box that has the focus, key by key.
inline void escribir(QWidget *box, const QString &texto)
{
    box->setFocus();
    for (const QChar c : texto) {
        if (c.unicode() < 128)
            QTest::keyClick(box, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Leaves the box as Tab does: the focus goes to the next control.
inline void salir(QWidget *box)
{
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Tab);
}

// Puts a text into a box as a paste does (no key filter), then leaves it.
inline void pegarYSalir(QWidget *box, const QString &texto)
{
    setBoxText(box, texto);
    salir(box);
}

// A double click as the mouse makes it: press, release, the second press (the double
// click) and its release.
inline void dobleClic(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
}

// The record commands as the user gives them: a double click on the save bar's buttons.
inline void guardar(FrmPacientes &w)
{
    dobleClic(w.ImgSel[menu::kGuardar]);
}
inline void cancelar(FrmPacientes &w)
{
    dobleClic(w.ImgSel[menu::kCancelar]);
}

// A field of the stored row `fila`, read as another window would (RsPacientes moves).
inline QString campoGuardado(PacientesFixture &f, qint64 fila, const QString &campo)
{
    if (!f.rs().SetBookmark(fila))
        return QStringLiteral("<ninguno>");
    return f.rs().Field(campo);
}

// The window closed and opened again: the first patient of the default specialty is
// loaded back from the database.
inline void reabrir(PacientesFixture &f, std::unique_ptr<FrmPacientes> &w)
{
    w.reset();
    w = abrirActiva(f);
}

} // namespace edicion
