/*
 * Creates the patient window's sheets on PicMain, then every control on them, keeping each pointer
 * in ControlesFicha. ConstruirFicha makes all sheets first, because the construir helpers parent
 * their controls to the struct's sheet pointers. construirCampos walks the field map and adds a
 * caption plus a text box or combo for each TxtDatos and CmbDatos field, placed by that field's
 * sheet layout. The other helpers add the photo, gender and age controls, the date icons and the
 * growth, family, history and behaviour controls. The date icons, edit buttons and frames, bulbs,
 * gender pictures and photo delete button start hidden.
 */
#include "patients/window/ConstruirFicha.h"

#include "patients/record/CamposPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Labels.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TitledFrame.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ficha;
using namespace fichas;

namespace {

// Fonts and colours of the design: captions dark red; one-line values bold black, long
// texts and the contact's mail and address regular black; the doctor and the specialty
// regular dark blue.
struct Estilo {
    bool negrita;
    QColor color;
};

// The order of tests matters: Doctor is checked first, so the doctor box is dark blue whatever its
// form. Then long texts and indices 11 to 16 are regular black, and any other box is bold black,
// e.g. a one-line box 4.
Estilo estiloTxtDatos(int i, Forma forma)
{
    if (i == caja::Doctor)
        return {false, kAzulOscuro};
    if (forma == Forma::Largo || (i >= 11 && i <= 16))
        return {false, Qt::black};
    return {true, Qt::black};
}

Estilo estiloCmbDatos(int j)
{
    return j == caja::Especialidad ? Estilo{false, kAzulOscuro} : Estilo{true, Qt::black};
}

// PicVacunas has no widget of its own, so its fields go on PicResumen. The return after the switch
// gives PicPaciente for a value outside the enum, so a sheet is always returned.
QWidget *hojaDe(const ControlesFicha &c, Hoja hoja)
{
    switch (hoja) {
    case Hoja::PicPaciente: return c.PicPaciente;
    case Hoja::PicCrecimiento: return c.PicCrecimiento;
    case Hoja::PicFamilia: return c.PicFamilia;
    case Hoja::PicResumen:
    case Hoja::PicVacunas: return c.PicResumen;
    case Hoja::PicHematologia: return c.PicHematologia;
    case Hoja::PicQuimica: return c.PicQuimica;
    case Hoja::PicOrientacion: return c.PicOrientacion;
    }
    return c.PicPaciente;
}

QLabel *caption(QWidget *hoja, const QString &texto)
{
    // Every caption uses the regular design font in dark red.
    return newLabel(hoja, designFont(), kRojoOscuro, texto);
}

QWidget *cajaTexto(QWidget *hoja, int i, Forma forma, const QString &titulo)
{
    QWidget *box;
    // Long fields get a wrapping plain-text editor with the vertical bar always shown and no
    // horizontal bar. Tab moves the focus instead of inserting a tab, so tabbing through a sheet
    // behaves as it does in the line edits.
    if (forma == Forma::Largo) {
        auto *plain = new QPlainTextEdit(hoja);
        plain->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        plain->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        plain->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        plain->setTabChangesFocus(true);
        box = plain;
    } else {
        box = new QLineEdit(hoja);
    }
    const Estilo e = estiloTxtDatos(i, forma);
    box->setFont(designFont(e.negrita));
    setForeColor(box, e.color);
    // The accessible name is the caption without its trailing colon, as prepared in
    // construirCampos.
    box->setAccessibleName(titulo);
    return box;
}

QComboBox *combo(QWidget *hoja, int j, const QString &titulo)
{
    auto *box = new QComboBox(hoja);
    // A closed list cannot be typed into. An open list can, but typed text is neither added as an
    // item nor completed from the items.
    const bool lista = esListaCerrada(j);
    box->setEditable(!lista);
    if (!lista) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
    }
    // The specialty list gets its names with the specialty menu.
    box->addItems(j == caja::Especialidad ? QStringList() : itemsCmbDatos(j));
    // An editable combo starts with nothing chosen, so its edit is empty. A closed list keeps Qt's
    // default of its first item, or none for the still-empty specialty list.
    if (!lista)
        box->setCurrentIndex(-1);
    const Estilo e = estiloCmbDatos(j);
    box->setFont(designFont(e.negrita));
    setForeColor(box, e.color);
    box->setAccessibleName(titulo);
    return box;
}

ImageButton *imagen(QWidget *hoja, const Layout &layout, const char *nombre, int indice, const QString &tooltip,
                    const QPixmap &picture)
{
    // A lone button takes index 0 in its constructor, but its layout entry is still looked up with
    // kNoIndex.
    auto *b = new ImageButton(indice == Layout::kNoIndex ? 0 : indice, hoja);
    if (indice == Layout::kNoIndex)
        b->setObjectName(QLatin1String(nombre)); // an array's member is named by its array
    layout.place(b, nombre, indice);
    b->setToolTip(tooltip);
    // The tooltip doubles as the accessible name. Callers passing an empty tooltip (photo, gender,
    // vaccines, more data, bulbs) set a name afterwards.
    b->setAccessibleName(tooltip);
    b->setPicture(picture);
    return b;
}

QWidget *hoja(QWidget *PicMain, const char *nombre)
{
    auto *h = new QWidget(PicMain);
    h->setObjectName(QLatin1String(nombre));
    LayoutPrincipal().place(h, nombre);
    h->hide();
    return h;
}

void construirCampos(ControlesFicha &c)
{
    // Only text boxes and combos are built here; any other control kind in the field map is
    // skipped.
    for (const CampoPaciente &campo : camposPaciente()) {
        if (campo.control != Control::TxtDatos && campo.control != Control::CmbDatos)
            continue;
        QWidget *h = hojaDe(c, campo.hoja);
        const Layout &layout = LayoutHoja(campo.hoja);
        const QString titulo = campo.titulo();
        // Only one trailing colon is removed, e.g. "Peso:" becomes "Peso". The caption itself
        // keeps the colon.
        QString sinDosPuntos = titulo;
        if (sinDosPuntos.endsWith(QChar(':')))
            sinDosPuntos.chop(1);
        if (campo.control == Control::TxtDatos) {
            // add returns the stored control, so one expression stores and places it. The caption
            // and its box share the field's index in their arrays.
            layout.place(c.LblDatos.add(campo.indice, caption(h, titulo)), "LblDatos", campo.indice);
            QWidget *box = c.TxtDatos.add(campo.indice, cajaTexto(h, campo.indice, campo.forma, sinDosPuntos));
            layout.place(box, "TxtDatos", campo.indice);
        } else {
            layout.place(c.LblCmbDatos.add(campo.indice, caption(h, titulo)), "LblCmbDatos", campo.indice);
            QComboBox *box = c.CmbDatos.add(campo.indice, combo(h, campo.indice, sinDosPuntos));
            layout.place(box, "CmbDatos", campo.indice);
        }
    }
    // Runs after every field exists, giving each text box and combo the view look with
    // setEditColor false.
    for (auto [i, box] : c.TxtDatos)
        setEditColor(box, false);
    for (auto [j, box] : c.CmbDatos)
        setEditColor(box, false);
}

void construirPaciente(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutPaciente();
    QWidget *h = c.PicPaciente;
    // ImgCamara uses the "ImgFoto" layout entry, so it sits where the frame sits; it is then
    // renamed and hidden. It only keeps the camera placeholder picture.
    c.ImgCamara = imagen(h, l, "ImgFoto", Layout::kNoIndex, QString(), windowPixmap(rutaApp, "Pacientes/camara.png"));
    c.ImgCamara->setObjectName(QStringLiteral("ImgCamara"));
    c.ImgCamara->hide();
    // The frame starts out showing the placeholder picture copied from ImgCamara.
    c.ImgFoto = imagen(h, l, "ImgFoto", Layout::kNoIndex, QString(), c.ImgCamara->picture());
    c.ImgFoto->setAccessibleName(QStringLiteral("Fotografía"));
    c.ImgFoto->setKeepAspectRatio(true); // a photo is shown whole, as it is printed

    c.CmdEliminarFoto = new QPushButton(QStringLiteral("X"), h);
    c.CmdEliminarFoto->setObjectName(QStringLiteral("CmdEliminarFoto"));
    l.place(c.CmdEliminarFoto, "CmdEliminarFoto");
    c.CmdEliminarFoto->setToolTip(QStringLiteral("Quitar fotografia - Delete Photo"));
    c.CmdEliminarFoto->setAccessibleName(c.CmdEliminarFoto->toolTip());
    c.CmdEliminarFoto->setFont(designFont(true));
    c.CmdEliminarFoto->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(255, 192, 192); border: 1px solid rgb(160, 90, 90); padding: 0; }"));
    c.CmdEliminarFoto->setCursor(Qt::PointingHandCursor);
    c.CmdEliminarFoto->hide();

    // Index 0 is the woman picture and 1 the man picture; both start hidden.
    c.ImgGenero.add(0, imagen(h, l, "ImgGenero", 0, QString(), windowPixmap(rutaApp, "Pacientes/mujer.png")))
        ->setAccessibleName(QStringLiteral("Mujer"));
    c.ImgGenero.add(1, imagen(h, l, "ImgGenero", 1, QString(), windowPixmap(rutaApp, "Pacientes/hombre.png")))
        ->setAccessibleName(QStringLiteral("Hombre"));
    for (auto [i, g] : c.ImgGenero)
        g->hide();

    c.LblTitEdad = caption(h, QStringLiteral("Edad:"));
    c.LblTitEdad->setObjectName(QStringLiteral("LblTitEdad"));
    l.place(c.LblTitEdad, "LblTitEdad");
    // The age value is bold black and starts showing "?".
    c.LblEdad = newLabel(h, designFont(true), Qt::black, QStringLiteral("?"));
    c.LblEdad->setObjectName(QStringLiteral("LblEdad"));
    l.place(c.LblEdad, "LblEdad");

    c.ImgCrecimiento = imagen(h, l, "ImgCrecimiento", Layout::kNoIndex, QStringLiteral("Abrir datos de crecimiento"),
                              windowPixmap(rutaApp, "Pacientes/crecimiento.png"));
}

void construirFechas(ControlesFicha &c, const QString &rutaApp)
{
    const QPixmap calendario = windowPixmap(rutaApp, "Pacientes/fecha.png");
    // Each entry gives a date icon's index, its sheet and that sheet's layout. The four icons
    // share one calendar pixmap.
    const struct {
        int indice;
        QWidget *hoja;
        const Layout &layout;
    } fechas[] = {{0, c.PicPaciente, LayoutPaciente()},
                  {1, c.PicPaciente, LayoutPaciente()},
                  {2, c.PicResumen, LayoutResumen()},
                  {3, c.PicHematologia, LayoutHematologia()}};
    for (const auto &f : fechas) {
        // Each icon is hidden right after it is created.
        c.ImgFecha
            .add(f.indice,
                 imagen(f.hoja, f.layout, "ImgFecha", f.indice, QStringLiteral("Seleccionar fecha..."), calendario))
            ->hide();
    }
}

void construirCrecimiento(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutCrecimiento();
    // Unlike the other sheets, this panel has a white back colour and its own background picture.
    // Only back button 0 is added here.
    c.PicCrecimiento->setPicture(windowPicture(rutaApp, "Pacientes/fondo_crecimiento.png"));
    c.ImgVolver.add(0, imagen(c.PicCrecimiento, l, "ImgVolver", 0, QStringLiteral("Volver - Back"),
                              windowPixmap(rutaApp, "Pacientes/volver.png")));
}

void construirFamilia(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutFamilia();
    QWidget *h = c.PicFamilia;
    // The target-height range label is regular dark blue.
    c.LblLimite = newLabel(h, designFont(), kAzulOscuro);
    c.LblLimite->setObjectName(QStringLiteral("LblLimite"));
    l.place(c.LblLimite, "LblLimite");

    const QPixmap lapiz = windowPixmap(rutaApp, "Pacientes/editar.png");
    // Index 0 titles the perinatal frame, 1 the psychomotor frame and 2 the personal frame. The
    // literals are read with fromUtf8 so the accented letters survive.
    static const char *const titulos[] = {
        "Datos a añadir en el cuadro Perinatal: ",
        "Datos a añadir en el cuadro Desarrollo psicomotor: ",
        "Datos a añadir en el cuadro Personal (antecedentes, enfermedades): ",
    };
    // For each index, the edit button and its frame share the index and the pencil picture, and
    // both start hidden.
    for (int i = 0; i < 3; ++i) {
        c.ImgEditar.add(i, imagen(h, l, "ImgEditar", i, QStringLiteral("Editar datos... - Edit"), lapiz))->hide();
        auto *marco = new TitledFrame(QString::fromUtf8(titulos[i]), h);
        marco->setIcon(lapiz);
        c.FraEditar.add(i, marco);
        l.place(marco, "FraEditar", i);
        marco->hide();
    }
}

void construirBombillas(ControlesFicha &c, const QString &rutaApp)
{
    const QPixmap bombilla = windowPixmap(rutaApp, "Pacientes/idea.png");
    // Bulb 0 goes on the growth panel and bulb 1 on the family sheet, each placed by its own
    // sheet's layout. Their names are set through the array afterwards.
    c.ImgInfo.add(0, imagen(c.PicCrecimiento, LayoutCrecimiento(), "ImgInfo", 0, QString(), bombilla))->hide();
    c.ImgInfo.add(1, imagen(c.PicFamilia, LayoutFamilia(), "ImgInfo", 1, QString(), bombilla))->hide();
    c.ImgInfo[0]->setAccessibleName(QStringLiteral("Cálculo del IMC"));
    c.ImgInfo[1]->setAccessibleName(QStringLiteral("Cálculo del Potencial Genético"));
}

void construirResumen(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutResumen();
    QWidget *h = c.PicResumen;
    // Both pickers' tooltips become their accessible names. The vaccines button has no tooltip, so
    // it is named explicitly.
    c.ImgPatologia = imagen(h, l, "ImgPatologia", Layout::kNoIndex, QStringLiteral("Seleccionar patología..."),
                            windowPixmap(rutaApp, "Pacientes/patologia.png"));
    c.ImgMedicinas = imagen(h, l, "ImgMedicinas", Layout::kNoIndex, QStringLiteral("Seleccionar medicación..."),
                            windowPixmap(rutaApp, "Pacientes/medicinas.png"));
    c.ImgVacunas = imagen(h, l, "ImgVacunas", Layout::kNoIndex, QString(),
                          windowPixmap(rutaApp, "Pacientes/vacunas.png"));
    c.ImgVacunas->setAccessibleName(QStringLiteral("Vacunas"));
}

void construirOrientacion(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutOrientacion();
    QWidget *h = c.PicOrientacion;
    c.ImgMasDatos = imagen(h, l, "ImgMasDatos", Layout::kNoIndex, QString(),
                           windowPixmap(rutaApp, "Pacientes/masdatos.png"));
    c.ImgMasDatos->setAccessibleName(QStringLiteral("Más datos..."));
    // The label repeats the button's text in bold dark blue beside it.
    c.LblMasDatos = newLabel(h, designFont(true), kAzulOscuro, QStringLiteral("Más datos..."));
    c.LblMasDatos->setObjectName(QStringLiteral("LblMasDatos"));
    l.place(c.LblMasDatos, "LblMasDatos");
}

} // namespace

void ConstruirFicha(ControlesFicha &c, QWidget *PicMain, const QString &rutaApp)
{
    c.PicPaciente = hoja(PicMain, "PicPaciente");
    c.PicFamilia = hoja(PicMain, "PicFamilia");
    c.PicResumen = hoja(PicMain, "PicResumen");
    c.PicOrientacion = hoja(PicMain, "PicOrientacion");
    c.PicHematologia = hoja(PicMain, "PicHematologia");
    c.PicQuimica = hoja(PicMain, "PicQuimica");
    // The growth sheet is a PicturePanel rather than a plain widget, so it is built by hand but
    // placed and hidden like the others.
    c.PicCrecimiento = new PicturePanel(PicMain);
    c.PicCrecimiento->setObjectName(QStringLiteral("PicCrecimiento"));
    c.PicCrecimiento->setBackColor(Qt::white);
    LayoutPrincipal().place(c.PicCrecimiento, "PicCrecimiento");
    c.PicCrecimiento->hide();

    // Must follow the sheet creation above. hojaDe hands out the struct's sheet pointers, and a
    // still-null sheet would leave its fields without a parent.
    construirCampos(c);
    construirPaciente(c, rutaApp);
    construirFechas(c, rutaApp);
    construirCrecimiento(c, rutaApp);
    construirFamilia(c, rutaApp);
    construirBombillas(c, rutaApp);
    construirResumen(c, rutaApp);
    construirOrientacion(c, rutaApp);
}
