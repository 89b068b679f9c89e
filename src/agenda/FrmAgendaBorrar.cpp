// The agenda window's purge panel commands: open it with the old appointments,
// close it, delete the selected ones.
#include "agenda/FrmAgenda.h"
#include "agenda/TablaAgenda.h"
#include "core/AppState.h"
#include "core/BaseDatosDanada.h"
#include "platform/text/Formats.h"
#include "platform/ui/Dialogs.h"

using namespace agenda;

namespace {
const QString NoSePuedenEliminar = QStringLiteral("No se pueden eliminar las citas.");
} // namespace

void FrmAgenda::AbrirBorrar()
{
    PicBorrar->abrir();
    DbRead<ListLines> antiguas = citasAntiguas(app, app.clock().hoy());
    if (!antiguas) {
        PicBorrar->cerrar();
        AvisarLecturaFallida(app, QStringLiteral("las citas antiguas"));
        return;
    }
    PicBorrar->llenar(std::move(*antiguas));
    LstCitas->setEnabled(false);
    ponerCajasSoloLectura(true);
}

void FrmAgenda::CerrarBorrar()
{
    PicBorrar->cerrar();
    ponerCajasSoloLectura(false);
    LstCitas->setEnabled(true);
    // The selected day again (a day clicked meanwhile was only listed), with the
    // appointment that was shown when it is still among them.
    const qint64 mostrada = CitaMostrada;
    CargarCitasDia();
    const int fila = LstCitas->rowOfId(mostrada);
    if (fila > 0)
        LstCitas->setCurrentRow(fila);
}

void FrmAgenda::BorrarAntiguas()
{
    if (PicBorrar->LstBorrar->count() == 0) {
        app.dialogs().message(NoSePuedenEliminar, QStringLiteral("No se han encontrado citas antiguas."));
        return;
    }
    if (app.dialogs().question(QStringLiteral("Confirme eliminar citas."),
                               QStringLiteral("Esta operación de eliminar citas antiguas no\r"
                                              "se puede deshacer, perderá las citas que elimine.\r\r"
                                              "¿Está seguro de continuar?"))) {
        if (const DbStatus s = borrarCitas(app, PicBorrar->seleccionadas()); !s) {
            app.dialogs().message(NoSePuedenEliminar, s.message);
            return;
        }
    }
    PicBorrar->cerrar();
    ponerCajasSoloLectura(false);
    LstCitas->setEnabled(true);
    volverAHoy();
}

void FrmAgenda::volverAHoy()
{
    const QDate hoy = app.clock().hoy();
    FechaSel = formats::fecha(hoy);
    MesVista = hoy.month();
    AnhoVista = hoy.year();
    CargarCitasDia();
    DibujarMes();
    MarcarDias();
}
