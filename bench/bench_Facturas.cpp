// The invoice search and the billing summary over a year of invoices: month files from
// January 2012 to February 2013 with 5,000 invoices each, the start-up day 15/02/2013.
// A number search reads the twelve months from March 2012 to February 2013 and shows
// the first invoice found; a yearly summary of 2012 reads its twelve months. Both are
// driven through their panels, as the user clicks them; the raw baseline opens the same
// files with the SQLCipher C API and reads the same rows.
#include "Generador.h"
#include "Medida.h"
#include "Programa.h"
#include "app/Rutas.h"
#include "core/BaseDatos.h"
#include "invoices/ComandosConsultas.h"
#include "invoices/MesFacturas.h"
#include "invoices/PanelBuscarFacturas.h"
#include "invoices/PanelResumen.h"
#include "invoices/RecorridoMeses.h"
#include "invoices/RegistroFactura.h"
#include "platform/db/DerivedKeys.h"
#include "platform/db/RecordSet.h"
#include "platform/doubles/FixedClock.h"
#include "platform/doubles/ScriptedDialogs.h"
#include "platform/text/Formats.h"
#include "platform/ui/IdList.h"
#include "platform/ui/ImageButtons.h"

#include <sqlite3.h>

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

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

struct ProgramaFacturas {
    QApplication &qapp = aplicacion();
    QTemporaryDir dir;
    AppState app;
    QWidget ventana;
    ImageButtons ImgSel{"ImgSel"};
    facturas::PanelBuscarFacturas *buscar = nullptr;
    facturas::PanelResumen *resumen = nullptr;

    ProgramaFacturas()
            : app(std::make_unique<FixedClock>(QDateTime(QDate(2013, 2, 15), QTime(10, 30))),
                  std::make_unique<UserStore>(dir.filePath("usuario.ini")))
    {
        app.setDialogs(std::make_unique<ScriptedDialogs>());
        if (!CargarRutas(app, dir.filePath("Nubrovel")).isEmpty())
            qFatal("No se puede preparar la carpeta del programa");
        app.TomarFechaHoy();
        for (facturas::Mes m{2012, 1}; m.anho < 2013 || m.mes <= 2;
             m = m.mes == 12 ? facturas::Mes{m.anho + 1, 1} : facturas::Mes{m.anho, m.mes + 1})
            llenarMes(app, m);
        const facturas::EnlaceConsultas enlace{[] { return facturas::Hoja(); }, [] { return QStringLiteral("€"); }};
        buscar = new facturas::PanelBuscarFacturas(app, ImgSel, enlace, &ventana);
        resumen = new facturas::PanelResumen(app, ImgSel, enlace, &ventana);
    }
};

ProgramaFacturas &programaFacturas()
{
    static ProgramaFacturas p;
    return p;
}

// The raw side of one month: its file opened and keyed as the program keys it (with the
// key derived once from the password and the files' salt), one query read to the end,
// and closed.
void mesCrudo(AppState &app, facturas::Mes m, const char *sql, std::initializer_list<medida::Valor> valores = {})
{
    const QString ruta = facturas::archivoMes(app, m);
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(ruta).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        qFatal("cannot open the month");
    const QByteArray clave = dbdetail::keySpec(ruta, ClaveBaseDatos(app));
    sqlite3_key(db, clave.constData(), int(clave.size()));
    consulta(db, "PRAGMA cipher_page_size = 4096");
    consulta(db, sql, valores);
    sqlite3_close(db);
}

// Command 8 with "1234" in the number box: twelve months read, one invoice found in
// each, the first shown (its month opened again).
void BM_BuscarNumeroFacturas(benchmark::State &state)
{
    ProgramaFacturas &p = programaFacturas();
    p.buscar->abrir();
    p.buscar->findChild<QLineEdit *>(QStringLiteral("TxtBuscar(0)"))->setText(kNumeroBuscado);
    medida::medir(
        state, [&] { p.buscar->buscar(); },
        [&] {
            for (const facturas::Mes m : facturas::mesesBusqueda(facturas::mesInicio(p.app)))
                mesCrudo(p.app, m, "SELECT \"Id\", \"FFact\", \"NomFact\" FROM \"TblDatos\" WHERE \"NFact\" = ?",
                         {QByteArray("00001234")});
        });
    state.counters["lineas"] = p.buscar->findChild<IdList *>(QStringLiteral("LstBuscar"))->count();
}

// "Iniciar resumen" for the year 2012: twelve months of 5,000 invoices counted and summed.
void BM_ResumenAnualFacturas(benchmark::State &state)
{
    ProgramaFacturas &p = programaFacturas();
    p.resumen->abrir();
    p.resumen->findChild<QRadioButton *>(QStringLiteral("OptTResumen(1)"))->setChecked(true);
    p.resumen->findChild<QComboBox *>(QStringLiteral("CmbAnho"))->setCurrentText(QStringLiteral("2012"));
    medida::medir(
        state, [&] { p.resumen->CmdIniciar_Click(); },
        [&] {
            for (const facturas::Mes m : facturas::mesesAnho(2012, facturas::mesInicio(p.app)))
                mesCrudo(p.app, m, "SELECT \"NFact\", \"Total\", \"Anulada\" FROM \"TblDatos\" ORDER BY \"Id\"");
        });
}

} // namespace

BENCHMARK(BM_BuscarNumeroFacturas)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumenAnualFacturas)->UseManualTime()->Unit(benchmark::kMillisecond);
