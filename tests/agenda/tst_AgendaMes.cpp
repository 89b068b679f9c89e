// The agenda window's month grid: day cells, month changes, load colours and legend,
// the opening states.
#include "AgendaPrueba.h"
#include "agenda/CargaDiaria.h"
#include "core/AppState.h"
#include "support/Diseno.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace agendatest;

// Each slot opens the agenda on a fixed day (15 March 2012 unless one is given) and checks the
// month grid, colours, banners and shown appointment.
class TestAgendaMes : public QObject {
    Q_OBJECT
private slots:
    // The first cell of a row is Monday. So "primera" is the cell of day 1 counted from Monday as
    // 0; for example, Thursday gives 3 and Sunday gives 6.
    void grid_data()
    {
        QTest::addColumn<QDate>("hoy");
        QTest::addColumn<int>("primera");
        QTest::addColumn<int>("dias");
        QTest::addColumn<QString>("mes");
        QTest::newRow("March 2012 begins on Thursday") << QDate(2012, 3, 15) << 3 << 31 << "MARZO";
        QTest::newRow("April 2012 begins on Sunday") << QDate(2012, 4, 2) << 6 << 30 << "ABRIL";
        QTest::newRow("July 2012: Sunday, ends in cell 36") << QDate(2012, 7, 31) << 6 << 31 << "JULIO";
        QTest::newRow("October 2012 begins on Monday") << QDate(2012, 10, 1) << 0 << 31 << "OCTUBRE";
        QTest::newRow("February 2012, leap year") << QDate(2012, 2, 29) << 2 << 29 << "FEBRERO";
        QTest::newRow("February 2000, leap year") << QDate(2000, 2, 1) << 1 << 29 << "FEBRERO";
        QTest::newRow("February 2013") << QDate(2013, 2, 1) << 4 << 28 << "FEBRERO";
        QTest::newRow("February 2100, not a leap year") << QDate(2100, 2, 1) << 0 << 28 << "FEBRERO";
    }
    void grid()
    {
        QFETCH(QDate, hoy);
        QFETCH(int, primera);
        QFETCH(int, dias);
        QFETCH(QString, mes);
        AgendaPrueba a(hoy);
        a.abrir();
        // All 37 cells are checked. For March 2012 (primera 3, 31 days), cells 3 to 33 show 1 to
        // 31 and cells 0 to 2 and 34 to 36 are blank. July 2012 ends in cell 6 + 31 − 1 = 36, the
        // last one.
        for (int i = 0; i < 37; ++i) {
            const bool dentro = i >= primera && i < primera + dias;
            QCOMPARE(a.celda(i)->text(), dentro ? QString::number(i - primera + 1) : QString());
            QVERIFY(!a.celda(i)->font().bold());
        }
        QCOMPARE(a.texto("LblMes"), mes);
        QCOMPARE(a.texto("LblAnho"), QString::number(hoy.year()));
        // The date leaf shows today.
        QCOMPARE(a.fecha(1)->text(), QString("%1").arg(hoy.day(), 2, 10, QChar('0')));
        // The third date leaf holds the month name and the year on two lines, as in "marzo\n2012",
        // so only the year ending is compared here.
        QVERIFY(a.fecha(2)->text().endsWith("\n" + QString::number(hoy.year())));
    }

    // Opening on 10 December 2012 tests the year rolling over both ways. The selected day must not
    // follow the grid.
    void monthButtons()
    {
        AgendaPrueba a(QDate(2012, 12, 10));
        FrmAgenda &w = a.abrir();
        a.clicControl("CmdMas");
        QCOMPARE(a.texto("LblMes"), QString("ENERO"));
        QCOMPARE(a.texto("LblAnho"), QString("2013"));
        a.clicControl("CmdMas");
        QCOMPARE(a.celda(4)->text(), QString("1")); // 1 February 2013 was a Friday
        QCOMPARE(a.celda(4 + 27)->text(), QString("28"));
        QCOMPARE(a.celda(4 + 28)->text(), QString());
        a.clicControl("CmdMenos");
        a.clicControl("CmdMenos");
        QCOMPARE(a.texto("LblMes"), QString("DICIEMBRE"));
        QCOMPARE(a.texto("LblAnho"), QString("2012"));
        // Ten steps back from December 2012 lead to February 2012, a leap month starting at cell
        // 2. Its day 29 lands in cell 30.
        for (int i = 0; i < 10; ++i)
            a.clicControl("CmdMenos");
        QCOMPARE(a.texto("LblMes"), QString("FEBRERO"));
        QCOMPARE(a.celda(2 + 28)->text(), QString("29")); // in a window opened in December
        // The selected day stays as it was.
        QCOMPARE(w.fechaSel(), QString("10/12/2012"));
        QCOMPARE(a.fecha(0)->text(), QString("lunes, 10 de diciembre de 2012"));
    }

    // The daily limit comes from the NCitas key. A missing or non-numeric value gives 6, and a
    // value below 2 gives 2. The legend shows "01 - limit−1" and ">= limit", padded to two digits
    // but never cut, as "01 - 99" and ">= 100".
    void loadColoursAndLegend_data()
    {
        QTest::addColumn<QString>("ncitas"); // "-": no key
        QTest::addColumn<int>("limite");
        QTest::addColumn<QString>("parcial");
        QTest::addColumn<QString>("llena");
        QTest::newRow("6") << "6" << 6 << "01 - 05"
                           << ">= 06";
        QTest::newRow("12") << "12" << 12 << "01 - 11"
                            << ">= 12";
        QTest::newRow("100") << "100" << 100 << "01 - 99"
                             << ">= 100";
        QTest::newRow("missing: 6") << "-" << 6 << "01 - 05"
                                    << ">= 06";
        QTest::newRow("not a number: 6") << "seis" << 6 << "01 - 05"
                                         << ">= 06";
        QTest::newRow("below 2: 2") << "1" << 2 << "01 - 01"
                                    << ">= 02";
    }
    // Days 6 to 9 of March get 1, limit−1, limit and limit+1 appointments. One appointment up to
    // limit−1 is orange; the limit and above are red; days with none stay green.
    void loadColoursAndLegend()
    {
        QFETCH(QString, ncitas);
        QFETCH(int, limite);
        QFETCH(QString, parcial);
        QFETCH(QString, llena);
        AgendaPrueba a;
        // "-" leaves the key unset, so the default limit applies.
        if (ncitas != "-")
            a.t.ini("Doctor", "NCitas", ncitas);
        a.citas("06/03/2012", 1);
        a.citas("07/03/2012", limite - 1);
        a.citas("08/03/2012", limite);
        a.citas("09/03/2012", limite + 1);
        // April 9 holds a full day that must only colour April's grid, not March's day 9.
        a.citas("09/04/2012", limite); // another month
        a.abrir();
        // With a limit of 2, limit−1 is 1, so days 6 and 7 both have one appointment and both are
        // orange.
        QCOMPARE(a.w().citasDiarias(), limite);
        QCOMPARE(a.texto("LblLeyenda(0)"), QString("Libre - Free"));
        QCOMPARE(a.texto("LblLeyenda(2)"), parcial);
        QCOMPARE(a.texto("LblLeyenda(1)"), llena);
        QCOMPARE(a.colorDia(5), Verde);
        QCOMPARE(a.colorDia(6), Naranja);
        QCOMPARE(a.colorDia(7), Naranja);
        QCOMPARE(a.colorDia(8), Rojo);
        QCOMPARE(a.colorDia(9), Rojo);
        QCOMPARE(a.colorDia(10), Verde);
        // The legend's squares have the colours of the days.
        QCOMPARE(a.control("Shape1")->palette().color(QPalette::Window), Verde);
        QCOMPARE(a.control("Shape3")->palette().color(QPalette::Window), Naranja);
        QCOMPARE(a.control("Shape2")->palette().color(QPalette::Window), Rojo);
        // Each month is coloured on its own.
        a.clicControl("CmdMas");
        QCOMPARE(a.colorDia(8), Verde);
        QCOMPARE(a.colorDia(9), Rojo);
    }

    // The chosen day carries the white ring round its tile while the grid shows its
    // month; the number on each tile is written in the ink that reads on its colour.
    void theChosenDayIsMarked()
    {
        AgendaPrueba a;
        a.citas("07/03/2012", 6);
        FrmAgenda &w = a.abrir();
        // It walks every month cell and collects the number of each cell marked as chosen. An
        // empty list means the chosen day is not in the shown month.
        const auto marcadas = [&a] {
            QStringList dias;
            for (int i = 0; i < agenda::CeldasMes; ++i) {
                if (testsupport::control<agenda::CeldaDia>(&a.w(), "LblDias", i)->elegida())
                    dias << a.celda(i)->text();
            }
            return dias;
        };
        QCOMPARE(marcadas(), QStringList{"15"}); // today, as the agenda opens
        a.clicDia(7);
        QCOMPARE(marcadas(), QStringList{"7"});
        // The chosen day is in March, so April shows no ring; going back restores it without
        // changing the selected date.
        a.clicControl("CmdMas");
        QCOMPARE(marcadas(), QStringList());
        a.clicControl("CmdMenos");
        QCOMPARE(marcadas(), QStringList{"7"});
        QCOMPARE(w.fechaSel(), QString("07/03/2012"));

        // On screen: the ring round the full day's red tile, none round a free day.
        const QImage elegida = celdaDelDia(w, 7)->grab().toImage();
        const QImage libre = celdaDelDia(w, 8)->grab().toImage();
        // Column 1 at half height lies on the ring, column 7 on the tile itself. Day 7 has 6
        // appointments, which reaches the default limit, so its tile is red under the white ring.
        const int medio = elegida.height() / 2;
        QCOMPARE(elegida.pixelColor(1, medio), QColor(Qt::white));
        QVERIFY(libre.pixelColor(1, medio) != QColor(Qt::white));
        QCOMPARE(elegida.pixelColor(7, medio), Rojo);
        QCOMPARE(libre.pixelColor(7, medio), Verde);
    }

    // With no appointments at all, the no-data banner replaces the boxes and every day is green.
    void emptyTable()
    {
        AgendaPrueba a;
        FrmAgenda &w = a.abrir();
        QVERIFY(a.visible("ImgNoDatos"));
        QVERIFY(!a.control<QLabel>("ImgNoDatos")->pixmap().isNull()); // the window's pictures are found
        QVERIFY(!a.visible("ImgNoCitas"));
        QCOMPARE(a.texto("LblTotal"), QString("Total: 0"));
        for (int i = 0; i < 5; ++i)
            QVERIFY(a.caja(i)->isHidden());
        for (int dia = 1; dia <= 31; ++dia)
            QCOMPARE(a.colorDia(dia), Verde);
        QCOMPARE(a.fecha(0)->text(), QString("jueves, 15 de marzo de 2012"));
        // Print, delete and purge do nothing, and say nothing; the move link neither.
        for (agenda::Comando boton : {agenda::kImprimir, agenda::kEliminarCita, agenda::kBorrarAntiguas})
            a.clic(boton);
        // With nothing shown, the date link starts no move and the purge command above has opened
        // no panel.
        a.clicControl("LblFecha(0)");
        QVERIFY(a.control("PicBorrar")->isHidden());
        QVERIFY(!w.enEdicion());
        // The month buttons and the days act.
        a.clicControl("CmdMas");
        a.clicDia(3);
        QCOMPARE(w.fechaSel(), QString("03/04/2012"));
        // Another day, even in another month, keeps the no-data banner rather than the empty-day
        // one.
        QVERIFY(a.visible("ImgNoDatos"));
        // The new appointment acts.
        a.clic(agenda::kNuevaCita);
        QVERIFY(w.enEdicion());
        QVERIFY(!a.visible("ImgNoDatos"));
        QVERIFY(a.caja(0)->isVisible());
    }

    // Three appointments on the 15th and one on the 16th: the list must show only the 15th,
    // sorted, with the first row selected.
    void openingShowsTheDayInOrder()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "zapata, Luis", "Padre"});
        a.cita({"15/03/2012", "Álvarez, Eva", "Madre", "600111222", "Ayunas\r\ntraer análisis"});
        a.cita({"15/03/2012", "Pérez O'Neill, Ana"});
        a.cita({"16/03/2012", "Gil, Ana"});
        FrmAgenda &w = a.abrir();
        // The order is not by character code, which would put "Á" after "z"; "zapata" in lower
        // case still comes last.
        QCOMPARE(a.filasLista(), (QStringList{"Álvarez, Eva", "Pérez O'Neill, Ana", "zapata, Luis"}));
        QCOMPARE(a.lista()->currentRow(), 0);
        // "Álvarez, Eva" splits into surname before the comma and name after it; the CR LF notes
        // stay whole in one box.
        QCOMPARE(a.cajas(), (QStringList{"Eva", "Álvarez", "Madre", "600111222", "Ayunas\r\ntraer análisis"}));
        QCOMPARE(a.texto("LblTotal"), QString("Total: 3"));
        QVERIFY(!w.enEdicion());

        // Another row shows its appointment, the name split at the first comma.
        a.clicFilaLista(1);
        QCOMPARE(a.cajas(), (QStringList{"Ana", "Pérez O'Neill", "", "", ""}));

        // A month change keeps the day, its list and the shown appointment.
        a.clicControl("CmdMas");
        QCOMPARE(a.filasLista().size(), 3);
        QCOMPARE(a.cajas()[1], QString("Pérez O'Neill"));
        QCOMPARE(a.fecha(0)->text(), QString("jueves, 15 de marzo de 2012"));
        a.clicControl("CmdMenos");

        // A cell outside the month does nothing.
        a.clicControl("LblDias(0)");
        // Cell 0 lies before March's first day (cell 3), so clicking it changes neither the date
        // nor the list.
        QCOMPARE(w.fechaSel(), QString("15/03/2012"));
        QCOMPARE(a.filasLista().size(), 3);

        // An empty day: its banner, no boxes.
        a.clicDia(20);
        QVERIFY(a.visible("ImgNoCitas"));
        QVERIFY(!a.visible("ImgNoDatos"));
        QVERIFY(a.caja(0)->isHidden());
        QCOMPARE(a.texto("LblTotal"), QString("Total: 0"));
        QCOMPARE(a.fecha(0)->text(), QString("martes, 20 de marzo de 2012"));
        QCOMPARE(a.fecha(1)->text(), QString("20"));
        // The date leaves show the day with two digits and then the month and year on two lines.
        QCOMPARE(a.fecha(2)->text(), QString("marzo\n2012"));

        a.clicDia(16);
        QVERIFY(!a.visible("ImgNoCitas"));
        QCOMPARE(a.cajas()[0], QString("Ana"));
    }

    // Every control inside the window, none over another but where the window puts one
    // in another's place.
    void layout()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Gil, Ana"});
        // Each entry names the controls allowed to overlap the listed ones, with the reason the
        // window puts them there; any other overlap fails.
        testsupport::comprobarDiseno(
            a.abrir(), {{{"ImgNoDatos", "ImgNoCitas"},
                         {"LblDatos(*)", "TxtDatos(*)"},
                         "a banner takes the appointment's place while there is none to show"},
                        {{"ImgNoDatos"}, {"ImgNoCitas"}, "the two banners share one place; one shows at a time"},
                        {{"PicBorrar"},
                         {"LblDatos(*)", "TxtDatos(*)", "ImgSel(0)", "ImgSel(1)", "ImgNoDatos", "ImgNoCitas"},
                         "the purge panel opens over the appointment"}});
    }

    // The stored name splits at the first comma only: "Ruiz" is the surname and the rest, inner
    // comma included, is the name with its leading space dropped.
    void surnamesWithAComma()
    {
        AgendaPrueba a;
        a.cita({"15/03/2012", "Ruiz, de la Vega, Luis"});
        a.abrir();
        QCOMPARE(a.cajas()[1], QString("Ruiz"));
        QCOMPARE(a.cajas()[0], QString("de la Vega, Luis"));
    }
};

NUBROVEL_TEST(TestAgendaMes)
#include "tst_AgendaMes.moc"
