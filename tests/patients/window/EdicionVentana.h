#pragma once
// Driving the patient window as a user does in the edit tests, with the test kit: the
// window active so that focus moves, a pasted text, the record commands given by double
// clicks, a stored field read back.
#include "PacientesFixture.h"
#include "patients/window/ComandosMenu.h"
#include "platform/ui/BoxText.h"
#include "support/Raton.h"
#include "support/Teclado.h"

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

// Puts a text into a box as a paste does (no key filter), then leaves it with Tab.
inline void pegarYSalir(QWidget *box, const QString &texto)
{
    setBoxText(box, texto);
    testsupport::salirConTab(box);
}

// The record commands as the user gives them: a double click on the save bar's buttons.
inline void guardar(FrmPacientes &w)
{
    testsupport::dobleClic(w.ImgSel[menu::kGuardar]);
}
inline void cancelar(FrmPacientes &w)
{
    testsupport::dobleClic(w.ImgSel[menu::kCancelar]);
}

// A field of the stored row `fila`, read as another window would (RsPacientes moves).
inline QString campoGuardado(PacientesFixture &f, qint64 fila, const QString &campo)
{
    if (!f.rs().SetBookmark(fila))
        return QStringLiteral("<ninguno>");
    return *f.rs().Field(campo);
}

// The window closed and opened again: the first patient of the default specialty is
// loaded back from the database.
inline void reabrir(PacientesFixture &f, std::unique_ptr<FrmPacientes> &w)
{
    w.reset();
    w = abrirActiva(f);
}

} // namespace edicion
