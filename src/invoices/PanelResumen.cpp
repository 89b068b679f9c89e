/*
 * Builds and runs the billing summary panel. The constructor lays out every control from the
 * disenoResumen layout and leaves the panel hidden. abrir shows it with the first figure reading
 * EsperandoResumen. CmdIniciar_Click computes a monthly or yearly summary through ResumenFacturas,
 * and mostrar writes the six figures into LblResumen. The labels are the panel's only record of a
 * summary: imprimir reads them back, so the EsperandoResumen text also marks that no summary has
 * run since abrir.
 */
#include "invoices/PanelResumen.h"

#include "core/AppState.h"
#include "core/ImprimirCopias.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/ResumenFacturas.h"
#include "invoices/TextosConsultas.h"
#include "platform/ui/ComboBoxes.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/WaitCursor.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace facturas {

namespace {

const QColor kRojoOscuro(128, 0, 0);
const QColor kGrisOscuro(64, 64, 64);
// The text each figure label goes back to, both before a summary and on going back.
const QString Cero = QStringLiteral("0");
// The oldest year offered; the year list runs from the clock's year down to this one.
constexpr int PrimerAnho = 2012;

QPushButton *botonIcono(QWidget *parent, const Layout &d, const char *nombre, const QPixmap &icono,
                        const QString &ayuda)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(nombre));
    b->setIcon(icono);
    b->setToolTip(ayuda);
    b->setAccessibleName(ayuda);
    b->setAutoDefault(false);
    b->setCursor(Qt::PointingHandCursor);
    d.place(b, nombre);
    // The icon size comes from the size the layout has just given the button, so place must come
    // first: a 60x40 button gets a 50x34 icon.
    b->setIconSize(b->size() - QSize(10, 6));
    return b;
}

QFrame *linea(QWidget *parent, const Layout &d, const char *nombre)
{
    auto *l = new QFrame(parent);
    l->setObjectName(QLatin1String(nombre));
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    d.place(l, nombre);
    return l;
}

} // namespace

PanelResumen::PanelResumen(AppState &app, ImageButtons &ImgSel, EnlaceConsultas enlace, QWidget *parent)
        : PicturePanel(parent), app_(app), enlace_(std::move(enlace))
{
    const Layout &d = disenoResumen();
    setObjectName(QStringLiteral("PicResumen"));
    setBackColor(QColor(252, 250, 242));
    setPicture(windowPicture(app.RutaApp, QLatin1String(FondoResumen)));
    d.place(this, "PicResumen");

    // The kind of summary.
    d.place(LblTitDatos.add(11, newLabel(this, designFont(true), kRojoOscuro, QStringLiteral("TIPO DE RESUMEN:"))),
            "LblTitDatos", 11);
    const QString tipos[] = {QStringLiteral("Mensual:"), QStringLiteral("Anual:")};
    const QColor fondos[] = {QColor(251, 244, 163), QColor(253, 246, 166)};
    // Index 0 is monthly and 1 is yearly. Painting each option's own background needs
    // autoFillBackground as well as the palette entry.
    for (int i = 0; i <= 1; ++i) {
        auto *opcion = OptTResumen.add(i, new QRadioButton(tipos[i], this));
        opcion->setFont(designFont());
        opcion->setAutoFillBackground(true);
        QPalette p = opcion->palette();
        p.setColor(opcion->backgroundRole(), fondos[i]); // a radio button fills with its button colour
        opcion->setPalette(p);
        d.place(opcion, "OptTResumen", i);
    }
    OptTResumen[0]->setChecked(true);

    CmbMes = new QComboBox(this);
    CmbMes->setObjectName(QStringLiteral("CmbMes"));
    CmbMes->setFont(designFont());
    for (int mes = 1; mes <= 12; ++mes)
        CmbMes->addItem(nombreMesResumen(mes), mes);
    // Items hold months 1 to 12 at indexes 0 to 11, so start-up month 3 selects index 2. The month
    // number is kept as item data and read back by CmdIniciar_Click.
    CmbMes->setCurrentIndex(mesInicio(app).mes - 1);
    d.place(CmbMes, "CmbMes");
    // Opening the month list switches to a monthly summary, since a month only matters there.
    onDropDown(CmbMes, [this] {
        if (!OptTResumen[0]->isChecked())
            OptTResumen[0]->setChecked(true);
    });

    // The years from this year's (the system date's, now) down to 2012.
    CmbAnho = new QComboBox(this);
    CmbAnho->setObjectName(QStringLiteral("CmbAnho"));
    CmbAnho->setFont(designFont());
    // Newest first, so index 0 is the clock's year; a clock year Y gives Y - 2011 entries.
    for (int anho = app.clock().hoy().year(); anho >= PrimerAnho; --anho)
        CmbAnho->addItem(QString::number(anho));
    CmbAnho->setCurrentIndex(0);
    d.place(CmbAnho, "CmbAnho");

    CmdIniciar = botonIcono(this, d, "CmdIniciar", windowPixmap(app.RutaApp, QLatin1String(IconoIniciarResumen)),
                            QStringLiteral("Iniciar resumen - Start"));
    CmdVolver = botonIcono(this, d, "CmdVolver", windowPixmap(app.RutaApp, QLatin1String(IconoVolverResumen)),
                           QStringLiteral("Volver - Back"));
    connect(CmdIniciar, &QPushButton::clicked, this, &PanelResumen::CmdIniciar_Click);
    connect(CmdVolver, &QPushButton::clicked, this, &PanelResumen::CmdVolver_Click);

    // The figures.
    Line1 = linea(this, d, "Line1");
    d.place(LblTitDatos.add(12, newLabel(this, designFont(true), kRojoOscuro, TitResumen)), "LblTitDatos", 12);
    for (int i = 0; i < 6; ++i) {
        // Titles 13 to 18 pair by index with LblResumen 0 to 5. Only the last title, the net
        // total's, is bold, while every value is bold and right-aligned.
        d.place(LblTitDatos.add(13 + i, newLabel(this, designFont(i == 5), kGrisOscuro, TitFiguras[i])), "LblTitDatos",
                13 + i);
        d.place(LblResumen.add(i, newLabel(this, designFont(true), Qt::black, Cero, Qt::AlignRight | Qt::AlignVCenter)),
                "LblResumen", i);
    }
    Line2 = linea(this, d, "Line2");
    // Label 19 starts blank; abrir fills it with the currency symbol each time the panel opens.
    d.place(LblTitDatos.add(19, newLabel(this, designFont(true), Qt::black)), "LblTitDatos", 19);
    Line3 = linea(this, d, "Line3");

    ImgSel.add(kImprimirResumen, this, lugarEn(d, "ImgSel", kImprimirResumen), QStringLiteral("Imprimir - Print"))
        ->setCursor(Qt::PointingHandCursor);
    ImgSel.addBackground(this);

    hide();
}

void PanelResumen::abrir()
{
    // The currency is read again on every opening rather than once at construction.
    LblTitDatos[19]->setText(enlace_.moneda());
    show();
    raise();
    // Marks that no summary has run since opening; imprimir refuses while figure 0 holds this
    // text.
    LblResumen[0]->setText(EsperandoResumen);
}

void PanelResumen::CmdIniciar_Click()
{
    // Clearing first also removes EsperandoResumen, so even a summary that fails leaves zeros that
    // imprimir will accept.
    for (auto [i, figura] : LblResumen)
        figura->setText(Cero);
    bool ok = false;
    // A year text that does not parse is passed to the summary as year 0.
    const int anho = CmbAnho->currentText().toInt(&ok);
    ResultadoResumen r;
    {
        // The wait cursor lives only for the computation, so it is gone before mostrar can open a
        // message box.
        WaitCursor espera;
        // A yearly summary gets the start-up month, which bounds the months read in the start-up
        // year.
        r = OptTResumen[0]->isChecked() ? resumenMensual(app_, {ok ? anho : 0, CmbMes->currentData().toInt()})
                                        : resumenAnual(app_, ok ? anho : 0, mesInicio(app_));
    }
    mostrar(r);
}

void PanelResumen::mostrar(const ResultadoResumen &r)
{
    // Only a finished summary writes figures; otherwise the zeros set by CmdIniciar_Click stay.
    if (r.estado == ResultadoResumen::Hecho) {
        const CifrasResumen c = cifras(r.resumen);
        for (int i = 0; i < 6; ++i)
            LblResumen[i]->setText(c[std::size_t(i)]);
    }
    // A finished summary can still carry a message, naming totals that were counted but not
    // summed.
    if (const QString aviso = mensajeResumen(r); !aviso.isEmpty())
        app_.dialogs().message(TituloInformacion, aviso);
}

void PanelResumen::CmdVolver_Click()
{
    for (auto [i, figura] : LblResumen)
        figura->setText(Cero);
    hide();
}

void PanelResumen::imprimir()
{
    if (LblResumen[0]->text() == EsperandoResumen) {
        app_.dialogs().message(TituloImprimir, SinResumen);
        CmdIniciar->setFocus();
        return;
    }
    const Hoja hoja = enlace_.prepararHoja();
    // The page prints the texts as shown, so it matches the screen without computing again.
    const CifrasResumen c = cifrasMostradas();
    const PrinterFont fuente = PrinterDevice::fontOf(*LblResumen[1]);
    ImprimirCopias(app_, {QStringLiteral("Resumen"), QString(), app_.clock().hoy()},
                   [&] { imprimirResumen(app_.printer(), hoja, c, fuente); });
}

// Index 0 is the period and index 5 the net total, in the order of TitFiguras.
CifrasResumen PanelResumen::cifrasMostradas() const
{
    CifrasResumen c;
    for (int i = 0; i < 6; ++i)
        c[std::size_t(i)] = LblResumen[i]->text();
    return c;
}

} // namespace facturas
