// The invoice window on a month of 5,000 invoices: opening it (the month's file, the next
// number, the letterhead, footer and settings) and closing it; and opening it, issuing
// one invoice through its save command and closing it, as a doctor does it.
#include "Aplicacion.h"
#include "Generador.h"
#include "app/Rutas.h"
#include "core/AppState.h"
#include "core/BaseDatos.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/FrmFac.h"
#include "invoices/MesFacturas.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/ScriptedDialogs.h"
#include "platform/ui/ControlArray.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>

using generador::exigir;

namespace {

// A program folder whose start-up month (March 2012) holds `n` invoices.
struct Programa {
    QTemporaryDir dir;
    AppState app{std::make_unique<FixedClock>(), std::make_unique<UserStore>(dir.filePath("usuario.ini"))};
    ScriptedDialogs *dialogos = nullptr;

    explicit Programa(int n)
    {
        banco::aplicacion();
        auto d = std::make_unique<ScriptedDialogs>();
        dialogos = d.get();
        app.setDialogs(std::move(d));
        if (!CargarRutas(app, dir.filePath("Nubrovel")).isEmpty())
            qFatal("No se puede preparar la carpeta del programa");
        app.TomarFechaHoy();
        app.NombreDoctor = QStringLiteral("Dra. Ana Gil");
        QFile::copy(app.RutaApp + "DBFOriginal.mdb", app.RutaApp + "DbfNubrovel.mdb");
        if (!AbrirBaseDatos(app))
            qFatal("No se puede abrir la base de datos");

        DbStatus s;
        facturas::MesFacturas mes = facturas::abrirMesInicio(app, s);
        exigir(s);
        RecordSet &rs = mes.rs();
        exigir(mes.db().begin());
        for (int i = 1; i <= n; ++i) {
            exigir(rs.AddNew());
            exigir(rs.SetField("FFact", QStringLiteral("%1/03/2012").arg(1 + i % 15, 2, 10, QChar('0'))));
            exigir(rs.SetField("NFact", QStringLiteral("%1").arg(i, 8, 10, QChar('0'))));
            exigir(rs.SetField("NomFact", generador::apellidos(i) + ", " + generador::nombre(i)));
            exigir(rs.SetField("NRegistro", generador::registro(i)));
            exigir(rs.SetField("TelFact", "600 111 222"));
            exigir(rs.SetField("Concepto", "Consulta de revisión\r\nAnálisis de sangre y orina"));
            exigir(rs.SetField("Total", "1.234,50"));
            exigir(rs.SetField("Anulada", i % 50 ? "No" : "Si"));
            exigir(rs.Update());
        }
        exigir(mes.db().commit());
    }
};

void clic(QWidget *boton)
{
    const QPointF centro = QRectF(boton->rect()).center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, centro, boton->mapToGlobal(centro), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(boton, &e);
    }
}

void BM_FacturasAbrir(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    for (auto _ : state) {
        FrmFac w(p.app);
        w.close();
    }
}

void BM_FacturasEmitir(benchmark::State &state)
{
    Programa p(int(state.range(0)));
    for (auto _ : state) {
        p.dialogos->expectQuestion(QStringLiteral("Emisión de factura nueva."), false);
        FrmFac w(p.app);
        w.findChild<QLineEdit *>(QStringLiteral("TxtPaciente"))->setText(QStringLiteral("Pérez O'Neill, Ana"));
        clic(w.findChild<QWidget *>(controlName("ImgSel", facturas::kGuardar)));
    }
    if (!p.dialogos->allUsed() || !p.dialogos->problems().isEmpty())
        state.SkipWithError("the invoice was not issued as expected");
}

} // namespace

BENCHMARK(BM_FacturasAbrir)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacturasEmitir)->Arg(5000)->Unit(benchmark::kMillisecond);
