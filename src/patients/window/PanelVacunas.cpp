/*
 * Builds the vaccination panel on the clinical history sheet: a title label per row, a box for
 * each dose date, a free-text box and a back button, all placed by LayoutVacunas. The title of row
 * r sits at index kDosisPorFila·r of LblVacunas, and the dose boxes of that row follow it in
 * TxtVacunas. cartilla and mostrar move a CartillaVacunas out of the boxes and into them, and
 * titulos and ponerTitulos do the same for the row titles. The panel starts cleared by limpiar and
 * hidden.
 */
#include "patients/window/PanelVacunas.h"

#include "patients/record/LayoutFichas.h"
#include "patients/window/ControlesFicha.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace ficha;

PanelVacunas::PanelVacunas(QWidget *PicResumen, const QString &rutaApp) : PicturePanel(PicResumen)
{
    setObjectName(QStringLiteral("PicVacunas"));
    fichas::LayoutResumen().place(this, "PicVacunas");
    setBackColor(Qt::white);
    setPicture(windowPicture(rutaApp, "Pacientes/fondo_vacunas.png"));
    const Layout &l = fichas::LayoutVacunas();

    const TitulosVacunas &porDefecto = titulosPorDefecto();
    for (int fila = 0; fila < kFilasVacunas; ++fila) {
        // A row's title takes the index of its first dose box; with four doses per row, row 3 gets
        // index 12.
        const int i = kDosisPorFila * fila;
        auto *titulo = LblVacunas.add(i, newLabel(this, designFont(true), Qt::black, porDefecto[fila]));
        titulo->setCursor(Qt::PointingHandCursor);
        l.place(titulo, "LblVacunas", i);
    }
    // The "OTRAS:" label shares index kCajaOtras with the free-text box it labels.
    auto *otras = LblVacunas.add(kCajaOtras, newLabel(this, designFont(), kRojoOscuro, QStringLiteral("OTRAS:")));
    l.place(otras, "LblVacunas", kCajaOtras);

    for (int b = 0; b < kCajasDosis; ++b) {
        auto *box = new QLineEdit(this);
        box->setFont(designFont(true));
        box->setAlignment(Qt::AlignCenter);
        // The name is built from the row's default title and the dose number; box 6 is row 1, dose
        // 3.
        box->setAccessibleName(
            QStringLiteral("%1, dosis %2").arg(porDefecto[b / kDosisPorFila]).arg(b % kDosisPorFila + 1));
        TxtVacunas.add(b, box);
    }
    auto *texto = new QPlainTextEdit(this);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texto->setTabChangesFocus(true);
    texto->setFont(designFont());
    texto->setAccessibleName(QStringLiteral("OTRAS"));
    TxtVacunas.add(kCajaOtras, texto);
    // Colours and places every box, the free text included, by its array index.
    for (auto [i, box] : TxtVacunas) {
        setForeColor(box, Qt::black);
        l.place(box, "TxtVacunas", i);
    }

    ImgVolver = new ImageButton(2, this); // named by the window's array ImgVolver
    l.place(ImgVolver, "ImgVolver", 2);
    ImgVolver->setToolTip(QStringLiteral("Volver - Back"));
    ImgVolver->setAccessibleName(ImgVolver->toolTip());
    ImgVolver->setPicture(windowPixmap(rutaApp, QStringLiteral("Pacientes/volver.png")));

    // limpiar sets the row colours, so boxes have their look before a card is shown.
    limpiar();
    hide();
}

CartillaVacunas PanelVacunas::cartilla() const
{
    CartillaVacunas c;
    // Reads the row titles first, then each dose box in order, then the free text.
    c.titulos = titulos();
    for (int b = 0; b < kCajasDosis; ++b)
        c.dosis[b] = boxText(TxtVacunas[b]);
    c.otras = boxText(TxtVacunas[kCajaOtras]);
    return c;
}

void PanelVacunas::mostrar(const CartillaVacunas &c)
{
    // Titles go in first, then each dose box, then the free text, the same order cartilla reads
    // them.
    ponerTitulos(c.titulos);
    for (int b = 0; b < kCajasDosis; ++b)
        setBoxText(TxtVacunas[b], c.dosis[b]);
    setBoxText(TxtVacunas[kCajaOtras], c.otras);
}

TitulosVacunas PanelVacunas::titulos() const
{
    TitulosVacunas t;
    for (int fila = 0; fila < kFilasVacunas; ++fila)
        t[fila] = LblVacunas[kDosisPorFila * fila]->text();
    return t;
}

void PanelVacunas::ponerTitulos(const TitulosVacunas &t)
{
    for (int fila = 0; fila < kFilasVacunas; ++fila)
        setBoxText(LblVacunas[kDosisPorFila * fila], t[fila]);
}

void PanelVacunas::limpiar()
{
    // b / kDosisPorFila is the row, so odd rows turn light grey and even rows take the view
    // colour; box 5 is in row 1 and is grey.
    for (int b = 0; b < kCajasDosis; ++b)
        setBoxColor(TxtVacunas[b], (b / kDosisPorFila) % 2 ? kGrisClaro : kViewColor);
    setBoxColor(TxtVacunas[kCajaOtras], kViewColor);
    // Empties every box, the free text included; the title labels are not touched.
    for (auto [i, box] : TxtVacunas)
        setBoxText(box, QString());
}
