#include "patients/window/EditoresResumen.h"

#include "patients/record/LayoutFichas.h"
#include "patients/window/ConstruirFicha.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/ImageButtons.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using fichas::LayoutEditores;

namespace {

QLabel *etiquetaEditor(QWidget *marco, const char *nombre, int indice, const QString &texto)
{
    auto *l = new QLabel(texto, marco);
    l->setObjectName(nombreControl(nombre, indice));
    l->setTextFormat(Qt::PlainText);
    l->setFont(fuenteFicha());
    ponerColorTexto(l, kRojoOscuro);
    LayoutEditores().place(l, nombre, indice);
    return l;
}

QLineEdit *cajaEditor(QWidget *marco, const char *nombre, int indice, const QString &titulo)
{
    auto *box = new QLineEdit(marco);
    box->setObjectName(nombreControl(nombre, indice));
    box->setAccessibleName(titulo);
    box->setFont(fuenteFicha(true));
    setEditColor(box, true);
    LayoutEditores().place(box, nombre, indice);
    return box;
}

QRadioButton *opcion(QWidget *marco, const QString &objeto, const char *lugar, int indice, const QString &texto)
{
    auto *o = new QRadioButton(texto, marco);
    o->setObjectName(objeto);
    o->setFont(fuenteFicha());
    LayoutEditores().place(o, lugar, indice);
    return o;
}

QGroupBox *marcoOpciones(QWidget *marco, const char *nombre, const QString &titulo)
{
    auto *g = new QGroupBox(titulo, marco);
    g->setObjectName(QLatin1String(nombre));
    g->setFont(fuenteFicha());
    LayoutEditores().place(g, nombre);
    return g;
}

// The caption-and-box pairs of a form, captions from the block's own list.
void pares(QWidget *marco, const QStringList &etiquetas, const char *lbl, const char *txt, ControlArray<QLabel> &Lbl,
           ControlArray<QLineEdit> &Txt)
{
    for (int i = 0; i < etiquetas.size(); ++i) {
        Lbl.add(i, etiquetaEditor(marco, lbl, i, etiquetas[i]));
        QString titulo = etiquetas[i];
        titulo.chop(1);
        Txt.add(i, cajaEditor(marco, txt, i, titulo));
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
    pares(perinatal, e.mid(0, 3), "LblPerinatal", "TxtPerinatal", LblPerinatal, TxtPerinatal);

    FraEmbarazo = marcoOpciones(perinatal, "FraEmbarazo", resumen::etiquetaEmbarazo());
    const QStringList &o = resumen::opcionesEmbarazo();
    for (int par = 0; par < 2; ++par) {
        auto *grupo = new QButtonGroup(FraEmbarazo);
        for (int i = 2 * par; i < 2 * par + 2; ++i) {
            auto *opt = OptEmbarazo.add(i,
                                        opcion(FraEmbarazo, nombreControl("OptEmbarazo", i), "OptEmbarazo", i, o[i]));
            grupo->addButton(opt);
        }
    }

    FraLloro = marcoOpciones(perinatal, "FraLloro", QStringLiteral("Datos sobre la respuesta al nacer: "));
    LblPerinatal.add(4, etiquetaEditor(FraLloro, "LblPerinatal", 4, e[4]));
    OptSi = opcion(FraLloro, QStringLiteral("OptSi"), "OptSi", Layout::kNoIndex, QStringLiteral("Si"));
    OptNo = opcion(FraLloro, QStringLiteral("OptNo"), "OptNo", Layout::kNoIndex, QStringLiteral("No"));
    LblPerinatal.add(3, etiquetaEditor(FraLloro, "LblPerinatal", 3, e[3]));
    TxtPerinatal.add(3, cajaEditor(FraLloro, "TxtPerinatal", 3, QStringLiteral("Complicado con")));

    // Psychomotor development and personal history.
    pares(FraEditar[1], resumen::etiquetasDesarrollo(), "LblDPsico", "TxtDPsico", LblDPsico, TxtDPsico);
    pares(FraEditar[2], resumen::etiquetasPersonal(), "LblPersonal", "TxtPersonal", LblPersonal, TxtPersonal);

    // Accept and cancel, at the bottom right of each frame.
    const QPixmap aceptar = imagenPacientes(rutaApp, QStringLiteral("guardar.png"));
    const QPixmap cancelar = imagenPacientes(rutaApp, QStringLiteral("cancelar.png"));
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
            boton->setObjectName(nombreControl(b.nombre, i));
            boton->setAccessibleName(QString::fromLatin1(b.accesible));
            boton->setPicture(b.imagen);
            LayoutEditores().place(boton, b.nombre, i);
        }
    }
}

const ControlArray<QLineEdit> &EditoresResumen::cajas(int i) const
{
    return i == 0 ? TxtPerinatal : i == 1 ? TxtDPsico : TxtPersonal;
}

void EditoresResumen::vaciar(int i)
{
    for (auto [j, caja] : cajas(i))
        caja->clear();
    if (i == 0) {
        OptEmbarazo[0]->setChecked(true);
        OptEmbarazo[2]->setChecked(true);
        OptSi->setChecked(true);
    }
}

QString EditoresResumen::bloque(int i) const
{
    if (i == 1)
        return resumen::bloqueLineas(resumen::etiquetasDesarrollo(), textos(TxtDPsico));
    if (i == 2)
        return resumen::bloqueLineas(resumen::etiquetasPersonal(), textos(TxtPersonal));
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
