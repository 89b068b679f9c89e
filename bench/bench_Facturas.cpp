// The invoice window over a year of invoices: month files from January 2012 to February
// 2013 with 5,000 invoices each, the start-up day 15/02/2013. Opening the window (the
// start-up month's file, its next number, the letterhead, footer and settings) and
// closing it; opening it, issuing one invoice through its save command and letting it
// close, as a doctor does it; a number search over the twelve months from March 2012 to
// February 2013, showing the first invoice found; a yearly summary of 2012 over its
// twelve months. Everything is driven through the real window's commands; the raw
// baseline opens the same month files with the SQLCipher C API and does the same reads
// and writes (the month an open window holds, on the window's connection).
#include "Generador.h"
#include "Medida.h"
#include "Programa.h"
#include "app/Rutas.h"
#include "core/BaseDatos.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/FrmFac.h"
#include "invoices/MesFacturas.h"
#include "invoices/RecorridoMeses.h"
#include "invoices/RegistroFactura.h"
#include "platform/db/RecordSet.h"
#include "platform/db/Schema.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/ScriptedDialogs.h"
#include "platform/text/Formats.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/IdList.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <limits>

using generador::exigir;
using medida::consulta;

namespace {

constexpr int kFacturasPorMes = 5000;
const QString kNumeroBuscado = QStringLiteral("1234");

// A month of invoices: numbers 1 to 5,000, dates over its days, amounts from 20,00 to
// a few thousand, one in twenty cancelled.
void llenarMes(AppState &app, facturas::Mes m)
{
    if (const QString fallo = CrearArchivoActividad(app, m.anho, m.mes); !fallo.isEmpty())
        qFatal("%s", qPrintable(fallo));
    DbStatus s;
    facturas::MesFacturas mes = facturas::abrirMes(app, m, s);
    exigir(s);
    RecordSet &rs = mes.rs();
    Transaction t(mes.db());
    const int dias = QDate(m.anho, m.mes, 1).daysInMonth();
    for (int i = 0; i < kFacturasPorMes; ++i) {
        const int p = (i * 7919 + m.mes * 31) % 20000;
        exigir(rs.AddNew());
        exigir(rs.SetField("FFact", formats::fecha(QDate(m.anho, m.mes, 1 + i % dias))));
        exigir(rs.SetField("NFact", formats::numeroFactura(i + 1)));
        exigir(rs.SetField("NomFact", generador::apellidos(p) + ", " + generador::nombre(p)));
        exigir(rs.SetField("NRegistro", QString::number(p + 1)));
        exigir(rs.SetField("TelFact", QStringLiteral("6%1").arg(p, 8, 10, QChar('0'))));
        exigir(rs.SetField("Concepto", QStringLiteral("Consulta de seguimiento\r\nRevisión y control")));
        exigir(rs.SetField("Total", formats::moneda(2000 + qint64(p % 400) * 1250)));
        exigir(rs.SetField("Anulada", i % 20 == 7 ? facturas::Anulada : facturas::NoAnulada));
        exigir(rs.Update());
    }
    exigir(t.commit());
}

// The program folder of every case, made once per run.
struct ProgramaFacturas {
    QApplication &qapp = aplicacion();
    QTemporaryDir dir;
    AppState app;
    ScriptedDialogs *dialogos = nullptr;

    ProgramaFacturas()
            : app(std::make_unique<FixedClock>(QDateTime(QDate(2013, 2, 15), QTime(10, 30))),
                  std::make_unique<UserStore>(dir.filePath("usuario.ini")))
    {
        auto d = medida::dialogos();
        dialogos = d.get();
        app.setDialogs(std::move(d));
        if (!CargarRutas(app, dir.filePath("Nubrovel")).isEmpty())
            qFatal("No se puede preparar la carpeta del programa");
        app.TomarFechaHoy();
        app.NombreDoctor = QStringLiteral("Dra. Ana Gil");
        QFile::copy(app.RutaApp + "DBFOriginal.mdb", app.RutaApp + "DbfNubrovel.mdb");
        if (!AbrirBaseDatos(app))
            qFatal("No se puede abrir la base de datos");
        for (facturas::Mes m{2012, 1}; m.anho < 2013 || m.mes <= 2;
             m = m.mes == 12 ? facturas::Mes{m.anho + 1, 1} : facturas::Mes{m.anho, m.mes + 1})
            llenarMes(app, m);
    }
};

ProgramaFacturas &programaFacturas()
{
    static std::unique_ptr<ProgramaFacturas> p;
    if (!p) {
        p = std::make_unique<ProgramaFacturas>();
        alCerrar([] { p.reset(); });
    }
    return *p;
}

// A click as the mouse makes it, on a control of a window that is not shown.
void clic(QWidget *boton)
{
    const QPointF centro = QRectF(boton->rect()).center();
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(tipo, centro, boton->mapToGlobal(centro), Qt::LeftButton,
                      tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(boton, &e);
    }
}

void comando(FrmFac &w, facturas::Comando i)
{
    clic(w.findChild<QWidget *>(controlName("ImgSel", i)));
}

// The raw side of one month: its file opened as the program opens a month (Crudo.h),
// the statements run, and closed. The month an open window holds (exclusively) is read
// on the window's own connection, `retenida`, as the program reads it.
void mesCrudo(AppState &app, facturas::Mes m, const std::function<void(sqlite3 *)> &trabajo,
              sqlite3 *retenida = nullptr)
{
    if (retenida && m == facturas::mesInicio(app)) {
        trabajo(retenida);
        return;
    }
    sqlite3 *db = medida::abrir(facturas::archivoMes(app, m), ClaveBaseDatos(app), schema::tablasFacturas());
    trabajo(db);
    medida::cerrar(db);
}

// The connection of the start-up month while a window holds it: a second holder of the
// month shares it (the record set it also opens is no part of any measure).
facturas::MesFacturas mesRetenido(AppState &app)
{
    DbStatus s;
    facturas::MesFacturas mes = facturas::abrirMes(app, facturas::mesInicio(app), s);
    exigir(s);
    return mes;
}

// The window opened on the start-up month (its numbers read for the next one) and closed.
void BM_FacturasAbrir(benchmark::State &state)
{
    ProgramaFacturas &p = programaFacturas();
    const facturas::Mes inicio = facturas::mesInicio(p.app);
    medida::medir(
        state,
        [&] {
            FrmFac w(p.app, ModoPaciente::general());
            w.close();
        },
        [&] {
            mesCrudo(p.app, inicio,
                     [](sqlite3 *db) { consulta(db, "SELECT \"Id\", \"NFact\" FROM \"TblDatos\" ORDER BY \"Id\""); });
        });
}

// The window opened, a typed name, the save command (its number checked free, the
// invoice stored in one transaction), "No" to another invoice, and the window closed.
void BM_FacturasEmitir(benchmark::State &state)
{
    ProgramaFacturas &p = programaFacturas();
    const facturas::Mes inicio = facturas::mesInicio(p.app);
    qint64 crudas = 0;
    medida::medir(
        state,
        [&] {
            p.dialogos->expectQuestion(QStringLiteral("Emisión de factura nueva."), false);
            FrmFac w(p.app, ModoPaciente::general());
            w.findChild<QLineEdit *>(QStringLiteral("TxtPaciente"))->setText(QStringLiteral("Pérez O'Neill, Ana"));
            comando(w, facturas::kGuardar);
        },
        [&] {
            const QByteArray numero = formats::numeroFactura(900000 + ++crudas).toUtf8();
            mesCrudo(p.app, inicio, [&](sqlite3 *db) {
                consulta(db, "SELECT \"Id\", \"NFact\" FROM \"TblDatos\" ORDER BY \"Id\"");
                consulta(db, "BEGIN");
                consulta(db, "SELECT COUNT(*) FROM \"TblDatos\" WHERE (nub_fold(\"NFact\") = ?) AND \"Id\" <= ?",
                         {numero, std::numeric_limits<qint64>::max()});
                consulta(db,
                         "INSERT INTO \"TblDatos\" (\"FFact\", \"NFact\", \"NomFact\", \"NRegistro\", \"TelFact\", "
                         "\"Concepto\", \"Total\", \"Anulada\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         {QByteArray("15/02/2013"), numero, QByteArray("Pérez O'Neill, Ana"), QByteArray("0"),
                          QByteArray(), QByteArray("Consulta"), QByteArray("35,00"), QByteArray("No")});
                consulta(db, "COMMIT");
            });
        });
    if (!p.dialogos->allUsed() || !p.dialogos->problems().isEmpty())
        state.SkipWithError("the invoice was not issued as expected");
}

// Command 8 with "1234" in the number box: twelve months read, one invoice found in
// each, the first shown (its month opened again).
void BM_BuscarNumeroFacturas(benchmark::State &state)
{
    ProgramaFacturas &p = programaFacturas();
    FrmFac w(p.app, ModoPaciente::general());
    facturas::MesFacturas retenido = mesRetenido(p.app);
    comando(w, facturas::kBuscarFactura);
    w.findChild<QLineEdit *>(QStringLiteral("TxtBuscar(0)"))->setText(kNumeroBuscado);
    medida::medir(
        state, [&] { comando(w, facturas::kIniciarBusqueda); },
        [&] {
            for (const facturas::Mes m : facturas::mesesBusqueda(facturas::mesInicio(p.app)))
                mesCrudo(
                    p.app, m,
                    [](sqlite3 *db) {
                        consulta(
                            db,
                            "SELECT \"Id\", \"FFact\", \"NomFact\" FROM \"TblDatos\" WHERE nub_cint(\"NFact\") = ? "
                            "ORDER BY \"Id\"",
                            {qint64(1234)});
                    },
                    retenido.db().handle());
        });
    state.counters["lineas"] = w.findChild<IdList *>(QStringLiteral("LstBuscar"))->count();
}

// "Iniciar resumen" for the year 2012: twelve months of 5,000 invoices counted and summed.
void BM_ResumenAnualFacturas(benchmark::State &state)
{
    ProgramaFacturas &p = programaFacturas();
    FrmFac w(p.app, ModoPaciente::general());
    comando(w, facturas::kResumen);
    w.findChild<QRadioButton *>(QStringLiteral("OptTResumen(1)"))->setChecked(true);
    w.findChild<QComboBox *>(QStringLiteral("CmbAnho"))->setCurrentText(QStringLiteral("2012"));
    auto *iniciar = w.findChild<QPushButton *>(QStringLiteral("CmdIniciar"));
    medida::medir(
        state, [&] { iniciar->click(); },
        [&] {
            for (const facturas::Mes m : facturas::mesesAnho(2012, facturas::mesInicio(p.app)))
                mesCrudo(p.app, m, [](sqlite3 *db) {
                    consulta(db, "SELECT \"Id\", \"NFact\", \"Total\", \"Anulada\" FROM \"TblDatos\" ORDER BY \"Id\"");
                });
        });
}

} // namespace

BENCHMARK(BM_FacturasAbrir)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FacturasEmitir)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuscarNumeroFacturas)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenAnualFacturas)->UseManualTime()->Unit(benchmark::kMillisecond);
