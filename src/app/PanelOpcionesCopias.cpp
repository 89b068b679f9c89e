// The options panel's backup part: the backup mode, the automatic-backup folder with
// its link to the folder picker, and the backup history.
#include "app/CopiasSeguridad.h"
#include "app/PanelOpciones.h"
#include "app/PanelOpcionesDiseno.h"
#include "app/ReglasOpciones.h"
#include "core/AppState.h"
#include "core/ElegirCarpeta.h"
#include "platform/ui/EditColors.h"

#include <QButtonGroup>
#include <QMouseEvent>

using namespace panelopciones;

void PanelOpciones::construirCopias()
{
    // The group makes the two options exclusive, with ids 0 and 1 matching their OptBkUp index.
    auto *grupo = new QButtonGroup(this);
    const QString textos[] = {QStringLiteral("Realizar copias de seguridad manualmente (el usuario)."),
                              QStringLiteral("Automáticamente al cerrar este programa (nueva cada mes).")};
    for (int i : {0, 1}) {
        auto *opcion = OptBkUp.add(i, new QRadioButton(textos[i], this));
        grupo->addButton(opcion, i);
        kDiseno.place(opcion, "OptBkUp", i);
        // clicked fires only on user clicks, not on setChecked. So CargarOpciones choosing
        // automatic without a folder does not open the picker.
        connect(opcion, &QRadioButton::clicked, this, [this, i] { OptBkUp_Click(i); });
    }

    LblCarpeta = new QLabel(this);
    LblCarpeta->setObjectName(QStringLiteral("LblCarpeta"));
    kDiseno.place(LblCarpeta, "LblCarpeta");

    LblSelCarpeta = new QLabel(QStringLiteral("Seleccionar carpeta..."), this);
    LblSelCarpeta->setObjectName(QStringLiteral("LblSelCarpeta"));
    LblSelCarpeta->setCursor(Qt::PointingHandCursor);
    // Auto-fill makes the label paint its Window colour, which colorEnlace switches between white
    // and yellow.
    LblSelCarpeta->setAutoFillBackground(true);
    // Mouse tracking on the link and on the panel delivers MouseMove with no button held, which
    // the hover rule needs.
    LblSelCarpeta->setMouseTracking(true);
    QFont subrayado = LblSelCarpeta->font();
    subrayado.setUnderline(true);
    LblSelCarpeta->setFont(subrayado);
    setForeColor(LblSelCarpeta, QColor(29, 90, 156));
    colorEnlace(Qt::white);
    kDiseno.place(LblSelCarpeta, "LblSelCarpeta");
    LblSelCarpeta->installEventFilter(this);
    setMouseTracking(true);
    // The panel filters its own events, so its mouse moves reach eventoEnlace through eventFilter.
    installEventFilter(this);

    // The layout places LblTitBkUp 3 ("Última restaurada:") beside LblDtBkUp 2 (the restore date).
    // It places LblTitBkUp 2 ("Carpeta:") beside LblDtBkUp 3 (the restore folder).
    const char *titulos[] = {"Última realizada:", "Carpeta:", "Carpeta:", "Última restaurada:"};
    for (int i = 0; i < 4; ++i) {
        LblTitBkUp.add(i, titulo(this, "LblTitBkUp", QString::fromUtf8(titulos[i]), i));
        auto *dato = LblDtBkUp.add(i, new QLabel(this));
        // Plain text, so a date or path is shown literally and never read as markup.
        dato->setTextFormat(Qt::PlainText);
        // Only the two folder labels wrap, matching their 510-twip height in kDiseno.
        dato->setWordWrap(i == 1 || i == 3);
        dato->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        kDiseno.place(dato, "LblDtBkUp", i);
    }
}

// Clears any hint MostrarCarpeta left, since the label now holds the whole folder.
void PanelOpciones::setCarpetaAutomatica(const QString &carpeta)
{
    carpetaAutomatica_ = carpeta;
    LblCarpeta->setText(carpeta);
    LblCarpeta->setToolTip(QString());
}

// A 60-character path shows its first 50 characters plus "..." with the whole path as the hint.
// carpetaAutomatica_ always keeps it whole.
void PanelOpciones::MostrarCarpeta(const QString &carpeta)
{
    carpetaAutomatica_ = carpeta;
    const opciones::TextoCarpeta texto = opciones::MostrarCarpeta(carpeta);
    LblCarpeta->setText(texto.texto);
    LblCarpeta->setToolTip(texto.pista);
}

void PanelOpciones::LblSelCarpeta_Click()
{
    // Clears the yellow hover before the picker opens.
    colorEnlace(Qt::white);
    MostrarCarpeta(ElegirCarpeta(app_, carpetaAutomatica_));
    // If the folder is still "Ninguna" after the picker while automatic is chosen, manual is
    // chosen again.
    if (carpetaAutomatica_ == kNinguna && OptBkUp[1]->isChecked())
        OptBkUp[0]->setChecked(true);
}

void PanelOpciones::OptBkUp_Click(int)
{
    // Choosing automatic with a folder already set does nothing. Choosing manual keeps the folder.
    if (OptBkUp[1]->isChecked() && carpetaAutomatica_ == kNinguna)
        LblSelCarpeta_Click();
}

// Only the folder labels get a hint here. The next AbrirOpciones resets all four from the
// settings.
void PanelOpciones::RegistrarCopia(const ResultadoCopia &r)
{
    LblDtBkUp[0]->setText(r.fecha);
    LblDtBkUp[1]->setText(r.archivo);
    LblDtBkUp[1]->setToolTip(r.archivo);
}

void PanelOpciones::RegistrarRestauracion(const ResultadoCopia &r)
{
    LblDtBkUp[2]->setText(r.fecha);
    LblDtBkUp[3]->setText(r.archivo);
    LblDtBkUp[3]->setToolTip(r.archivo);
}

void PanelOpciones::colorEnlace(const QColor &color)
{
    QPalette p = LblSelCarpeta->palette();
    // Skips setPalette when the colour is already set, since every mouse move over the link calls
    // this.
    if (p.color(QPalette::Window) == color)
        return;
    p.setColor(QPalette::Window, color);
    LblSelCarpeta->setPalette(p);
}

bool PanelOpciones::eventoEnlace(QObject *watched, QEvent *event)
{
    if (watched == LblSelCarpeta) {
        // Entering the link or moving over it turns it yellow. A left-button release opens the
        // picker.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            colorEnlace(Qt::yellow);
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            LblSelCarpeta_Click();
    } else if (watched == this && event->type() == QEvent::MouseMove
               && !childAt(static_cast<QMouseEvent *>(event)->position().toPoint())) {
        // Only a move over bare panel background, where no child lies under the pointer, turns the
        // link white again.
        colorEnlace(Qt::white);
    }
    return false;
}
