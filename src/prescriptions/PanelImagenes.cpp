/*
 * Builds the pictures panel and keeps two picture arrays, one per kind, in step with the slot
 * buttons that show them. Construction lays out the controls from the prescription layout table
 * and fills the slots with the built-in pictures; CargarConfiguracion then lays the stored choices
 * and paths over them. Check boxes, slot double clicks and the restore button write their keys to
 * the settings as they happen. The previews are worked out from the boxes, or set by a slot click.
 */
#include "prescriptions/PanelImagenes.h"

#include "core/AppState.h"
#include "core/NoGuardado.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/ImageButtons.h"
#include "platform/ui/Labels.h"
#include "platform/ui/MouseClicks.h"
#include "platform/ui/Pictures.h"
#include "prescriptions/DisenoRecetas.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace recetas {

namespace {

const QColor kFondoPanel(0xee, 0xf2, 0xf7);
const QColor kBorde(0x9a, 0xa8, 0xb8);
const QColor kRestaurar(255, 128, 128);

// A picture slot: the picture stretched to the slot on white, inside a thin border.
class RanuraImagen : public ImageButton {
public:
    using ImageButton::ImageButton;

protected:
    // Paints in three passes: white under the picture, then the button's own painting, then the
    // border on top.
    void paintEvent(QPaintEvent *e) override
    {
        {
            // Scoped so this painter ends before ImageButton::paintEvent begins its own, since a
            // widget takes only one active painter at a time.
            QPainter p(this);
            p.fillRect(rect(), Qt::white);
        }
        ImageButton::paintEvent(e);
        QPainter p(this);
        p.setPen(kBorde);
        // Shrunk by one pixel on the right and bottom so the one-pixel outline stays inside the
        // widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

QLabel *etiqueta(QWidget *parent, const QString &texto, Qt::Alignment alineacion = Qt::AlignLeft | Qt::AlignVCenter)
{
    return newLabel(parent, designFont(), QColor(), texto, alineacion);
}

// Used at load and after a double click; in both cases the slot keeps what it had, as the added
// sentence says.
QString textoNoSeLee(const QStringList &rutas)
{
    return textoImagenesNoLeidas(rutas, QStringLiteral("Se mantiene la imagen anterior."));
}

// Stored pictures whose files are gone, taken out of the settings (`olvidadas`: the
// settings file took the change).
QString textoNoSeEncuentra(const QStringList &rutas, bool olvidadas)
{
    // Paths go one per line. The extra sentence comes when at least one key could not be reset to
    // kNo, since that path is found missing again at the next load.
    QString texto = QStringLiteral("No se encuentra la imagen:\r") + rutas.join(QChar('\r'))
                    + QStringLiteral("\rSe ha quitado de la configuración de las recetas.");
    if (!olvidadas)
        texto += QStringLiteral("\rNo se ha podido guardar este cambio en Nubrovel.ini: se volverá a avisar.");
    return texto;
}

} // namespace

// construir must run first, because ponerImagen needs the slot buttons and the placeholders 17 and
// 18 it makes. Every slot then takes incorporada's picture, so the user's slot starts empty with
// its placeholder shown.
PanelImagenes::PanelImagenes(AppState &app, QWidget *parent) : QWidget(parent), app_(app)
{
    construir();
    for (const Clase clase : {Clase::Marco, Clase::Fondo}) {
        for (int r = 0; r < kRanuras; ++r)
            ponerImagen(clase, r, incorporada(clase, r));
    }
    hide();
}

QImage PanelImagenes::incorporada(Clase clase, int ranura) const
{
    // Slots at or past kRanurasIncorporadas have no built-in file and get a null picture; the path
    // is RutaApp followed by archivoIncorporado's name.
    return ranura < kRanurasIncorporadas ? leerImagen(app_.RutaApp + archivoIncorporado(clase, ranura)) : QImage();
}

PanelImagenes::~PanelImagenes() = default;

void PanelImagenes::construir()
{
    const Layout &d = disenoRecetas();
    setObjectName(QStringLiteral("PicCfg"));
    // Auto-filled with the Window colour set below, so the panel paints its own background over
    // whatever lies beneath it.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kFondoPanel);
    setPalette(pal);
    d.place(this, "PicCfg");

    const auto marco = [&](const char *nombre, const QString &titulo) {
        auto *fra = new QGroupBox(titulo, this);
        fra->setObjectName(QLatin1String(nombre));
        d.place(fra, nombre);
        return fra;
    };
    FraMembrete = marco("FraMembrete", QStringLiteral("Membrete de la receta, fondo para los datos del doctor(a) - "
                                                      "JPG 401x113 pixels:"));
    FraFondo = marco("FraFondo", QStringLiteral("Imagen de fondo en la receta - JPG 401x550 pixels:"));
    FraCfg = marco("FraCfg", QStringLiteral("Configuración seleccionada, haga clic en guardar:"));

    // The four check boxes, two in each frame.
    const QString opciones[] = {QStringLiteral("Imprimir imagen para resaltar el membrete"),
                                QStringLiteral("Imprimir imagen según el género del paciente y la edad"),
                                QStringLiteral("Imprimir imagen de fondo"),
                                QStringLiteral("Imprimir fondo según el género del paciente y la edad")};
    // Boxes 0 and 1 go in the letterhead frame and 2 and 3 in the background frame, matching the
    // Opcion values.
    for (int i = 0; i < 4; ++i) {
        auto *chk = ChkOpciones.add(i, new QCheckBox(opciones[i], i < 2 ? FraMembrete : FraFondo));
        chk->setCursor(Qt::PointingHandCursor);
        d.place(chk, "ChkOpciones", i);
        // toggled follows every change, including setChecked during loading, so the previews match
        // the boxes; storing is left to the mouse-click hook.
        connect(chk, &QCheckBox::toggled, this, [this] { ChkOpciones_Click(); });
        onMouseClick(chk, [this, i] { ChkOpciones_MouseUp(i); });
    }
    ImgAyuda = new ImageButton(0, FraMembrete);
    ImgAyuda->setObjectName(QStringLiteral("ImgAyuda"));
    ImgAyuda->setPicture(windowPixmap(app_.RutaApp, QLatin1String(IconoAyuda)));
    ImgAyuda->setToolTip(QStringLiteral("Ayuda"));
    ImgAyuda->setAccessibleName(QStringLiteral("Ayuda"));
    d.place(ImgAyuda, "ImgAyuda");
    connect(ImgAyuda, &ImageButton::clicked, this, [this] { ImgAyuda_Click(); });

    // The slots and their captions.
    d.place(LblOpciones.add(0, etiqueta(FraMembrete, QStringLiteral("Seleccione la imagen para el membrete, doble "
                                                                    "clic para abrir archivo JPG:"))),
            "LblOpciones", 0);
    d.place(LblOpciones.add(2, etiqueta(FraFondo, QStringLiteral("Seleccione la imagen de fondo, doble clic para "
                                                                 "abrir archivo JPG:"))),
            "LblOpciones", 2);
    const QString debajoMarco[] = {QStringLiteral("Imagen para niñas"), QStringLiteral("Imagen para niños"),
                                   QStringLiteral("Imagen para adultos"), QStringLiteral("Defindo por el usuario")};
    const QString debajoFondo[] = {QStringLiteral("Fondo para niñas"), QStringLiteral("Fondo para niños"),
                                   QStringLiteral("Fondo para adultos"), QStringLiteral("Definido por el usuario")};
    for (const Clase clase : {Clase::Marco, Clase::Fondo}) {
        const bool esMarco = clase == Clase::Marco;
        QGroupBox *fra = esMarco ? FraMembrete : FraFondo;
        ControlArray<ImageButton> &botones = ranuras(clase);
        for (int r = 0; r < kRanuras; ++r) {
            auto *ranura = botones.add(r, new RanuraImagen(r, fra));
            ranura->setToolTip(esMarco ? debajoMarco[r] : debajoFondo[r]);
            d.place(ranura, esMarco ? "ImgMembrete" : "ImgFondo", r);
            connect(ranura, &ImageButton::clicked, this, [this, clase](int i) { Ranura_Click(clase, i); });
            connect(ranura, &ImageButton::doubleClicked, this, [this, clase](int i) { Ranura_DblClick(clase, i); });
            // Captions under the slots take LblOpciones 4 to 7 for the letterhead and 8 to 11 for
            // the background; background slot 2 gets 10.
            const int indice = (esMarco ? 4 : 8) + r;
            d.place(LblOpciones.add(indice, etiqueta(fra, esMarco ? debajoMarco[r] : debajoFondo[r])), "LblOpciones",
                    indice);
        }
        // "Seleccione imagen" inside the user's slot while it is empty.
        QLabel *vacia = LblOpciones.add(
            esMarco ? 17 : 18, etiqueta(botones[kUsuario], QStringLiteral("Seleccione\nimagen"), Qt::AlignCenter));
        // A child of the user's slot, given that slot's rectangle once, after placement, so it
        // covers the slot's face; ponerImagen shows it only while the slot is null.
        vacia->setGeometry(botones[kUsuario]->rect());
        // Lets clicks and double clicks through to the slot underneath, so an empty slot still
        // opens the file dialog.
        vacia->setAttribute(Qt::WA_TransparentForMouseEvents);
        setForeColor(vacia, QColor(0x6b, 0x7a, 0x8c));
    }

    // The chosen configuration: the page drawing with the two previews.
    Shape1 = new QFrame(FraCfg);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    QPalette hoja = Shape1->palette();
    hoja.setColor(QPalette::Window, Qt::white);
    // A plain box frame draws its line in WindowText, so the page outline takes the slot border's
    // colour.
    hoja.setColor(QPalette::WindowText, kBorde);
    Shape1->setPalette(hoja);
    d.place(Shape1, "Shape1");
    for (int i = 0; i < 2; ++i) {
        auto *muestra = ImgMuestra.add(i, new QLabel(Shape1));
        // Scaled so each preview is stretched to the size the table gives it; ImgMuestra 0
        // previews the letterhead frame and 1 the background.
        muestra->setScaledContents(true);
        d.place(muestra, "ImgMuestra", i);
    }
    const QString pagina[] = {QStringLiteral("Datos del membrete"), QStringLiteral("Datos de la receta"),
                              QStringLiteral("Pie de la receta")};
    // Made after the previews, so these captions lie on top of them; mouse events pass through to
    // the page.
    for (int i = 0; i < 3; ++i) {
        QLabel *l = LblPagina.add(
            i, newLabel(Shape1, designFont(false, 7), QColor(0x3f, 0x5a, 0x77), pagina[i], Qt::AlignCenter));
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        d.place(l, "LblPagina", i);
    }
    const QString flechas[] = {QStringLiteral("Imprimir marco membrete ->"), QStringLiteral("Imprimir fondo ->")};
    for (int i = 0; i < 2; ++i)
        d.place(LblFlecha.add(i, etiqueta(FraCfg, flechas[i], Qt::AlignRight | Qt::AlignVCenter)), "LblFlecha", i);

    CmdCfgOk = botonIcono(FraCfg, "CmdCfgOk", windowPixmap(app_.RutaApp, QLatin1String(IconoAceptar)),
                          QStringLiteral("Guardar - Save"));
    connect(CmdCfgOk, &QPushButton::clicked, this, [this] { CmdCfgOk_Click(); });

    CmdRestaurar = botonIcono(FraCfg, "CmdRestaurar", windowPixmap(app_.RutaApp, QLatin1String(IconoRestaurar)),
                              QStringLiteral("Restaurar valores predeterminados"));
    QPalette rojo = CmdRestaurar->palette();
    rojo.setColor(QPalette::Button, kRestaurar);
    CmdRestaurar->setPalette(rojo);
    connect(CmdRestaurar, &QPushButton::clicked, this, [this] { CmdRestaurar_Click(); });
    d.place(LblOpciones.add(1, etiqueta(FraCfg, QStringLiteral("Restaurar configuración inicial"))), "LblOpciones", 1);
}

ControlArray<ImageButton> &PanelImagenes::ranuras(Clase clase)
{
    return clase == Clase::Marco ? ImgMembrete : ImgFondo;
}

std::array<QImage, kRanuras> &PanelImagenes::imagenes(Clase clase)
{
    return clase == Clase::Marco ? marcos_ : fondos_;
}

bool PanelImagenes::opcion(Opcion o) const
{
    return ChkOpciones[o]->isChecked();
}

QImage PanelImagenes::imagen(Clase clase, int ranura) const
{
    const auto &todas = clase == Clase::Marco ? marcos_ : fondos_;
    // A slot outside 0 to kRanuras-1 gives a null picture instead of a read outside the array, and
    // mostrarMuestra turns that into an empty preview.
    return ranura >= 0 && ranura < kRanuras ? todas[ranura] : QImage();
}

void PanelImagenes::ponerImagen(Clase clase, int ranura, const QImage &imagen)
{
    // Keeps the picture array and the slot button in step; ranura must be 0 to kRanuras-1, as
    // nothing here checks it.
    imagenes(clase)[ranura] = imagen;
    ImageButton *boton = ranuras(clase)[ranura];
    boton->setPicture(QPixmap::fromImage(imagen));
    // Placeholder 17 or 18 shows only while the user's slot holds no picture.
    if (ranura == kUsuario)
        LblOpciones[clase == Clase::Marco ? 17 : 18]->setVisible(imagen.isNull());
}

void PanelImagenes::mostrarMuestra(Clase clase, const QImage &imagen)
{
    QLabel *muestra = ImgMuestra[clase == Clase::Marco ? 0 : 1];
    if (imagen.isNull())
        muestra->clear();
    else
        muestra->setPixmap(QPixmap::fromImage(imagen));
}

// --- Loading ------------------------------------------------------------------------------

void PanelImagenes::CargarConfiguracion()
{
    QStringList ilegibles;
    QStringList perdidas;
    // Stays true only while every reset of a missing picture's key was written.
    bool olvidadas = true;
    const auto leer = [this](const QString &clave) { return app_.LeerIni(kSeccionRecetas, clave, kNo); };
    for (const Clase clase : {Clase::Marco, Clase::Fondo}) {
        const int imprimir = clase == Clase::Marco ? kImprimirMarco : kImprimirFondo;
        ChkOpciones[imprimir]->setChecked(esSi(leer(claveImprimir(clase))));
        ChkOpciones[imprimir + 1]->setChecked(esSi(leer(claveAutomatica(clase))));
        for (int r = 0; r < kRanuras; ++r) {
            const QString ruta = leer(claveRanura(clase, r));
            if (ruta == kNo)
                continue;
            if (!QFileInfo::exists(ruta)) {
                // A picture whose file is gone is said once: the slot goes back to its
                // built-in picture and the key to "No".
                perdidas << ruta;
                ponerImagen(clase, r, incorporada(clase, r));
                // The write comes before && so that it runs for every missing file, even after an
                // earlier write failed.
                olvidadas = app_.EscribirIni(kSeccionRecetas, claveRanura(clase, r), kNo) && olvidadas;
                continue;
            }
            const QImage imagen = leerImagen(ruta);
            // A file that exists but reads as no picture leaves the slot and its key untouched, so
            // it is reported again at each load.
            if (imagen.isNull())
                ilegibles << ruta;
            else
                ponerImagen(clase, r, imagen);
        }
    }
    // Run again here, because the toggled signals from setChecked above fired before the slots
    // were loaded.
    ActualizarMuestras();
    QStringList avisos;
    if (!perdidas.isEmpty())
        avisos << textoNoSeEncuentra(perdidas, olvidadas);
    if (!ilegibles.isEmpty())
        avisos << textoNoSeLee(ilegibles);
    if (!avisos.isEmpty())
        app_.dialogs().message(kTituloImagenNoLeida, avisos.join(QStringLiteral("\r\r")));
}

void PanelImagenes::ActualizarMuestras()
{
    for (const Clase clase : {Clase::Marco, Clase::Fondo}) {
        const int imprimir = clase == Clase::Marco ? kImprimirMarco : kImprimirFondo;
        // ranuraMuestra picks the preview's slot from the kind's print box and automatic box.
        const int ranura = ranuraMuestra(ChkOpciones[imprimir]->isChecked(), ChkOpciones[imprimir + 1]->isChecked());
        mostrarMuestra(clase, imagen(clase, ranura));
    }
}

// --- The check boxes ------------------------------------------------------------------------

void PanelImagenes::ChkOpciones_Click()
{
    ActualizarMuestras();
}

// A box clicked with the mouse is stored at once (or said not to be, and used for this
// run); printing the frame with neither a picture of the user's nor the automatic
// choice is warned about (and stored all the same).
void PanelImagenes::ChkOpciones_MouseUp(int Index)
{
    // Indexes 0 and 1 belong to the frame and 2 and 3 to the background; even indexes store the
    // print key and odd ones the automatic key, so Index 3 writes claveAutomatica(Fondo).
    const Clase clase = Index < 2 ? Clase::Marco : Clase::Fondo;
    const QString clave = Index % 2 == 0 ? claveImprimir(clase) : claveAutomatica(clase);
    // The value follows the box's state at the click: "Si" when ticked, kNo when not.
    escribirIniAvisando(app_, kSeccionRecetas, clave, ChkOpciones[Index]->isChecked() ? QStringLiteral("Si") : kNo);
    // Only the frame's print box warns, and only when it is ticked while the user's frame slot is
    // empty and the automatic box is off.
    if (Index == kImprimirMarco && opcion(kImprimirMarco) && marcos_[kUsuario].isNull() && !opcion(kMarcoAutomatico)) {
        app_.dialogs().message(QStringLiteral("Aviso importante"),
                               QStringLiteral("Ha activado esta opción, sin embargo no existe ninguna imagen\r"
                                              "definida por el usuario para resaltar el membrete de la receta.\r"
                                              "\r"
                                              "Si no selecciona «imprimir según el género...» o define una imagen\r"
                                              "el programa no resaltará el membrete con los datos del doctor(a)."));
    }
}

// --- The slots -------------------------------------------------------------------------------------

void PanelImagenes::Ranura_Click(Clase clase, int Index)
{
    // Previews the clicked slot whatever the boxes say; the next box change brings back the boxes'
    // choice.
    mostrarMuestra(clase, imagen(clase, Index));
}

// A JPG file for the slot: a file that cannot be read as a picture changes nothing and
// is said.
void PanelImagenes::Ranura_DblClick(Clase clase, int Index)
{
    const bool esMarco = clase == Clase::Marco;
    const std::optional<QString> ruta = app_.dialogs().openFile(
        {esMarco ? QStringLiteral("Abrir imagen para resaltar el membrete...")
                 : QStringLiteral("Abrir imagen para el fondo..."),
         QStringLiteral("Archivos de imágenes JPG|*.jpg"), app_.RutaApp});
    // No path, or an empty one, means the dialog closed without a file, and nothing changes.
    if (!ruta || ruta->isEmpty())
        return;
    // The file is read before anything is stored, so a file that is no picture leaves the slot,
    // the key and the preview as they were.
    const QImage nueva = leerImagen(*ruta);
    if (nueva.isNull()) {
        app_.dialogs().message(kTituloImagenNoLeida, textoNoSeLee({*ruta}));
        return;
    }
    ponerImagen(clase, Index, nueva);
    // The path is stored, not the picture; CargarConfiguracion reads the file again from it.
    escribirIniAvisando(app_, kSeccionRecetas, claveRanura(clase, Index), *ruta);
    mostrarMuestra(clase, nueva);
}

// --- Help, restore, accept ------------------------------------------------------------------------

void PanelImagenes::ImgAyuda_Click()
{
    app_.dialogs().message(QStringLiteral("Ayuda para la configuración de las recetas"),
                           QStringLiteral("Con esta opción activada, Nubrovel imprimirá la imagen para el fondo\r"
                                          "del membrete según la edad y el género del paciente. Para los menores\r"
                                          "de 17 años se utilizarán las imagenes para niños y para los mayores\r"
                                          "la seleccionada para los adultos.\r"
                                          "\r"
                                          "Si el usuario desea la misma imagen para todas las recetas no debe\r"
                                          "seleccione esta opción, desmárquela y seleccione una imagen definida\r"
                                          "por el usuario.\r"
                                          "\r"
                                          "Esto se aplica también a la imagen del fondo de la receta."));
}

// The built-in pictures back in slots 0 to 2 (a slot whose file is missing or unreadable
// keeps its picture), both previews emptied, and their keys "No". The user's slot, its
// key and the check boxes stay.
void PanelImagenes::CmdRestaurar_Click()
{
    for (const Clase clase : {Clase::Marco, Clase::Fondo}) {
        for (int r = 0; r < kRanurasIncorporadas; ++r) {
            // Read directly rather than through incorporada, so a failed read keeps the slot's
            // current picture instead of emptying it.
            const QImage incorporada = leerImagen(app_.RutaApp + archivoIncorporado(clase, r));
            if (!incorporada.isNull())
                ponerImagen(clase, r, incorporada);
        }
    }
    mostrarMuestra(Clase::Marco, QImage());
    mostrarMuestra(Clase::Fondo, QImage());
    QList<ValorIni> valores;
    // The keys of the built-in slots of both kinds become kNo in one call, even for a slot whose
    // built-in file could not be read.
    for (int r = 0; r < kRanurasIncorporadas; ++r) {
        valores.append({kSeccionRecetas, claveRanura(Clase::Marco, r), kNo});
        valores.append({kSeccionRecetas, claveRanura(Clase::Fondo, r), kNo});
    }
    NoGuardado fallos;
    // A failed write is noted against the settings file, and avisar gets the dialogs to report
    // what was noted.
    fallos.anotar(app_.EscribirIni(valores), NoGuardado::Ini);
    fallos.avisar(app_.dialogs());
}

void PanelImagenes::CmdCfgOk_Click()
{
    // Hidden before the signal, so receivers already see the panel closed.
    hide();
    // True when either print box is ticked, whatever the slots hold.
    emit aceptado(opcion(kImprimirMarco) || opcion(kImprimirFondo));
}

} // namespace recetas
