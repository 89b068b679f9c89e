/*
 * Builds the invoice settings panel and moves its values between the controls, the settings file
 * and the concept files. The constructor builds the controls and puts the built-in pictures in
 * use; CargarConfiguracion, run by abrir, then loads the switches, the stored pictures, the
 * currency and the five concepts. The switches and a chosen picture are written at once. The text
 * and price boxes write every edit into Conceptos_[ConceptoActual], so that index must change
 * before the boxes are filled. CmdCfgOk_Click writes the concepts and the currency; the printing
 * side reads the pictures through membreteImpreso, fondoImpreso and imagenesNoLeidas.
 */
#include "invoices/PanelCfg.h"

#include "core/AppState.h"
#include "core/NoGuardado.h"
#include "invoices/BotonesFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/ImporteFactura.h"
#include "invoices/TextosFacturas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/TypedKeys.h"

namespace facturas {

namespace {

// "No" is both the off value of a switch and the default that marks a picture path as not stored.
const QString Seccion = QStringLiteral("Facturas");
const QString No = QStringLiteral("No");
const QString Si = QStringLiteral("Si");
const QColor Tinta(0x2c, 0x3e, 0x50);

// The group box takes its geometry from the layout entry with the same name as the one it is
// given.
QGroupBox *marco(QWidget *parent, const char *nombre, const QString &titulo)
{
    auto *f = new QGroupBox(titulo, parent);
    f->setObjectName(QLatin1String(nombre));
    disenoFacturas().place(f, nombre);
    return f;
}

// The picture is scaled to the label's size; the double-click that opens a file is handled in
// construir.
QLabel *imagen(QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setScaledContents(true);
    l->setFrameShape(QFrame::Box);
    l->setCursor(Qt::PointingHandCursor);
    l->setToolTip(QStringLiteral("Doble clic para abrir archivo JPG"));
    return l;
}

} // namespace

PanelCfg::PanelCfg(AppState &app, const QImage &fondo, QWidget *parent) : PicturePanel(parent), app_(app)
{
    setObjectName(QStringLiteral("PicCfg"));
    setPicture(fondo);
    disenoFacturas().place(this, "PicCfg");
    // The controls come first, because ponerImagen writes into ImgMembrete[0] and ImgFondo[0].
    construir();
    // The built-in pictures and the default currency are in use until CargarConfiguracion reads
    // the stored ones.
    membrete_ = predefinida(true);
    fondo_ = predefinida(false);
    ponerImagen(true, membrete_);
    ponerImagen(false, fondo_);
    moneda_ = MonedaPorDefecto;
    hide();
}

PanelCfg::~PanelCfg()
{
    // The editor's boxes outlive the concepts they write into while QWidget deletes them.
    disconnect(TxtTexto, nullptr, this, nullptr);
    disconnect(TxtPrecio, nullptr, this, nullptr);
}

void PanelCfg::construir()
{
    const Layout &d = disenoFacturas();
    FraMembrete = marco(
        this, "FraMembrete",
        QStringLiteral("Membrete de la factura, fondo para los datos del doctor(a) - JPG 401x113 pixels:"));
    FraFondo = marco(this, "FraFondo", QStringLiteral("Imagen de fondo para la factura - JPG 401x550 pixels:"));
    FraTxt = marco(this, "FraTxt", QStringLiteral("Texto y precio predefinidos para el concepto de la factura:"));

    ChkOpciones.add(0, new QCheckBox(QStringLiteral("Imprimir imagen para resaltar el membrete"), FraMembrete));
    ChkOpciones.add(1, new QCheckBox(QStringLiteral("Imprimir imagen de fondo"), FraFondo));
    for (auto [i, chk] : ChkOpciones)
        d.place(chk, "ChkOpciones", i);
    ChkOpciones.on(&QCheckBox::clicked, [this](int index, bool) { ChkOpciones_MouseUp(index); });

    d.place(ImgMembrete.add(0, imagen(FraMembrete)), "ImgMembrete", 0);
    d.place(ImgFondo.add(0, imagen(FraFondo)), "ImgFondo", 0);
    // A double-click is consumed (true); every other event goes on to the label (false).
    ImgMembrete.onEvent(this, [this](int, QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        ElegirImagen(true);
        return true;
    });
    ImgFondo.onEvent(this, [this](int, QEvent *e) {
        if (e->type() != QEvent::MouseButtonDblClick)
            return false;
        ElegirImagen(false);
        return true;
    });

    const QString dobleClic = QStringLiteral("Doble clic para abrir archivo JPG:");
    const QString seleccione = QStringLiteral("Seleccione\nimagen");
    const std::pair<QWidget *, QString> textos[] = {{FraMembrete, dobleClic},
                                                    {FraFondo, dobleClic},
                                                    {FraMembrete, seleccione},
                                                    {FraFondo, seleccione},
                                                    {FraTxt, QStringLiteral("Símbolo de la moneda:")},
                                                    {FraTxt, QStringLiteral("Precio para el concepto:")}};
    // Labels 2 and 3, the "Seleccione imagen" prompts, take the larger 9.75 font; the other four
    // take 8.25.
    for (int i = 0; i < 6; ++i) {
        const bool grande = i == 2 || i == 3;
        QLabel *l = LblOpciones.add(
            i, newLabel(textos[i].first, designFont(grande, grande ? 9.75 : 8.25), Tinta, textos[i].second));
        d.place(l, "LblOpciones", i);
    }

    // Buttons are indexed from 0 but show 1 to 5; checking button 0 matches ConceptoActual
    // starting at 0.
    for (int i = 0; i < NumConceptos; ++i)
        d.place(OptConcepto.add(i, botonConcepto(FraTxt, i + 1)), "OptConcepto", i);
    OptConcepto[0]->setChecked(true);
    OptConcepto.on(&QToolButton::clicked, [this](int index, bool) { OptConcepto_Click(index); });

    TxtTexto = new QPlainTextEdit(FraTxt);
    TxtTexto->setObjectName(controlName("TxtDatos", 3));
    TxtTexto->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TxtTexto->setTabChangesFocus(true);
    d.place(TxtTexto, "TxtDatos", 3);
    TxtPrecio = new QLineEdit(FraTxt);
    TxtPrecio->setObjectName(controlName("TxtDatos", 4));
    d.place(TxtPrecio, "TxtDatos", 4);
    TxtMoneda = new QLineEdit(FraTxt);
    TxtMoneda->setObjectName(controlName("TxtDatos", 5));
    d.place(TxtMoneda, "TxtDatos", 5);

    // The editor writes each change into the concept shown. A "|" would end the text
    // early in its file: it is neither typed nor kept from a paste.
    filterTypedKeys(TxtTexto, [](QChar c) { return c == QChar('|') ? std::nullopt : std::optional(c); });
    connect(TxtTexto, &QPlainTextEdit::textChanged, this, [this] {
        const QString texto = TxtTexto->toPlainText();
        if (texto.contains(QChar('|'))) {
            QTextCursor cursor = TxtTexto->textCursor();
            // The cursor moves back by the "|" characters before it. For example, in "ab|c|d" with
            // the cursor at 5 (before d), two come before it, so it lands at 3, still before d, in
            // "abcd".
            const int lugar = cursor.position() - int(texto.left(cursor.position()).count(QChar('|')));
            TxtTexto->setPlainText(quitarSeparador(texto)); // comes back here without the "|"
            cursor = TxtTexto->textCursor();
            cursor.setPosition(lugar);
            TxtTexto->setTextCursor(cursor);
            return;
        }
        // Every edit reaches the concept ConceptoActual names, including the one made when
        // OptConcepto_Click fills the box.
        Conceptos_[ConceptoActual].TextoConcepto = fromBoxText(texto);
    });
    filterTypedKeys(TxtPrecio, [this](QChar c) { return teclaImporte(c, textOutsideSelection(TxtPrecio)); });
    connect(TxtPrecio, &QLineEdit::textChanged, this,
            [this](const QString &precio) { Conceptos_[ConceptoActual].PrecioConcepto = precio; });

    CmdCfgOk = botonImagen(this, "CmdCfgOk", windowPixmap(app_.RutaApp, BotonAceptar), QString());
    connect(CmdCfgOk, &QPushButton::clicked, this, &PanelCfg::CmdCfgOk_Click);
}

void PanelCfg::CargarConfiguracion()
{
    // Any stored value other than "No" turns the switch on; a missing key reads as "No", which is
    // off.
    ChkOpciones[0]->setChecked(app_.LeerIni(Seccion, QStringLiteral("Marco"), No) != No);
    // The picture is loaded whatever the switch says, so turning it on later prints the stored
    // one.
    cargarImagen(true);
    ChkOpciones[1]->setChecked(app_.LeerIni(Seccion, QStringLiteral("Fondo"), No) != No);
    cargarImagen(false);
    moneda_ = app_.LeerIni(Seccion, QStringLiteral("Moneda"), MonedaPorDefecto);
    TxtMoneda->setText(moneda_);
    // The signal is sent even when the currency has not changed.
    emit monedaCambiada(moneda_);
    QStringList ilegibles;
    for (int i = 0; i < NumConceptos; ++i) {
        const std::optional<ConceptoPredef> leido = leerConcepto(app_.RutaApp, i);
        // A failed read is marked in Ilegible_, so CmdCfgOk_Click will not write over that file;
        // the default concept stands in for it.
        Ilegible_[i] = !leido;
        Conceptos_[i] = leido.value_or(conceptoPorDefecto());
        if (!leido)
            ilegibles << nombreConcepto(i);
    }
    // All the concepts that could not be read are reported together in one notice.
    avisarNoLeidos(app_.dialogs(), ilegibles);
}

void PanelCfg::abrir()
{
    show();
    raise();
    OptConcepto_Click(0);
    OptConcepto[0]->setChecked(true);
    CargarConfiguracion();
}

void PanelCfg::OptConcepto_Click(int Index)
{
    // The concept first: filling the boxes writes them back into the concept shown.
    ConceptoActual = Index;
    setBoxText(TxtTexto, Conceptos_[Index].TextoConcepto);
    TxtPrecio->setText(Conceptos_[Index].PrecioConcepto);
}

void PanelCfg::CmdCfgOk_Click()
{
    NoGuardado fallos;
    for (int i = 0; i < NumConceptos; ++i) {
        if (!Ilegible_[i]) // a file that could not be read is never written over
            fallos.anotar(escribirConcepto(app_.RutaApp, i, Conceptos_[i]), nombreConcepto(i));
    }
    // The currency is trimmed before it is stored, and the signal carries that trimmed form.
    moneda_ = TxtMoneda->text().trimmed();
    fallos.anotar(app_.EscribirIni(Seccion, QStringLiteral("Moneda"), moneda_), NoGuardado::Ini);
    emit monedaCambiada(moneda_);
    // The panel hides only when cerrarSinGuardar returns true; otherwise it stays open with
    // everything as typed.
    if (fallos.cerrarSinGuardar(app_.dialogs()))
        hide();
}

// A switch is used at once; when it cannot be stored, that is said.
void PanelCfg::ChkOpciones_MouseUp(int Index)
{
    // Index 0 is stored as Marco and index 1 as Fondo, each as "Si" or "No".
    const QString clave = Index == 0 ? QStringLiteral("Marco") : QStringLiteral("Fondo");
    escribirIniAvisando(app_, Seccion, clave, ChkOpciones[Index]->isChecked() ? Si : No);
}

void PanelCfg::ElegirImagen(bool membrete)
{
    const QString titulo = membrete ? QStringLiteral("Abrir imagen para resaltar el membrete...")
                                    : QStringLiteral("Abrir imagen para el fondo...");
    const std::optional<QString> ruta = app_.dialogs().openFile(
        {titulo, QStringLiteral("Archivos de imágenes JPG|*.jpg"), app_.RutaApp});
    // A cancelled dialog or an empty path changes nothing.
    if (!ruta || ruta->isEmpty())
        return;
    const QImage elegida = loadPicture(*ruta);
    if (elegida.isNull()) {
        app_.dialogs().message(QStringLiteral("Imposible abrir la imagen"),
                               QStringLiteral("El archivo no es una imagen que se pueda abrir:\r") + *ruta);
        // An unreadable file stores nothing and leaves the shown picture in use.
        return;
    }
    ponerImagen(membrete, elegida);
    noLeida_[membrete ? 0 : 1].clear(); // the picture shown is the one chosen now, stored or not
    // The picture stays in use even when writing its path fails; escribirIniAvisando reports the
    // failure.
    escribirIniAvisando(app_, Seccion, membrete ? QStringLiteral("MarcoImg") : QStringLiteral("FondoImg"), *ruta);
}

QImage PanelCfg::predefinida(bool membrete) const
{
    return windowPicture(app_.RutaApp, QLatin1String(membrete ? MembretePredefinido : FondoPredefinido));
}

void PanelCfg::cargarImagen(bool membrete)
{
    QString &noLeida = noLeida_[membrete ? 0 : 1];
    // Clearing first stops a path that failed on an earlier load from being reported again.
    noLeida.clear();
    // When no path is stored, the read gives "No" and the picture in use is left as it is.
    const QString ruta = app_.LeerIni(Seccion, membrete ? QStringLiteral("MarcoImg") : QStringLiteral("FondoImg"), No);
    if (ruta == No)
        return;
    const QImage imagen = loadPicture(ruta);
    if (imagen.isNull())
        noLeida = ruta;
    // For example, a stored path whose file cannot be read is kept in noLeida, and the built-in
    // picture is shown in its place.
    ponerImagen(membrete, imagen.isNull() ? predefinida(membrete) : imagen);
}

void PanelCfg::ponerImagen(bool membrete, const QImage &imagen)
{
    // A picture that cannot be read leaves the one shown.
    if (imagen.isNull())
        return;
    (membrete ? membrete_ : fondo_) = imagen;
    (membrete ? ImgMembrete[0] : ImgFondo[0])->setPixmap(QPixmap::fromImage(imagen));
}

QImage PanelCfg::membreteImpreso() const
{
    // A switched-off kind gives a null QImage, meaning nothing is printed.
    return ChkOpciones[0]->isChecked() ? membrete_ : QImage();
}

QImage PanelCfg::fondoImpreso() const
{
    return ChkOpciones[1]->isChecked() ? fondo_ : QImage();
}

QStringList PanelCfg::imagenesNoLeidas() const
{
    QStringList rutas;
    // Kind 0 is checked before kind 1. If both switches are on and only the background's file
    // failed, the list holds just that one path.
    for (int i : {0, 1}) {
        if (ChkOpciones[i]->isChecked() && !noLeida_[i].isEmpty())
            rutas << noLeida_[i];
    }
    return rutas;
}

} // namespace facturas
