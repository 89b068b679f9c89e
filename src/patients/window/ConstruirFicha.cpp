#include "patients/window/ConstruirFicha.h"

#include "patients/record/CamposPaciente.h"
#include "patients/record/LayoutFichas.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/PicturePanel.h"
#include "platform/ui/Pictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace ficha;
using namespace fichas;

QFont fuenteFicha(bool negrita, double puntos)
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    return f;
}

void ponerColorTexto(QWidget *control, const QColor &color)
{
    QPalette pal = control->palette();
    pal.setColor(QPalette::Text, color);
    pal.setColor(QPalette::WindowText, color);
    pal.setColor(QPalette::ButtonText, color);
    control->setPalette(pal);
}

QString carpetaImagenesPacientes(const QString &rutaApp)
{
    return rutaApp + QStringLiteral("Imagenes/Pacientes/");
}

QPixmap imagenPacientes(const QString &rutaApp, const QString &nombre)
{
    return QPixmap::fromImage(loadPicture(carpetaImagenesPacientes(rutaApp) + nombre));
}

QString nombreControl(const char *nombre, int indice)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(nombre)).arg(indice);
}

namespace {

// Fonts and colours of the design: captions dark red; one-line values bold black, long
// texts and the contact's mail and address regular black; the doctor and the specialty
// regular dark blue.
struct Estilo {
    bool negrita;
    QColor color;
};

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

QLabel *etiqueta(QWidget *hoja, const QString &texto, const QFont &fuente, const QColor &color)
{
    auto *l = new QLabel(texto, hoja);
    l->setTextFormat(Qt::PlainText);
    l->setFont(fuente);
    ponerColorTexto(l, color);
    return l;
}

QLabel *caption(QWidget *hoja, const Layout &layout, const char *nombre, int indice, const QString &texto)
{
    QLabel *l = etiqueta(hoja, texto, fuenteFicha(), kRojoOscuro);
    l->setObjectName(nombreControl(nombre, indice));
    layout.place(l, nombre, indice);
    return l;
}

QWidget *cajaTexto(QWidget *hoja, int i, Forma forma, const QString &titulo)
{
    QWidget *box;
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
    box->setFont(fuenteFicha(e.negrita));
    ponerColorTexto(box, e.color);
    box->setAccessibleName(titulo);
    return box;
}

QComboBox *combo(QWidget *hoja, int j, const QString &titulo)
{
    auto *box = new QComboBox(hoja);
    const bool lista = esListaCerrada(j);
    box->setEditable(!lista);
    if (!lista) {
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setCompleter(nullptr);
    }
    // The specialty list gets its names with the specialty menu.
    box->addItems(j == caja::Especialidad ? QStringList() : itemsCmbDatos(j));
    if (!lista)
        box->setCurrentIndex(-1);
    const Estilo e = estiloCmbDatos(j);
    box->setFont(fuenteFicha(e.negrita));
    ponerColorTexto(box, e.color);
    box->setAccessibleName(titulo);
    return box;
}

ImageButton *imagen(QWidget *hoja, const Layout &layout, const char *nombre, int indice, const QString &tooltip,
                    const QPixmap &picture)
{
    auto *b = new ImageButton(indice == Layout::kNoIndex ? 0 : indice, hoja);
    b->setObjectName(indice == Layout::kNoIndex ? QLatin1String(nombre) : nombreControl(nombre, indice));
    layout.place(b, nombre, indice);
    b->setToolTip(tooltip);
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
    for (const CampoPaciente &campo : camposPaciente()) {
        if (campo.control != Control::TxtDatos && campo.control != Control::CmbDatos)
            continue;
        QWidget *h = hojaDe(c, campo.hoja);
        const Layout &layout = LayoutHoja(campo.hoja);
        const QString titulo = campo.titulo();
        QString sinDosPuntos = titulo;
        if (sinDosPuntos.endsWith(QChar(':')))
            sinDosPuntos.chop(1);
        if (campo.control == Control::TxtDatos) {
            c.LblDatos.add(campo.indice, caption(h, layout, "LblDatos", campo.indice, titulo));
            QWidget *box = c.TxtDatos.add(campo.indice, cajaTexto(h, campo.indice, campo.forma, sinDosPuntos));
            box->setObjectName(nombreControl("TxtDatos", campo.indice));
            layout.place(box, "TxtDatos", campo.indice);
        } else {
            c.LblCmbDatos.add(campo.indice, caption(h, layout, "LblCmbDatos", campo.indice, titulo));
            QComboBox *box = c.CmbDatos.add(campo.indice, combo(h, campo.indice, sinDosPuntos));
            box->setObjectName(nombreControl("CmbDatos", campo.indice));
            layout.place(box, "CmbDatos", campo.indice);
        }
    }
    for (auto [i, box] : c.TxtDatos)
        setEditColor(box, false);
    for (auto [j, box] : c.CmbDatos)
        setEditColor(box, false);
}

void construirPaciente(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutPaciente();
    QWidget *h = c.PicPaciente;
    c.ImgCamara = imagen(h, l, "ImgFoto", Layout::kNoIndex, QString(), imagenPacientes(rutaApp, "camara.png"));
    c.ImgCamara->setObjectName(QStringLiteral("ImgCamara"));
    c.ImgCamara->hide();
    c.ImgFoto = imagen(h, l, "ImgFoto", Layout::kNoIndex, QString(), c.ImgCamara->picture());
    c.ImgFoto->setAccessibleName(QStringLiteral("Fotografía"));

    c.CmdEliminarFoto = new QPushButton(QStringLiteral("X"), h);
    c.CmdEliminarFoto->setObjectName(QStringLiteral("CmdEliminarFoto"));
    l.place(c.CmdEliminarFoto, "CmdEliminarFoto");
    c.CmdEliminarFoto->setToolTip(QStringLiteral("Quitar fotografia - Delete Photo"));
    c.CmdEliminarFoto->setAccessibleName(c.CmdEliminarFoto->toolTip());
    c.CmdEliminarFoto->setFont(fuenteFicha(true));
    c.CmdEliminarFoto->setStyleSheet(QStringLiteral(
        "QPushButton { background-color: rgb(255, 192, 192); border: 1px solid rgb(160, 90, 90); padding: 0; }"));
    c.CmdEliminarFoto->setCursor(Qt::PointingHandCursor);
    c.CmdEliminarFoto->hide();

    c.ImgGenero.add(0, imagen(h, l, "ImgGenero", 0, QString(), imagenPacientes(rutaApp, "mujer.png")))
        ->setAccessibleName(QStringLiteral("Mujer"));
    c.ImgGenero.add(1, imagen(h, l, "ImgGenero", 1, QString(), imagenPacientes(rutaApp, "hombre.png")))
        ->setAccessibleName(QStringLiteral("Hombre"));
    for (auto [i, g] : c.ImgGenero)
        g->hide();

    c.LblTitEdad = etiqueta(h, QStringLiteral("Edad:"), fuenteFicha(), kRojoOscuro);
    c.LblTitEdad->setObjectName(QStringLiteral("LblTitEdad"));
    l.place(c.LblTitEdad, "LblTitEdad");
    c.LblEdad = etiqueta(h, QStringLiteral("?"), fuenteFicha(true), Qt::black);
    c.LblEdad->setObjectName(QStringLiteral("LblEdad"));
    l.place(c.LblEdad, "LblEdad");

    c.ImgCrecimiento = imagen(h, l, "ImgCrecimiento", Layout::kNoIndex, QStringLiteral("Abrir datos de crecimiento"),
                              imagenPacientes(rutaApp, "crecimiento.png"));
}

void construirFechas(ControlesFicha &c, const QString &rutaApp)
{
    const QPixmap calendario = imagenPacientes(rutaApp, "fecha.png");
    const struct {
        int indice;
        QWidget *hoja;
        const Layout &layout;
    } fechas[] = {{0, c.PicPaciente, LayoutPaciente()},
                  {1, c.PicPaciente, LayoutPaciente()},
                  {2, c.PicResumen, LayoutResumen()},
                  {3, c.PicHematologia, LayoutHematologia()}};
    for (const auto &f : fechas) {
        c.ImgFecha
            .add(f.indice,
                 imagen(f.hoja, f.layout, "ImgFecha", f.indice, QStringLiteral("Seleccionar fecha..."), calendario))
            ->hide();
    }
}

void construirCrecimiento(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutCrecimiento();
    c.PicCrecimiento->setPicture(loadPicture(carpetaImagenesPacientes(rutaApp) + "fondo_crecimiento.png"));
    c.ImgVolver.add(0, imagen(c.PicCrecimiento, l, "ImgVolver", 0, QStringLiteral("Volver - Back"),
                              imagenPacientes(rutaApp, "volver.png")));
}

void construirFamilia(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutFamilia();
    QWidget *h = c.PicFamilia;
    c.LblLimite = etiqueta(h, QString(), fuenteFicha(), kAzulOscuro);
    c.LblLimite->setObjectName(QStringLiteral("LblLimite"));
    l.place(c.LblLimite, "LblLimite");

    const QPixmap lapiz = imagenPacientes(rutaApp, "editar.png");
    static const char *const titulos[] = {
        "Datos a añadir en el cuadro Perinatal: ",
        "Datos a añadir en el cuadro Desarrollo psicomotor: ",
        "Datos a añadir en el cuadro Personal (antecedentes, enfermedades): ",
    };
    for (int i = 0; i < 3; ++i) {
        c.ImgEditar.add(i, imagen(h, l, "ImgEditar", i, QStringLiteral("Editar datos... - Edit"), lapiz))->hide();
        auto *marco = c.FraEditar.add(i, new QGroupBox(QString::fromUtf8(titulos[i]), h));
        marco->setObjectName(nombreControl("FraEditar", i));
        marco->setFont(fuenteFicha());
        marco->setAutoFillBackground(true);
        l.place(marco, "FraEditar", i);
        marco->hide();
    }
}

void construirBombillas(ControlesFicha &c, const QString &rutaApp)
{
    const QPixmap bombilla = imagenPacientes(rutaApp, "idea.png");
    c.ImgInfo.add(0, imagen(c.PicCrecimiento, LayoutCrecimiento(), "ImgInfo", 0, QString(), bombilla))->hide();
    c.ImgInfo.add(1, imagen(c.PicFamilia, LayoutFamilia(), "ImgInfo", 1, QString(), bombilla))->hide();
    c.ImgInfo[0]->setAccessibleName(QStringLiteral("Cálculo del IMC"));
    c.ImgInfo[1]->setAccessibleName(QStringLiteral("Cálculo del Potencial Genético"));
}

void construirResumen(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutResumen();
    QWidget *h = c.PicResumen;
    c.ImgPatologia = imagen(h, l, "ImgPatologia", Layout::kNoIndex, QStringLiteral("Seleccionar patología..."),
                            imagenPacientes(rutaApp, "patologia.png"));
    c.ImgMedicinas = imagen(h, l, "ImgMedicinas", Layout::kNoIndex, QStringLiteral("Seleccionar medicación..."),
                            imagenPacientes(rutaApp, "medicinas.png"));
    c.ImgVacunas = imagen(h, l, "ImgVacunas", Layout::kNoIndex, QString(), imagenPacientes(rutaApp, "vacunas.png"));
    c.ImgVacunas->setAccessibleName(QStringLiteral("Vacunas"));
}

void construirOrientacion(ControlesFicha &c, const QString &rutaApp)
{
    const Layout &l = LayoutOrientacion();
    QWidget *h = c.PicOrientacion;
    c.ImgMasDatos = imagen(h, l, "ImgMasDatos", Layout::kNoIndex, QString(), imagenPacientes(rutaApp, "masdatos.png"));
    c.ImgMasDatos->setAccessibleName(QStringLiteral("Más datos..."));
    c.LblMasDatos = etiqueta(h, QStringLiteral("Más datos..."), fuenteFicha(true), kAzulOscuro);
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
    c.PicCrecimiento = new PicturePanel(PicMain);
    c.PicCrecimiento->setObjectName(QStringLiteral("PicCrecimiento"));
    c.PicCrecimiento->setBackColor(Qt::white);
    LayoutPrincipal().place(c.PicCrecimiento, "PicCrecimiento");
    c.PicCrecimiento->hide();

    construirCampos(c);
    construirPaciente(c, rutaApp);
    construirFechas(c, rutaApp);
    construirCrecimiento(c, rutaApp);
    construirFamilia(c, rutaApp);
    construirBombillas(c, rutaApp);
    construirResumen(c, rutaApp);
    construirOrientacion(c, rutaApp);
}
