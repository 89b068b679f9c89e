// Where the windows open: centred on the screen that holds the window that opens them,
// on a desk of two screens, with the patient window at the top-left corner of the
// second one.
#include "InicioPrueba.h"
#include "app/frmDirTree.h"
#include "patients/window/ComandosMenu.h"
#include "patients/window/PacientesFixture.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QScreen>
#include <QtTest>

namespace {

QScreen *pantalla(const char *nombre)
{
    for (QScreen *s : QGuiApplication::screens()) {
        if (s->name() == QLatin1String(nombre))
            return s;
    }
    return nullptr;
}

// The frame centred within the room (to the pixel that an odd size leaves over).
bool centrada(const QRect &marco, const QRect &sala)
{
    const QPoint d = marco.center() - sala.center();
    return qAbs(d.x()) <= 1 && qAbs(d.y()) <= 1 && sala.contains(marco);
}

QString describir(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

} // namespace

class TestVentanasCentradas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!pantalla("Principal") || !pantalla("Segunda"))
            QSKIP("the desk of two screens is not set up (QT_QPA_PLATFORM=offscreen:configfile=DosPantallas.json)");
    }

    // The folder picker opens over the active window, as the options panel opens it.
    void openedFromThePatientWindow_data()
    {
        QTest::addColumn<QString>("ventana");
        QTest::addColumn<int>("comando"); // -1: the folder picker
        QTest::newRow("report") << "FrmInformes" << int(menu::kInforme);
        QTest::newRow("prescription") << "FrmRecetas" << int(menu::kRecetas);
        QTest::newRow("invoice") << "FrmFac" << int(menu::kFactura);
        QTest::newRow("folder picker") << "frmDirTree" << -1;
    }
    void openedFromThePatientWindow()
    {
        QFETCH(QString, ventana);
        QFETCH(int, comando);
        QScreen *segunda = pantalla("Segunda");
        PacientesFixture f;
        f.paciente(1, "Cardiología");
        FrmPacientes w(f.app());
        w.move(segunda->geometry().topLeft());
        w.Mostrar();
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.screen(), segunda);

        QString abierta;
        QRect marco;
        testsupport::EnVentanaModal<QDialog> enVentana([&](QDialog &v) {
            abierta = v.objectName();
            marco = v.frameGeometry();
        });
        if (comando >= 0)
            QTest::mouseClick(w.ImgSel[comando], Qt::LeftButton);
        else
            SelectorCarpetas(f.app())(QString());
        QVERIFY(enVentana.abierta());
        QCOMPARE(abierta, ventana);
        QVERIFY2(centrada(marco, segunda->availableGeometry()), qPrintable(describir(marco)));
    }

    // The start-up window and the main window have no parent: their own screen.
    void theWindowsOfTheStart()
    {
        inicioprueba::Arrancado a;
        QVERIFY(a.m);
        const QRect sala = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(centrada(a.m->frameGeometry(), sala), qPrintable(describir(a.m->frameGeometry())));
        QVERIFY2(centrada(a.ini.frameGeometry(), sala), qPrintable(describir(a.ini.frameGeometry())));
    }
};

NUBROVEL_TEST(TestVentanasCentradas)
#include "tst_VentanasCentradas.moc"
