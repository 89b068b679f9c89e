#include "ConsultasPrueba.h"

#include "platform/ui/BoxText.h"
#include "platform/ui/DesignFont.h"
#include "platform/ui/Twips.h"

#include <QtTest>

using namespace facturas;

ConsultasPrueba::ConsultasPrueba(const QDateTime &ahora) : t(ahora)
{
    ventana.resize(twips::toPx(7575), twips::toPx(10320));
    for (QPlainTextEdit *caja : {&encabezado, &pie}) {
        caja->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        caja->resize(twips::toPx(6375), twips::toPx(1245));
    }
    encabezado.setFont(designFont(true));
    setBoxText(&encabezado, QStringLiteral("Dra. Ana Ruiz"));
    setBoxText(&pie, QStringLiteral("Clínica Sur"));

    // The callbacks capture this, so they read the current boxes and currency each time a panel
    // calls them.
    const EnlaceConsultas enlace{[this] {
                                     ++hojas;
                                     Hoja hoja;
                                     hoja.encabezado = &encabezado;
                                     hoja.pie = &pie;
                                     hoja.fuenteVentana = designFont();
                                     // The invoice font is fixed at 12 points; the window font
                                     // comes from designFont().
                                     hoja.fuenteFactura.size = 12;
                                     return hoja;
                                 },
                                 [this] { return moneda; }};
    buscar = new PanelBuscarFacturas(t.app(), ImgSel, enlace, &ventana);
    resumen = new PanelResumen(t.app(), ImgSel, enlace, &ventana);
    // With ventana as the context object, the connection ends when ventana is destroyed.
    QObject::connect(&ImgSel, &ImageButtons::clicked, &ventana,
                     [this](int i) { ejecutarConsulta(i, *buscar, *resumen); });
    ventana.show();
    ventana.activateWindow();
    if (!QTest::qWaitForWindowActive(&ventana))
        testsupport::failTest(QStringLiteral("the window did not become active"));
}

void ConsultasPrueba::clic(int comando)
{
    if (comando == kBuscarFactura || comando == kResumen) {
        // On the invoice panel, which the stand-in does not have.
        emit ImgSel.clicked(comando);
        return;
    }
    // All other commands click the real image button at that index of the ImgSel array.
    QTest::mouseClick(control(QStringLiteral("ImgSel"), comando), Qt::LeftButton);
}

QString ConsultasPrueba::texto(const QString &nombre, int indice)
{
    // An index of -1 looks up a single control by name instead of an element of a control array.
    return boxText(control(nombre, indice));
}
