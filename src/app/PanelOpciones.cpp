#include "app/PanelOpciones.h"

#include "app/AppState.h"
#include "platform/text/Formats.h"
#include "platform/ui/Layout.h"

#include <QButtonGroup>

namespace {

const QString kManual = QStringLiteral("Manual");
const QString kNinguna = QStringLiteral("Ninguna");

const Layout kDiseno = {
    {"ChkMCitas", Layout::kNoIndex, 600, 1500, 4500, 300},
    {"OptBkUp", 0, 600, 4200, 9000, 300},
    {"OptBkUp", 1, 600, 4560, 9000, 300},
    {"LblCarpeta", Layout::kNoIndex, 960, 4980, 9000, 300},
};

} // namespace

PanelOpciones::PanelOpciones(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicOpciones"));
    setAutoFillBackground(true);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, Qt::white);
    setPalette(fondo);

    auto *grupo = new QButtonGroup(this);
    const QString textos[] = {QStringLiteral("Realizar copias de seguridad manualmente (el usuario)."),
                              QStringLiteral("Automáticamente al cerrar este programa (nueva cada mes).")};
    for (int i : {0, 1}) {
        auto *opcion = OptBkUp.add(i, new QRadioButton(textos[i], this));
        opcion->setObjectName(QStringLiteral("OptBkUp%1").arg(i));
        grupo->addButton(opcion, i);
        kDiseno.place(opcion, "OptBkUp", i);
    }

    LblCarpeta = new QLabel(this);
    LblCarpeta->setObjectName(QStringLiteral("LblCarpeta"));
    kDiseno.place(LblCarpeta, "LblCarpeta");

    ChkMCitas = new QCheckBox(QStringLiteral("Mostrar citas al inicio"), this);
    ChkMCitas->setObjectName(QStringLiteral("ChkMCitas"));
    kDiseno.place(ChkMCitas, "ChkMCitas");

    setCarpetaAutomatica(kNinguna);
    hide();
}

void PanelOpciones::setCarpetaAutomatica(const QString &carpeta)
{
    carpetaAutomatica_ = carpeta;
    LblCarpeta->setText(carpeta);
    LblCarpeta->setToolTip(QString());
}

void PanelOpciones::CargarOpciones(AppState &app)
{
    const bool manual = app.LeerIni(QStringLiteral("BackUp"), QStringLiteral("Copia"), kManual) == kManual;
    OptBkUp[manual ? 0 : 1]->setChecked(true);
    setCarpetaAutomatica(app.LeerIni(QStringLiteral("BackUp"), QStringLiteral("CarpAuto"), kNinguna));
    const int mostrar = formats::valorEntero(app.LeerIni(QStringLiteral("Doctor"), QStringLiteral("MCitas"), QStringLiteral("0")));
    ChkMCitas->setChecked(mostrar == 1);
}

void PanelOpciones::GuardarOpciones(AppState &app)
{
    app.EscribirIni(QStringLiteral("BackUp"), QStringLiteral("Copia"), OptBkUp[0]->isChecked() ? kManual : QStringLiteral("Auto"));
    app.EscribirIni(QStringLiteral("BackUp"), QStringLiteral("CarpAuto"), carpetaAutomatica_);
    app.EscribirIni(QStringLiteral("Doctor"), QStringLiteral("MCitas"), ChkMCitas->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    hide();
}
