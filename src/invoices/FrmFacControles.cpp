// The invoice window's controls: built from the layout table, named as the window's code
// and tests know them, with their fonts and colours; the panels over the invoice panel.
#include "core/AppState.h"
#include "invoices/BotonesFacturas.h"
#include "invoices/ComandosFacturas.h"
#include "invoices/DisenoFacturas.h"
#include "invoices/FrmFac.h"
#include "invoices/ImagenesFacturas.h"
#include "invoices/ImporteFactura.h"
#include "invoices/PanelBuscarFacturas.h"
#include "invoices/PanelCfg.h"
#include "invoices/PanelPacientes.h"
#include "invoices/PanelResumen.h"
#include "invoices/TextosFacturas.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/FixedWindows.h"
#include "platform/ui/Labels.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/TextBoxes.h"
#include "platform/ui/Twips.h"
#include "platform/ui/TypedKeys.h"

#include <QMouseEvent>
#include <QTextDocument>

using namespace facturas;

namespace {

const QColor Tinta(0x2c, 0x3e, 0x50); // titles
const QColor Valor(0x1a, 0x2a, 0x44); // the invoice's values
const QColor AzulMarino(0, 0, 128); // the letterhead

QPlainTextEdit *cajaVarias(QWidget *parent, const QFont &fuente, const QColor &color, bool centrada)
{
    auto *caja = new QPlainTextEdit(parent);
    caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    caja->setTabChangesFocus(true);
    caja->setFont(fuente);
    setForeColor(caja, color);
    if (centrada) {
        QTextOption centrado = caja->document()->defaultTextOption();
        centrado.setAlignment(Qt::AlignHCenter);
        caja->document()->setDefaultTextOption(centrado);
    }
    return caja;
}

QLineEdit *cajaLinea(QWidget *parent, const char *nombre)
{
    auto *caja = new QLineEdit(parent);
    caja->setObjectName(QLatin1String(nombre));
    caja->setFont(designFont(false, 9.75));
    disenoFacturas().place(caja, nombre);
    return caja;
}

QLabel *valor(QWidget *parent, const char *nombre)
{
    QLabel *l = newLabel(parent, designFont(true, 9.75), Valor);
    l->setObjectName(QLatin1String(nombre));
    disenoFacturas().place(l, nombre);
    return l;
}

} // namespace

void FrmFac::construirControles()
{
    const Layout &d = disenoFacturas();
    setUpFixedWindow(this, QStringLiteral("FrmFac"), QStringLiteral("Facturas - Invoices"),
                     QSize(twips::toPx(AnchoFac), twips::toPx(AltoFac)));
    centreOnScreenWhenShown(this);
    const QImage fondo = windowPicture(app.RutaApp, QLatin1String(FondoVentana));
    Fondo = addBackgroundPicture(this, fondo);
    const QImage hoja = hojaAtenuada(fondo);

    // The titles of the invoice panel.
    const std::pair<int, QString> titulos[] = {
        {0, QStringLiteral("Membrete (nombre del doctor, especialidad, etc.):")},
        {1, TituloPaciente},
        {9, TituloTelefono},
        {6, TituloFecha},
        {7, TituloNumero},
        {2, TituloConcepto},
        {8, TituloTotal},
        {10, MonedaPorDefecto},
        {3, QStringLiteral("Pié de página (en la factura):")},
    };
    for (const auto &[i, texto] : titulos)
        d.place(LblTitDatos.add(i, newLabel(this, designFont(i == 10, i == 10 ? 9.75 : 8.25), Tinta, texto)),
                "LblTitDatos", i);

    // The letterhead, the concept and the footer.
    TxtDatos.add(0, cajaVarias(this, designFont(true), AzulMarino, true));
    TxtDatos.add(1, cajaVarias(this, designFont(false, 12), Qt::black, false));
    TxtDatos.add(2, cajaVarias(this, designFont(), Qt::black, true));
    for (auto [i, caja] : TxtDatos)
        d.place(caja, "TxtDatos", i);
    // The concept holds a predefined text: what is typed on coming in replaces it.
    selectAllOnFocus(TxtDatos[1]);
    Membrete = std::make_unique<membrete::CajasMembrete>(TxtDatos[0], TxtDatos[2]);

    // The billed person: the name box lies over its label and copies every change into it.
    LblPaciente = valor(this, "LblPaciente");
    TxtPaciente = cajaLinea(this, "TxtPaciente");
    TxtPaciente->hide();
    connect(TxtPaciente, &QLineEdit::textChanged, LblPaciente, &QLabel::setText);
    TxtTelefono = cajaLinea(this, "TxtTelefono");
    LblFecha = valor(this, "LblFecha");
    LblNumFac = valor(this, "LblNumFac");

    for (int i = 5; i <= 9; ++i) {
        QToolButton *opcion = OptConcepto.add(i, botonConcepto(this, i - 4));
        opcion->setToolTip(QStringLiteral("Texto predefinido"));
        d.place(opcion, "OptConcepto", i);
    }
    OptConcepto.on(&QToolButton::clicked, [this](int index, bool) { OptConcepto_Click(index); });

    // The total takes digits and one comma, and shows the fixed form once left; what is
    // typed on coming in replaces the amount it holds.
    TxtTotal = cajaLinea(this, "TxtTotal");
    TxtTotal->setAlignment(Qt::AlignCenter);
    filterTypedKeys(TxtTotal, [this](QChar c) { return teclaImporte(c, textOutsideSelection(TxtTotal)); });
    selectAllOnFocus(TxtTotal);
    TxtTotal->installEventFilter(this);

    // The cover of the command strip, shown in patient mode.
    ImgFMenu = new QLabel(this);
    ImgFMenu->setObjectName(QStringLiteral("ImgFMenu"));
    ImgFMenu->setPixmap(QPixmap::fromImage(menuAtenuado(fondo)));
    ImgFMenu->setScaledContents(true);
    d.place(ImgFMenu, "ImgFMenu");
    ImgFMenu->installEventFilter(this);
    ImgFMenu->hide();

    // The commands of the invoice panel: hot areas over the icons of the window's picture.
    ImgSel.setFrameColor(QColor(0x1f, 0x6f, 0xb2));
    const std::pair<Comando, const char *> botones[] = {
        {kImprimir, "Imprimir - Print"},           {kBuscarPaciente, "Buscar - Search"},
        {kConfiguracion, "Configuración- Config"}, {kBuscarFactura, "Buscar factura - Find invoice"},
        {kResumen, "Resumen de facturación"},      {kGuardar, "Guardar - Save"},
    };
    for (const auto &[i, ayuda] : botones)
        ImgSel.add(i, this, lugarEn(d, "ImgSel", i), QString::fromUtf8(ayuda));
    for (QWidget *superficie : {static_cast<QWidget *>(Fondo), static_cast<QWidget *>(ImgFMenu)})
        ImgSel.addBackground(superficie);
    connect(&ImgSel, &ImageButtons::clicked, this, &FrmFac::ImgSel_Click);

    // Print and settings stay above the cover; the other commands of the strip lie under it.
    ImgFMenu->raise();
    for (Comando i : {kImprimir, kConfiguracion}) {
        ImgSel.frame(i)->raise();
        ImgSel[i]->raise();
    }

    // The panels, each over the whole window. The search and summary panels put their
    // own commands (5 to 9) on themselves and take from the window the page of their
    // print commands and the currency; the summary panel also does the window's load
    // steps for itself (its figures, its options' colours, its month and year lists).
    PicBuscar = new PanelPacientes(hoja, app.RutaApp, this);
    connect(PicBuscar->CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
    connect(PicBuscar->LstPacientes, &QAbstractItemView::doubleClicked, this, [this] { CmdAceptar_Click(); });
    connect(PicBuscar->CmdCancelar, &QPushButton::clicked, PicBuscar, &QWidget::hide);
    const EnlaceConsultas enlace{[this] { return PrepararHoja(); }, [this] { return LblTitDatos[10]->text(); }};
    PicFBuscar = new PanelBuscarFacturas(app, ImgSel, enlace, this);
    PicResumen = new PanelResumen(app, ImgSel, enlace, this);
    PicCfg = new PanelCfg(app, hoja, this);
    connect(PicCfg, &PanelCfg::monedaCambiada, LblTitDatos[10], &QLabel::setText);
    for (QWidget *panel : {static_cast<QWidget *>(PicBuscar), static_cast<QWidget *>(PicFBuscar),
                           static_cast<QWidget *>(PicResumen), static_cast<QWidget *>(PicCfg)})
        panel->raise();

    // The keyboard goes through the invoice's boxes in this order.
    QWidget *anterior = TxtDatos[0];
    for (QWidget *caja :
         {static_cast<QWidget *>(TxtPaciente), static_cast<QWidget *>(TxtTelefono), static_cast<QWidget *>(TxtDatos[1]),
          static_cast<QWidget *>(TxtTotal), static_cast<QWidget *>(TxtDatos[2])}) {
        QWidget::setTabOrder(anterior, caja);
        anterior = caja;
    }
}

bool FrmFac::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtTotal && event->type() == QEvent::FocusOut)
        TxtTotal_LostFocus();
    else if (watched == ImgFMenu && event->type() == QEvent::MouseButtonRelease
             && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        ImgFMenu_Click();
    return QDialog::eventFilter(watched, event);
}
