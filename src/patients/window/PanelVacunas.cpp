#include "patients/window/PanelVacunas.h"

#include "patients/record/LayoutFichas.h"
#include "patients/window/ConstruirFicha.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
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
    setPicture(loadPicture(carpetaImagenesPacientes(rutaApp) + "fondo_vacunas.png"));
    const Layout &l = fichas::LayoutVacunas();

    const TitulosVacunas &porDefecto = titulosPorDefecto();
    for (int fila = 0; fila < kFilasVacunas; ++fila) {
        const int i = kDosisPorFila * fila;
        auto *titulo = LblVacunas.add(i, new QLabel(porDefecto[fila], this));
        titulo->setObjectName(nombreControl("LblVacunas", i));
        titulo->setTextFormat(Qt::PlainText);
        titulo->setFont(fuenteFicha(true));
        titulo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        titulo->setCursor(Qt::PointingHandCursor);
        ponerColorTexto(titulo, Qt::black);
        l.place(titulo, "LblVacunas", i);
    }
    auto *otras = LblVacunas.add(kCajaOtras, new QLabel(QStringLiteral("OTRAS:"), this));
    otras->setObjectName(nombreControl("LblVacunas", kCajaOtras));
    otras->setFont(fuenteFicha());
    ponerColorTexto(otras, kRojoOscuro);
    l.place(otras, "LblVacunas", kCajaOtras);

    for (int b = 0; b < kCajasDosis; ++b) {
        auto *box = new QLineEdit(this);
        box->setFont(fuenteFicha(true));
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(
            QStringLiteral("%1, dosis %2").arg(porDefecto[b / kDosisPorFila]).arg(b % kDosisPorFila + 1));
        TxtVacunas.add(b, box);
    }
    auto *texto = new QPlainTextEdit(this);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    texto->setTabChangesFocus(true);
    texto->setFont(fuenteFicha());
    texto->setAccessibleName(QStringLiteral("OTRAS"));
    TxtVacunas.add(kCajaOtras, texto);
    for (auto [i, box] : TxtVacunas) {
        box->setObjectName(nombreControl("TxtVacunas", i));
        ponerColorTexto(box, Qt::black);
        l.place(box, "TxtVacunas", i);
    }

    ImgVolver = new ImageButton(2, this);
    ImgVolver->setObjectName(nombreControl("ImgVolver", 2));
    l.place(ImgVolver, "ImgVolver", 2);
    ImgVolver->setToolTip(QStringLiteral("Volver - Back"));
    ImgVolver->setAccessibleName(ImgVolver->toolTip());
    ImgVolver->setPicture(imagenPacientes(rutaApp, QStringLiteral("volver.png")));

    limpiar();
    hide();
}

CartillaVacunas PanelVacunas::cartilla() const
{
    CartillaVacunas c;
    c.titulos = titulos();
    for (int b = 0; b < kCajasDosis; ++b)
        c.dosis[b] = boxText(TxtVacunas[b]);
    c.otras = boxText(TxtVacunas[kCajaOtras]);
    return c;
}

void PanelVacunas::mostrar(const CartillaVacunas &c)
{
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
    for (int b = 0; b < kCajasDosis; ++b)
        setBoxColor(TxtVacunas[b], (b / kDosisPorFila) % 2 ? kGrisClaro : kViewColor);
    setBoxColor(TxtVacunas[kCajaOtras], kViewColor);
    for (auto [i, box] : TxtVacunas)
        setBoxText(box, QString());
}
