// The main window's menu: its hot areas and hover frames, what each entry does, the
// about panel and the lock.
#include "InicioPrueba.h"

#include "agenda/FrmAgenda.h"
#include "app/FrmMainDiseno.h"
#include "app/PanelAutor.h"
#include "app/PanelCitas.h"
#include "app/PanelMenu.h"
#include "app/PanelOpciones.h"
#include "catalogues/FrmPatologias.h"
#include "catalogues/FrmVademecum.h"
#include "core/AppState.h"
#include "patients/window/FrmPacientes.h"
#include "reports/FrmInformes.h"
#include "support/Controles.h"
#include "support/Filas.h"
#include "support/Raton.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QSignalSpy>
#include <QtTest>

using inicioprueba::Arrancado;
using testsupport::TempApp;

namespace {

// A start with a user and a default specialty, so that the patient window opens.
void conUsuario(TempApp &t)
{
    t.ini("Doctor", "Nombre", "Dra. María José Fernández de la Peña Ortiz");
    t.ini("Doctor", "Especialidad", "Cardiología");
    t.ini("TipoPaciente", "T0", "Cardiología");
}

void clic(FrmMain *m, int indice)
{
    QTest::mouseClick(m->ImgSel[indice], Qt::LeftButton);
}

// A window that the menu opens is in its general mode: the agenda not on a new
// appointment, a catalogue not a picker, the prescription and invoice windows with the
// box for a typed name.
bool modoGeneral(QDialog &w)
{
    if (const auto *agenda = qobject_cast<FrmAgenda *>(&w))
        return !agenda->enEdicion();
    if (const auto *catalogo = qobject_cast<FrmCatalogo *>(&w))
        return !catalogo->modoSeleccion();
    return !testsupport::control(&w, "TxtPaciente")->isHidden();
}

} // namespace

class TestMenuPrincipal : public QObject {
    Q_OBJECT
private slots:
    // Every command is a hot area of its panel with its tooltip and accessible name,
    // over the panels' own pictures.
    void hotAreas()
    {
        Arrancado a;
        QVERIFY(a.m);
        const QMap<int, QString> pistas = {
            {frmmain::kPacientes, "Pacientes - Patients"},
            {frmmain::kInformes, "Informes - Reports"},
            {frmmain::kAgenda, "Agenda - Schedule"},
            {frmmain::kRecetas, "Recetas - Recipes"},
            {frmmain::kVademecum, "Vademécum - Medicines"},
            {frmmain::kPatologias, "Patologías - Pathology"},
            {frmmain::kBloquear, "Bloquear - Lock"},
            {frmmain::kAyuda, "Ayuda - Help"},
            {frmmain::kOpciones, "Opciones del programa - Options"},
            {frmmain::kAcercaDe, "Acerca de... - About"},
            {frmmain::kVolverAutor, "Volver - Back"},
            {frmmain::kVolverOpciones, "Volver y guardar - Back & Save"},
            {frmmain::kCrearCopia, "Crear copia - Make BackUp"},
            {frmmain::kRestaurarCopia, "Restaurar - Restore"},
            {frmmain::kFacturas, "Facturas - Invoices"},
        };
        for (auto it = pistas.begin(); it != pistas.end(); ++it) {
            ImageButton *b = a.m->ImgSel[it.key()];
            QVERIFY2(b, qPrintable(QString::number(it.key())));
            QCOMPARE(b->toolTip(), it.value());
            QCOMPARE(b->accessibleName(), it.value());
            QWidget *panel = it.key() == frmmain::kVolverAutor ? static_cast<QWidget *>(a.m->PicAutor)
                             : it.key() >= frmmain::kVolverOpciones && it.key() <= frmmain::kRestaurarCopia
                                 ? static_cast<QWidget *>(a.m->PicOpciones)
                                 : static_cast<QWidget *>(a.m->PicMenu);
            QCOMPARE(b->parentWidget(), panel);
            QVERIFY(QRect(0, 0, 800, 500).contains(a.m->ImgSel.frame(it.key())->geometry()));
        }
        for (PicturePanel *p : {static_cast<PicturePanel *>(a.m->PicMenu), static_cast<PicturePanel *>(a.m->PicAutor),
                                static_cast<PicturePanel *>(a.m->PicOpciones)})
            QCOMPARE(p->picture().size(), QSize(800, 500));
    }

    // The mouse over a command shows its frame; moving straight onto another leaves the
    // first one; the panel's background hides the frame of the command entered last.
    void hoverFrames()
    {
        Arrancado a;
        QVERIFY(a.m);
        a.m->show();
        QVERIFY(QTest::qWaitForWindowExposed(a.m));
        const auto centro = [&](int i) { return a.m->ImgSel[i]->geometry().center(); };
        const ImageButtons &ImgSel = a.m->ImgSel;
        QTest::mouseMove(a.m->PicMenu, centro(frmmain::kPacientes));
        QVERIFY(ImgSel.frame(frmmain::kPacientes)->isVisible());
        QTest::mouseMove(a.m->PicMenu, centro(frmmain::kAgenda));
        QVERIFY(ImgSel.frame(frmmain::kPacientes)->isVisible() && ImgSel.frame(frmmain::kAgenda)->isVisible());
        QTest::mouseMove(a.m->PicMenu, QPoint(400, 218));
        QVERIFY(ImgSel.frame(frmmain::kPacientes)->isVisible() && !ImgSel.frame(frmmain::kAgenda)->isVisible());
    }

    // The patient window opens in place of the main window, which shows again with its
    // activation when the patient window closes.
    void patients()
    {
        Arrancado a(conUsuario);
        QVERIFY(a.m);
        a.m->show();
        QSignalSpy activado(a.m, &FrmMain::activado);
        clic(a.m, frmmain::kPacientes);
        QPointer<FrmPacientes> pacientes;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (auto *p = qobject_cast<FrmPacientes *>(w))
                pacientes = p;
        }
        QVERIFY(pacientes);
        QVERIFY(pacientes->isVisible() && a.m->isHidden());
        QCOMPARE(activado.count(), 0);
        QVERIFY(pacientes->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!pacientes);
        QVERIFY(a.m->isVisible());
        QCOMPARE(activado.count(), 1);
    }

    // The agenda, the catalogues, the prescriptions and the invoices open modally in their
    // general mode; the activation step runs when they close. The agenda first closes the
    // day's appointments panel.
    void modalWindows_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("clase");
        QTest::newRow("agenda") << int(frmmain::kAgenda) << "FrmAgenda";
        QTest::newRow("medicines") << int(frmmain::kVademecum) << "FrmVademecum";
        QTest::newRow("diseases") << int(frmmain::kPatologias) << "FrmPatologias";
        QTest::newRow("prescriptions") << int(frmmain::kRecetas) << "FrmRecetas";
        QTest::newRow("invoices") << int(frmmain::kFacturas) << "FrmFac";
    }

    void modalWindows()
    {
        QFETCH(int, indice);
        QFETCH(QString, clase);
        Arrancado a(conUsuario);
        QVERIFY(a.m);
        a.m->show();
        a.m->Citas->PicCitas->show();
        QSignalSpy activado(a.m, &FrmMain::activado);
        // The window's class and whether it is in its general mode; the kit closes it.
        QString abierta;
        bool general = false;
        testsupport::EnVentanaModal<QDialog> ventana([&](QDialog &w) {
            abierta = QString::fromLatin1(w.metaObject()->className());
            general = modoGeneral(w);
        });
        clic(a.m, indice);
        QVERIFY(ventana.abierta());
        QCOMPARE(abierta, clase);
        QVERIFY(general);
        QCOMPARE(activado.count(), 1);
        QCOMPARE(a.m->Citas->PicCitas->isHidden(), indice == frmmain::kAgenda);
        QVERIFY(a.m->isVisible());
    }

    // The reports open in browse mode only when there is a patient; with none the
    // entry says so and opens nothing.
    void reports()
    {
        Arrancado a(conUsuario);
        QVERIFY(a.m);
        a.m->show();
        QSignalSpy activado(a.m, &FrmMain::activado);
        {
            a.t.dialogs().expectMessage("No se puede abrir «Informes»", "No existen datos guardados.");
            testsupport::EnVentanaModal<FrmInformes> sinPacientes([](FrmInformes &) {});
            clic(a.m, frmmain::kInformes);
            QVERIFY(a.t.dialogs().allUsed());
            QVERIFY(!sinPacientes.abierta());
            QCOMPARE(activado.count(), 0);
        }

        testsupport::anadirFila(*a.t.app().RsPacientes, {{"Apellidos", "Gil"}, {"Nombre", "Ana"}});
        bool navegando = false;
        testsupport::EnVentanaModal<FrmInformes> ventana([&](FrmInformes &w) {
            navegando = !w.modoPaciente();
            w.reject();
        });
        clic(a.m, frmmain::kInformes);
        QVERIFY(ventana.abierta());
        QVERIFY(navegando);
        QCOMPARE(activado.count(), 1);
    }

    // A single click on the lock does nothing: no window, no message, no activation.
    void entriesWithoutWindow()
    {
        Arrancado a(conUsuario);
        QVERIFY(a.m);
        a.m->show();
        QSignalSpy activado(a.m, &FrmMain::activado);
        const int ventanas = QApplication::topLevelWidgets().size();
        for (int i : {frmmain::kBloquear}) {
            QTest::mouseMove(a.m->PicMenu, a.m->ImgSel[i]->geometry().center());
            clic(a.m, i);
            QVERIFY(!a.m->ImgSel.frame(i)->isVisible());
        }
        QVERIFY(a.m->isVisible() && a.ini.isHidden());
        QCOMPARE(QApplication::topLevelWidgets().size(), ventanas);
        QCOMPARE(activado.count(), 0);
        QVERIFY(a.t.dialogs().shown().isEmpty());
    }

    void help()
    {
        Arrancado a;
        QVERIFY(a.m);
        a.t.dialogs().expectHelp();
        clic(a.m, frmmain::kAyuda);
    }

    // A double click on the lock shows the lock screen and hides the main window.
    void lock()
    {
        Arrancado a(conUsuario);
        QVERIFY(a.m);
        a.m->show();
        testsupport::dobleClic(a.m->ImgSel[frmmain::kBloquear]);
        QVERIFY(a.m->isHidden() && a.ini.isVisible());
        QVERIFY(a.t.app().BdPrincipal.isOpen());
    }

    // The about panel shows the first 33 characters of the user's name with its
    // shadow, covers the menu, and closes with its back command.
    void aboutPanel()
    {
        Arrancado a(conUsuario);
        QVERIFY(a.m);
        clic(a.m, frmmain::kAcercaDe);
        QVERIFY(a.m->PicAutor->isVisible());
        QCOMPARE(a.m->PicAutor->LblUser[0]->text(), QString("Dra. María José Fernández de la P"));
        QCOMPARE(a.m->PicAutor->LblUser[1]->text(), a.m->PicAutor->LblUser[0]->text());
        QCOMPARE(a.m->PicAutor->LblUser[1]->pos(), a.m->PicAutor->LblUser[0]->pos() + QPoint(2, 2));
        QCOMPARE(a.m->PicAutor->LblUser[1]->palette().color(QPalette::WindowText), QColor(192, 192, 192));
        clic(a.m, frmmain::kVolverAutor);
        QVERIFY(a.m->PicAutor->isHidden());

        // A name changed in the options shows at the next opening.
        clic(a.m, frmmain::kOpciones);
        a.m->PicOpciones->TxtUser->setText("Dr. Luis Gil");
        clic(a.m, frmmain::kVolverOpciones);
        QCOMPARE(a.t.app().NombreDoctor, QString("Dr. Luis Gil"));
        clic(a.m, frmmain::kAcercaDe);
        QCOMPARE(a.m->PicAutor->LblUser[0]->text(), QString("Dr. Luis Gil"));
    }
};

NUBROVEL_TEST(TestMenuPrincipal)
#include "tst_MenuPrincipal.moc"
