/*
 * Runs the panel that finds stored invoices: the user types an invoice number or a name (only one
 * of the two boxes holds text), or picks a day in a pop-up calendar, and the matches fill
 * LstBuscar. Each list line carries its index into encontradas_ as its id, so a selected row is
 * read back from its month and shown in LblBuscar and TxtBuscar(2). The shown invoice can be
 * cancelled or restored, which also shows or hides both marks, and it can be printed on the
 * window's page through enlace_. The calendar hides when the mouse moves over the list, the
 * concept box, the command icons or the panel itself.
 */
#include "invoices/PanelBuscarFacturas.h"

#include "core/AppState.h"
#include "core/ImprimirCopias.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/ImpresionFacturas.h"
#include "invoices/RecorridoMeses.h"
#include "invoices/TextosConsultas.h"
#include "platform/text/Formats.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/IdList.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Labels.h"
#include "platform/ui/MonthCalendars.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TypedKeys.h"
#include "platform/ui/WaitCursor.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace facturas {

namespace {

const QColor kAzulOscuro(0, 0, 128);
const QColor kGrisOscuro(64, 64, 64);
// Goes between the total and the currency symbol, the form that FacturaImpresa.total expects.
const QString TresBlancos = QStringLiteral("   ");

// A picture from the program folder that stretches to its placed size and lets mouse events
// through to whatever lies beneath it.
QLabel *imagen(QWidget *parent, const QString &rutaApp, const char *nombre)
{
    auto *l = new QLabel(parent);
    l->setPixmap(windowPixmap(rutaApp, QLatin1String(nombre)));
    l->setScaledContents(true);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

} // namespace

// Builds the controls in order and places each one by the search layout. The four commands are
// added to the window's shared ImgSel strip. The panel starts hidden until abrir shows it.
PanelBuscarFacturas::PanelBuscarFacturas(AppState &app, ImageButtons &ImgSel, EnlaceConsultas enlace, QWidget *parent)
        : PicturePanel(parent), app_(app), ImgSel_(ImgSel), enlace_(std::move(enlace))
{
    const Layout &d = disenoBuscarFacturas();
    setObjectName(QStringLiteral("PicFBuscar"));
    setBackColor(QColor(244, 246, 248));
    setPicture(windowPicture(app.RutaApp, QLatin1String(FondoBuscarFacturas)));
    d.place(this, "PicFBuscar");

    // The pink sheet lies below every other control, the restore picture below the
    // commands: both show through what lies over them.
    ImgAnulada = imagen(this, app.RutaApp, ImagenAnulada);
    ImgAnulada->setObjectName(QStringLiteral("ImgAnulada"));
    d.place(ImgAnulada, "ImgAnulada");
    // Both marks start hidden; mostrarMarcas shows or hides them together.
    ImgAnulada->hide();
    ImgRestaurar = imagen(this, app.RutaApp, ImagenRestaurar);
    ImgRestaurar->setObjectName(QStringLiteral("ImgRestaurar"));
    d.place(ImgRestaurar, "ImgRestaurar");
    ImgRestaurar->hide();

    // LblTitDatos indices 20 to 28: the titles beside the found invoice's values and beside the
    // search conditions.
    const std::pair<int, QString> titulos[] = {
        {20, TituloPaciente},
        {21, TituloTelefono},
        {22, TituloFecha},
        {23, TituloNumero},
        {24, TituloConcepto},
        {25, TituloTotal},
        {26, QStringLiteral("Nº Factura:")},
        {27, QStringLiteral("Nombre y apellidos:")},
        {28, QStringLiteral("Seleccione fecha:")},
    };
    for (const auto &[i, texto] : titulos)
        d.place(LblTitDatos.add(i, newLabel(this, designFont(), kGrisOscuro, texto)), "LblTitDatos", i);
    // LblBuscar(0) to (4) hold the name, phone, date, number and total, in the same order that
    // imprimir reads them back.
    for (int i = 0; i <= 4; ++i)
        d.place(LblBuscar.add(i, newLabel(this, designFont(true), kAzulOscuro)), "LblBuscar", i);

    // TxtBuscar(0) is the number condition and TxtBuscar(1) the name condition.
    for (int i = 0; i <= 1; ++i) {
        auto *caja = new QLineEdit(this);
        caja->setFont(designFont());
        caja->setMouseTracking(true);
        d.place(TxtBuscar.add(i, caja), "TxtBuscar", i);
    }
    // Only digits and Backspace pass into the number box; every other character, Ctrl+A included,
    // is refused.
    filterTypedKeys(TxtBuscar[0], [](QChar c) -> std::optional<QChar> {
        return (c >= QChar('0') && c <= QChar('9')) || c == kBackspaceChar ? std::optional(c) : std::nullopt;
    });
    // The found concept is shown as stored: a reprint prints what was issued.
    auto *concepto = new QPlainTextEdit(this);
    concepto->setFont(designFont());
    concepto->setReadOnly(true);
    concepto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    concepto->viewport()->setMouseTracking(true);
    // Mouse moves over the concept box's viewport reach eventFilter, which hides the calendar.
    concepto->viewport()->installEventFilter(this);
    d.place(TxtBuscar.add(2, concepto), "TxtBuscar", 2);
    // Focus, key and mouse events of the three boxes reach TxtBuscar_Event along with their index.
    TxtBuscar.onEvent([this](int index, QEvent *e) { return TxtBuscar_Event(index, e); });

    // The label shows SinFecha until a day is picked; a left-button release on it opens the
    // calendar.
    LblBFecha = newLabel(this, designFont(true), kAzulOscuro, SinFecha);
    LblBFecha->setObjectName(QStringLiteral("LblBFecha"));
    LblBFecha->setCursor(Qt::PointingHandCursor);
    LblBFecha->installEventFilter(this);
    d.place(LblBFecha, "LblBFecha");

    LstBuscar = new IdList(this);
    LstBuscar->setObjectName(QStringLiteral("LstBuscar"));
    LstBuscar->setSelectionMode(QAbstractItemView::SingleSelection);
    LstBuscar->setFont(designFont());
    LstBuscar->viewport()->setMouseTracking(true);
    LstBuscar->viewport()->installEventFilter(this);
    d.place(LstBuscar, "LstBuscar");
    // Any change of the current row, including setCurrentRow(0) after a search, shows that row's
    // invoice.
    connect(LstBuscar, &IdList::currentRowChanged, this, &PanelBuscarFacturas::LstBuscar_Click);

    const std::pair<int, QString> comandos[] = {
        {kAnularFactura, AnularFactura},
        {kVolverBuscar, QStringLiteral("Volver - Back")},
        {kIniciarBusqueda, QStringLiteral("Iniciar búsqueda - Search")},
        {kImprimirBuscada, QStringLiteral("Imprimir - Print")},
    };
    for (const auto &[i, ayuda] : comandos)
        ImgSel.add(i, this, lugarEn(d, "ImgSel", i), ayuda)->setCursor(Qt::PointingHandCursor);
    ImgSel.addBackground(this);
    // Hovering a command icon, or the strip's background when that background is this panel, hides
    // the calendar.
    connect(&ImgSel, &ImageButtons::hovered, this, [this] { ocultarCalendario(); });
    connect(&ImgSel, &ImageButtons::backgroundHovered, this, [this](QWidget *fondo) {
        if (fondo == this)
            ocultarCalendario();
    });

    // The calendar opens over the conditions and the results.
    SelecFecha = new QCalendarWidget(this);
    SelecFecha->setObjectName(QStringLiteral("SelecFecha"));
    setUpMonthCalendar(SelecFecha);
    SelecFecha->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    SelecFecha->setSelectedDate(app.fechaInicio()); // it first shows the invoices' own month
    d.place(SelecFecha, "SelecFecha");
    SelecFecha->hide();
    connect(SelecFecha, &QCalendarWidget::clicked, this, &PanelBuscarFacturas::SelecFecha_DateClick);

    hide();
}

bool PanelBuscarFacturas::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == LblBFecha && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        // Raised so that it covers the conditions and the results placed under it.
        SelecFecha->show();
        SelecFecha->raise();
    } else if (event->type() == QEvent::MouseMove
               && (watched == LstBuscar->viewport()
                   || watched == static_cast<QPlainTextEdit *>(TxtBuscar[2])->viewport())) {
        ocultarCalendario();
    }
    // The event always goes on to PicturePanel; nothing is consumed here.
    return PicturePanel::eventFilter(watched, event);
}

// Returns true only for Return or Enter, which start a search and are consumed; every other event
// continues to the box.
bool PanelBuscarFacturas::TxtBuscar_Event(int Index, QEvent *e)
{
    switch (e->type()) {
    case QEvent::FocusIn:
        // Only one condition box holds text.
        if (Index <= 1) {
            // Index 0 clears box 1 and index 1 clears box 0; the concept box (index 2) clears
            // nothing.
            auto *otra = static_cast<QLineEdit *>(TxtBuscar[1 - Index]);
            if (!otra->text().isEmpty())
                otra->clear();
        }
        return false;
    case QEvent::KeyPress: {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            buscar();
            return true;
        }
        return false;
    }
    case QEvent::MouseMove: ocultarCalendario(); return false;
    default: return false;
    }
}

// Resets the panel to an empty search: boxes 0 to 2 and labels 0 to 4 are emptied, the date label
// shows none, and the list is empty. The number box then takes the focus.
void PanelBuscarFacturas::abrir()
{
    for (int i = 0; i <= 4; ++i) {
        // TxtBuscar has only indices 0 to 2, while LblBuscar runs from 0 to 4.
        if (i < 3)
            setBoxText(TxtBuscar[i], QString());
        LblBuscar[i]->clear();
    }
    LblBFecha->setText(SinFecha);
    listar({});
    show();
    raise();
    TxtBuscar[0]->setFocus();
}

// Hides the panel together with both marks, so that the window does not keep a cancelled-invoice
// mark.
void PanelBuscarFacturas::volver()
{
    ImgAnulada->hide();
    hide();
    ImgRestaurar->hide();
}

// Searches by number or by name across the months that mesesBusqueda gives from the start-up
// month.
void PanelBuscarFacturas::buscar()
{
    const QString numero = boxText(TxtBuscar[0]);
    const QString nombre = boxText(TxtBuscar[1]);
    // With both conditions empty only a message shows; nothing is cleared.
    if (numero.isEmpty() && nombre.isEmpty()) {
        app_.dialogs().message(TituloBuscar, SinCondicion);
        return;
    }
    // The previous result and any picked date are cleared before the search, so a search that
    // finds nothing leaves an empty panel.
    vaciarMostrada();
    LblBFecha->setText(SinFecha);
    Encontradas e;
    {
        // The block limits the wait cursor to the search itself; the list and the messages come
        // after it.
        WaitCursor espera;
        e = buscarEnMeses(app_, criterioBusqueda(numero, nombre), mesesBusqueda(mesInicio(app_)));
    }
    listar(std::move(e.facturas));
    // Months that could not be read are reported even when other months gave matches.
    avisarIlegibles(e.ilegibles);
    if (LstBuscar->count() == 0) {
        app_.dialogs().message(TituloResultado, NoEncontradas);
        return;
    }
    LstBuscar->setCurrentRow(0); // shows it
    LstBuscar->setFocus();
}

// Lists the invoices of the clicked day from that day's month. The date label is set and the
// calendar closed first, whatever the outcome.
void PanelBuscarFacturas::SelecFecha_DateClick(const QDate &dia)
{
    LblBFecha->setText(formats::fecha(dia));
    SelecFecha->hide();
    const BusquedaDia b = buscarDia(app_, dia);
    // With no file for that month, the conditions and the shown invoice stay as they were; only
    // the message shows.
    if (b.resultado == BusquedaDia::SinArchivo) {
        app_.dialogs().message(TituloResultado, SinDatos);
        return;
    }
    // Otherwise the number and name conditions and the shown invoice are cleared, since the list
    // now answers the date.
    for (int i = 0; i <= 1; ++i)
        setBoxText(TxtBuscar[i], QString());
    vaciarMostrada();
    switch (b.resultado) {
    case BusquedaDia::SinArchivo:
    case BusquedaDia::SinDatos: app_.dialogs().message(TituloResultado, SinDatos); break;
    case BusquedaDia::SinFacturas:
        app_.dialogs().message(TituloResultado, SinFacturasDia + formats::fechaLarga(dia));
        break;
    // The day's month is reported as unreadable, in the same form that a search uses.
    case BusquedaDia::Ilegible: avisarIlegibles({{{dia.year(), dia.month()}, b.motivo}}); break;
    case BusquedaDia::Encontradas: listar(b.facturas); break; // nothing selected
    }
}

void PanelBuscarFacturas::LstBuscar_Click(int fila)
{
    // A row of −1 arrives when the list is emptied; nothing is shown for it.
    if (fila < 0)
        return;
    // The row's id is its index into encontradas_, as set by listar.
    const FacturaEncontrada &encontrada = encontradas_.at(std::size_t(LstBuscar->id(fila)));
    DbStatus status;
    const std::optional<Factura> f = leerEncontrada(app_, encontrada, status);
    // A failed read empties the shown fields, so imprimir and anularRestaurar find no invoice; the
    // message adds the database's reason.
    if (!f) {
        for (int i = 0; i <= 4; ++i)
            LblBuscar[i]->clear();
        setBoxText(TxtBuscar[2], QString());
        app_.dialogs().message(TituloResultado, QStringLiteral("No se puede mostrar la factura.\r") + status.message);
        return;
    }
    LblBuscar[0]->setText(f->nomFact);
    LblBuscar[1]->setText(f->telFact);
    LblBuscar[2]->setText(f->ffact);
    LblBuscar[3]->setText(f->nfact);
    setBoxText(TxtBuscar[2], f->concepto);
    LblBuscar[4]->setText(f->total + TresBlancos + enlace_.moneda());
    // The cancel command's tooltip and accessible name then name the action it will take: restore
    // for a cancelled invoice, cancel for any other.
    const bool anulada = f->anulada == Anulada;
    const QString ayuda = anulada ? RestaurarFactura : AnularFactura;
    ImgSel_[kAnularFactura]->setToolTip(ayuda);
    ImgSel_[kAnularFactura]->setAccessibleName(ayuda);
    mostrarMarcas(anulada);
}

void PanelBuscarFacturas::anularRestaurar()
{
    const int fila = LstBuscar->currentRow();
    // Needs a shown invoice whose row is still selected; after a date search no row is selected,
    // so a message asks for one.
    if (LblBuscar[0]->text().isEmpty() || fila < 0 || !LstBuscar->isSelected(fila)) {
        app_.dialogs().message(TituloAnular, SinFacturaMostrada);
        return;
    }
    // The shown state decides: a cancelled invoice is restored, any other cancelled.
    const bool anular = ImgRestaurar->isHidden();
    // A hidden ImgRestaurar means the shown invoice is not cancelled, so it is cancelled now. The
    // marks change only after the database change succeeds.
    const DbStatus s = marcarAnulada(app_, encontradas_.at(std::size_t(LstBuscar->id(fila))), anular);
    // NoCurrentRecord gets its own message; any other failure shows the status message.
    if (s.error == DbError::NoCurrentRecord) {
        app_.dialogs().message(TituloOperacion, FacturaNoEncontrada);
        return;
    }
    if (!s) {
        app_.dialogs().message(TituloAnular, s.message);
        return;
    }
    mostrarMarcas(anular);
}

// Prints the invoice as the labels show it; the page turns the date into its long form. With no
// invoice shown, a message explains why and the focus moves to the number box.
void PanelBuscarFacturas::imprimir()
{
    if (!LblBuscar[0]->text().isEmpty()) {
        // prepararHoja cuts the letterhead and footer boxes and names any unreadable pictures
        // before the copies are asked for.
        const Hoja hoja = enlace_.prepararHoja();
        const FacturaImpresa f{LblBuscar[0]->text(), LblBuscar[1]->text(),  LblBuscar[2]->text(),
                               LblBuscar[3]->text(), boxText(TxtBuscar[2]), LblBuscar[4]->text()};
        // The document kind, the patient and today's date, which ImprimirCopias is given for this
        // print.
        const Impreso impreso{QStringLiteral("Factura"), LblBuscar[0]->text(), app_.clock().hoy()};
        // The lambda prints one copy onto the shared printer; ImprimirCopias decides how many
        // times it runs.
        ImprimirCopias(app_, impreso, [&] { imprimirFactura(app_.printer(), hoja, f); });
        return;
    }
    // ElegirEncontrada when there are results to choose from, SinBusqueda when the list is empty.
    app_.dialogs().message(TituloImprimir, LstBuscar->count() > 0 ? ElegirEncontrada : SinBusqueda);
    focoEnNumero();
}

void PanelBuscarFacturas::listar(std::vector<FacturaEncontrada> facturas)
{
    // Takes over the results; each line's id is its index, so the third result gets id 2, which
    // LstBuscar_Click and anularRestaurar use to look it up again.
    encontradas_ = std::move(facturas);
    std::vector<IdList::Line> lineas;
    lineas.reserve(encontradas_.size());
    for (std::size_t i = 0; i < encontradas_.size(); ++i)
        lineas.push_back({encontradas_[i].linea(), qint64(i)});
    LstBuscar->setLines(std::move(lineas));
}

void PanelBuscarFacturas::vaciarMostrada()
{
    for (int i = 0; i <= 4; ++i)
        LblBuscar[i]->clear();
    setBoxText(TxtBuscar[2], QString());
    // Emptying the list also empties encontradas_, so no old id can point to a stale result.
    listar({});
}

void PanelBuscarFacturas::mostrarMarcas(bool anulada)
{
    // Both marks always go together: the pink sheet over the invoice and the restore picture under
    // the command.
    ImgAnulada->setVisible(anulada);
    ImgRestaurar->setVisible(anulada);
}

void PanelBuscarFacturas::ocultarCalendario()
{
    // Hides the calendar only when it is showing; many mouse events call this.
    if (!SelecFecha->isHidden())
        SelecFecha->hide();
}

void PanelBuscarFacturas::focoEnNumero()
{
    // Taking the focus empties the name box; so does this when the number box had it.
    TxtBuscar[0]->setFocus();
    // The explicit clear covers the case where the number box already had the focus, so no FocusIn
    // cleared the name box.
    static_cast<QLineEdit *>(TxtBuscar[1])->clear();
}

void PanelBuscarFacturas::avisarIlegibles(const std::vector<MesIlegible> &ilegibles)
{
    // Nothing is shown for an empty list; otherwise one message gives a line per month.
    if (ilegibles.empty())
        return;
    QString texto = QStringLiteral("No se han podido leer las facturas de:");
    for (const MesIlegible &m : ilegibles)
        texto += QStringLiteral("\r%1 de %2: %3").arg(formats::nombreMes(m.mes.mes)).arg(m.mes.anho).arg(m.motivo);
    app_.dialogs().message(TituloResultado, texto);
}

} // namespace facturas
