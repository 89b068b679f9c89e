/*
 * Builds the controls of the three summary forms and reads a form back as its block. Each form's
 * captions and boxes go into their control arrays under an index, and the layout places each
 * control by its name and index. The perinatal form also has two pairs of pregnancy options, a
 * yes/no answer about the birth and a fourth box. Each frame gets an accept and a cancel button.
 * `construir` must run first, because `cajas`, `vaciar` and `bloque` index arrays that it fills.
 */
#include "patients/window/EditoresResumen.h"

#include "patients/record/LayoutFichas.h"
#include "patients/window/ControlesFicha.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TitledFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using fichas::LayoutEditores;

namespace {

// A caption of an editor, added to its array and placed.
void etiquetaEditor(ControlArray<QLabel> &Lbl, QWidget *marco, const char *nombre, int indice, const QString &texto)
{
    LayoutEditores().place(Lbl.add(indice, newLabel(marco, designFont(), kRojoOscuro, texto)), nombre, indice);
}

// A box of an editor, added to its array and placed.
void cajaEditor(ControlArray<QLineEdit> &Txt, QWidget *marco, const char *nombre, int indice, const QString &titulo)
{
    auto *box = Txt.add(indice, new QLineEdit(marco));
    box->setAccessibleName(titulo);
    box->setFont(designFont(true));
    setEditColor(box, true);
    LayoutEditores().place(box, nombre, indice);
}

QRadioButton *opcion(QWidget *marco, const char *lugar, int indice, const QString &texto)
{
    auto *o = new QRadioButton(texto, marco);
    o->setFont(designFont());
    LayoutEditores().place(o, lugar, indice);
    return o;
}

QGroupBox *marcoOpciones(QWidget *marco, const char *nombre, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, marco);
    g->setObjectName(QLatin1String(nombre));
    g->setFont(designFont());
    setInnerGroupLook(g);
    LayoutEditores().place(g, nombre);
    return g;
}

// The caption-and-box pairs of a form, captions from the block's own list.
void pares(QWidget *marco, const QStringList &etiquetas, const char *lbl, const char *txt, ControlArray<QLabel> &Lbl,
           ControlArray<QLineEdit> &Txt)
{
    for (int i = 0; i < etiquetas.size(); ++i) {
        etiquetaEditor(Lbl, marco, lbl, i, etiquetas[i]);
        // The box's accessible name is its caption without the last character, so a caption ending
        // in a colon gives a name without it.
        QString titulo = etiquetas[i];
        titulo.chop(1);
        cajaEditor(Txt, marco, txt, i, titulo);
    }
}

QStringList textos(const ControlArray<QLineEdit> &cajas)
{
    QStringList t;
    for (auto [i, caja] : cajas)
        t << caja->text();
    return t;
}

} // namespace

void EditoresResumen::construir(const ControlArray<QGroupBox> &FraEditar, const QString &rutaApp)
{
    // Perinatal.
    QGroupBox *perinatal = FraEditar[0];
    const QStringList &e = resumen::etiquetasPerinatal();
    // Only captions 0..2 are paired here; captions 3 and 4 are placed inside FraLloro below, with
    // box 3 among them.
    pares(perinatal, e.mid(0, 3), "LblPerinatal", "TxtPerinatal", LblPerinatal, TxtPerinatal);

    FraEmbarazo = marcoOpciones(perinatal, "FraEmbarazo", resumen::etiquetaEmbarazo());
    const QStringList &o = resumen::opcionesEmbarazo();
    // One button group per pair: options 0-1 exclude each other and so do 2-3. Without the groups,
    // all four radios in one frame would exclude each other.
    for (int par = 0; par < 2; ++par) {
        auto *grupo = new QButtonGroup(FraEmbarazo);
        for (int i = 2 * par; i < 2 * par + 2; ++i)
            grupo->addButton(OptEmbarazo.add(i, opcion(FraEmbarazo, "OptEmbarazo", i, o[i])));
    }

    FraLloro = marcoOpciones(perinatal, "FraLloro", QStringLiteral("Datos sobre la respuesta al nacer: "));
    etiquetaEditor(LblPerinatal, FraLloro, "LblPerinatal", 4, e[4]);
    // OptSi and OptNo are the only radios in FraLloro, so Qt's sibling exclusivity keeps one of
    // the two checked.
    OptSi = opcion(FraLloro, "OptSi", Layout::kNoIndex, QStringLiteral("Si"));
    OptSi->setObjectName(QStringLiteral("OptSi"));
    OptNo = opcion(FraLloro, "OptNo", Layout::kNoIndex, QStringLiteral("No"));
    OptNo->setObjectName(QStringLiteral("OptNo"));
    etiquetaEditor(LblPerinatal, FraLloro, "LblPerinatal", 3, e[3]);
    // Box 3's accessible name is given here, since it does not come through `pares`.
    cajaEditor(TxtPerinatal, FraLloro, "TxtPerinatal", 3, QStringLiteral("Complicado con"));

    // Psychomotor development and personal history.
    pares(FraEditar[1], resumen::etiquetasDesarrollo(), "LblDPsico", "TxtDPsico", LblDPsico, TxtDPsico);
    pares(FraEditar[2], resumen::etiquetasPersonal(), "LblPersonal", "TxtPersonal", LblPersonal, TxtPersonal);

    // Accept and cancel, at the bottom right of each frame.
    const QPixmap aceptar = windowPixmap(rutaApp, QStringLiteral("Pacientes/guardar.png"));
    const QPixmap cancelar = windowPixmap(rutaApp, QStringLiteral("Pacientes/cancelar.png"));
    // For each frame i, index i is the array index, the button's first argument and the frame.
    // This gives CmdEditar(i) and CmdNoEditar(i) for every form.
    for (int i = 0; i < 3; ++i) {
        const struct {
            ControlArray<ImageButton> &array;
            const char *nombre;
            const QPixmap &imagen;
            const char *accesible;
        } botones[] = {{CmdEditar, "CmdEditar", aceptar, "Aceptar"},
                       {CmdNoEditar, "CmdNoEditar", cancelar, "Cancelar"}};
        for (const auto &b : botones) {
            auto *boton = b.array.add(i, new ImageButton(i, FraEditar[i]));
            boton->setAccessibleName(QString::fromLatin1(b.accesible));
            boton->setPicture(b.imagen);
            LayoutEditores().place(boton, b.nombre, i);
        }
    }
}

const ControlArray<QLineEdit> &EditoresResumen::cajas(int i) const
{
    // Any index other than 0 or 1 gives the personal boxes.
    return i == 0 ? TxtPerinatal : i == 1 ? TxtDPsico : TxtPersonal;
}

void EditoresResumen::vaciar(int i)
{
    for (auto [j, caja] : cajas(i))
        caja->clear();
    // Checking options 0 and 2 unchecks their partners through the button groups, and checking
    // OptSi unchecks OptNo.
    if (i == 0) {
        OptEmbarazo[0]->setChecked(true);
        OptEmbarazo[2]->setChecked(true);
        OptSi->setChecked(true);
    }
}

QString EditoresResumen::bloque(int i) const
{
    // For forms 1 and 2 the texts follow the arrays' iteration order. They are passed beside the
    // same caption list the boxes were built from.
    if (i == 1)
        return resumen::bloqueLineas(resumen::etiquetasDesarrollo(), textos(TxtDPsico));
    if (i == 2)
        return resumen::bloqueLineas(resumen::etiquetasPersonal(), textos(TxtPersonal));
    // Any index other than 1 or 2 builds the perinatal block. Each pair is read from its first
    // option, so "Pretérmino" checked gives aTermino false.
    resumen::DatosPerinatal d;
    d.gesta = TxtPerinatal[0]->text();
    d.peso = TxtPerinatal[1]->text();
    d.talla = TxtPerinatal[2]->text();
    d.complicacion = TxtPerinatal[3]->text();
    d.aTermino = OptEmbarazo[0]->isChecked();
    d.controlado = OptEmbarazo[2]->isChecked();
    d.lloro = OptSi->isChecked();
    return resumen::bloquePerinatal(d);
}
