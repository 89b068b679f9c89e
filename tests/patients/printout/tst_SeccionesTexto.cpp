// The header, the summary-only document and the text sections of the patient-file
// printout, printed from a filled-in patient file on the recording printer.
#include "FichaPrueba.h"
#include "patients/printout/ImprimirFicha.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace impresion;
using namespace prueba;
using Op = RecordingPrinterDevice::Op;

namespace {

// Fixed print date handed to ImprimirFicha, so the header's date line is always "martes, 20 de
// marzo de 2012" and no expectation depends on the clock.
const QDate kHoy(2012, 3, 20);

// Prints the whole file and returns only what trasCabecera keeps. The tests read index 0 of the
// result as the first line after the header block, and the kLineasCabecera offsets in historyOrder
// rely on the same split.
QStringList imprimir(const FichaImpresa &f, const OpcionesImpresion &o, RecordingPrinterDevice &p)
{
    ImprimirFicha(p, f, o, kHoy);
    return trasCabecera(p);
}

// Uses a fresh recorder for each print, so lines from an earlier print never reach the next
// comparison. Use the three-argument overload when pictures or text ops must be inspected.
QStringList imprimir(const FichaImpresa &f, const OpcionesImpresion &o)
{
    RecordingPrinterDevice p;
    return imprimir(f, o, p);
}

// Row r of the vaccination list with its four dose lines.
QStringList filaVacunas(const QString &titulo, const QStringList &fechas = {"?", "?", "?", "?"})
{
    // Each row prints nine lines: its title, then each dose line followed by an empty line. An
    // empty dose prints "?", hence the default, and fechas needs at least four entries. Thirteen
    // rows make 117 lines, which with the three heading lines gives the 120 checked in
    // emptyHistoryPrintsTheWholeVaccinationList.
    return {titulo, "Fecha 1a. dosis: " + fechas[0], "", "Fecha 2a. dosis: " + fechas[1],
            "",     "Fecha 3a. dosis: " + fechas[2], "", "Fecha dosis de refuerzo: " + fechas[3],
            ""};
}

} // namespace

class TestSeccionesTexto : public QObject {
    Q_OBJECT
private slots:
    void headerAndSummaryOnly()
    {
        FichaImpresa f = fichaVacia();
        f.combos[0].valor.texto = "Pediatría";
        f.datos[4].valor.texto = "0000000012";
        f.datos[1].valor.texto = "Ana";
        f.datos[16].valor.texto = "Asma leve.\r\nControl anual";
        f.edad.valor.texto = "7 años";
        f.genero = "Mujer";
        // Personal, Familia and Quimica are selected, yet with soloResumen only the summary
        // follows the header, so the flag overrides the section choice.
        OpcionesImpresion o = solo({Personal, Familia, Quimica});
        o.soloResumen = true;

        RecordingPrinterDevice p;
        ImprimirFicha(p, f, o, kHoy);
        // The surname box is empty, so the name line starts with ", " before the first name. The
        // summary's CR LF splits it into two printed lines, and every caption/value pair ends with
        // an empty line.
        QCOMPARE(p.lines(), QStringList({"Fecha (date): martes, 20 de marzo de 2012",
                                         "",
                                         "Tipo de paciente - Especialidad:",
                                         "Pediatría",
                                         "",
                                         "Registro - No. Historial:",
                                         "0000000012",
                                         "",
                                         "Apellidos, Nombre del paciente:",
                                         ", Ana",
                                         "",
                                         "Edad:",
                                         "7 años",
                                         "",
                                         "Género (sex):",
                                         "Mujer (Female)",
                                         "",
                                         "Historial clínico acumulativo - resumen:",
                                         "Asma leve.",
                                         "Control anual",
                                         ""}));
        QVERIFY(p.pictures().isEmpty());
        QCOMPARE(p.orientation(), PrinterDevice::Portrait);
        QVERIFY(p.endDoc());
        QCOMPARE(p.pages(1), 1);

        // An empty history still prints its caption, then two empty lines.
        f.datos[16].valor.texto.clear();
        QCOMPARE(imprimir(f, o), QStringList({"Historial clínico acumulativo - resumen:", "", ""}));
    }

    void genderIsMaleOnlyForExactlyHombre_data()
    {
        QTest::addColumn<QString>("genero");
        QTest::addColumn<QString>("impreso");
        // Only the exact word "Hombre" gives the male label; empty text and any other letter case
        // fall back to the female one.
        QTest::newRow("Hombre") << "Hombre"
                                << "Hombre (Male)";
        QTest::newRow("Mujer") << "Mujer"
                               << "Mujer (Female)";
        QTest::newRow("empty") << ""
                               << "Mujer (Female)";
        QTest::newRow("lower case") << "hombre"
                                    << "Mujer (Female)";
    }
    void genderIsMaleOnlyForExactlyHombre()
    {
        QFETCH(QString, genero);
        QFETCH(QString, impreso);
        FichaImpresa f = fichaVacia();
        f.genero = genero;
        RecordingPrinterDevice p;
        // solo({}) selects no section, so only the header is printed.
        ImprimirFicha(p, f, solo({}), kHoy);
        // Index 15 is the gender value. Index 0 is the date and 1 is blank, then four
        // caption/value/blank triples for type, record, name and age fill 2 to 13, and the gender
        // caption sits at 14.
        QCOMPARE(p.lines().at(15), impreso);
    }

    void personalSection()
    {
        FichaImpresa f = fichaVacia();
        // Empty fields and no relationship: only the picture.
        f.foto = QImage(200, 100, QImage::Format_RGB32);
        RecordingPrinterDevice p;
        // With every box empty the section prints no text at all; only the picture op is recorded.
        QCOMPARE(imprimir(f, solo({Personal}), p), QStringList());
        // Scaled into the 1380-twip frame, proportions kept, centred in it, 500 twips
        // inside the right edge of the printable area, at the frame's top.
        const QList<Op> fotos = p.pictures();
        QCOMPARE(fotos.size(), 1);
        // A 200 by 100 image keeps its 2:1 ratio, so a width of 1380 gives a height of 690.
        // Centring adds (1380 - 690) / 2 = 345 below the frame top at 120, and the left edge lies
        // 500 + 1380 = 1880 twips before the printable width.
        QCOMPARE(QRectF(fotos[0].x, fotos[0].y, fotos[0].w, fotos[0].h),
                 QRectF(p.printableWidth() - 1880, 120 + 345, 1380, 690));
        QCOMPARE(fotos[0].page, 1);

        // The relationship prints before the identity document even when that one and
        // the contact are empty; names and record number only in the header.
        f.datos[0].valor.texto = "Dra. Ruiz";
        f.datos[1].valor.texto = "Ana";
        f.datos[2].valor.texto = "García";
        f.datos[4].valor.texto = "0000000012";
        // The trailing CR LF leaves an extra empty line after "Fiebre", so this caption ends with
        // two empty lines.
        f.datos[7].valor.texto = "Fiebre\r\n";
        f.combos[1].valor.texto = "Madre";
        // A single space counts as filled and is printed as it is.
        f.datos[10].valor.texto = " ";
        f.datos[16].valor.texto = "Sin antecedentes";
        QCOMPARE(imprimir(f, solo({Personal})),
                 QStringList({"Doctor (a) del paciente:", "Dra. Ruiz", "", "Motivo de la consulta:", "Fiebre", "", "",
                              "Parentesco:", "Madre", "", "Teléfono:", " ", "",
                              "Historial clínico acumulativo - resumen:", "Sin antecedentes", ""}));
    }

    void growthSection()
    {
        FichaImpresa f = fichaVacia();
        f.datos[115].valor.texto = "P50";
        f.datos[114].valor.texto = "01/02/2012: 1,10 m";
        f.datos[32].valor.texto = "Normal";
        f.datos[17].valor.texto = "1,70";
        // Print order is Predicción, Peso/Edad, Patrón and then the cumulative data, not box
        // order: box 115 prints before box 32, and box 114 prints last. This matches the record
        // order in tst_CamposPaciente, where Peso/Edad is field 29 and the cumulative data field
        // 35.
        QCOMPARE(imprimir(f, solo({Crecimiento})),
                 QStringList({"Predicción:", "1,70", "", "Peso/Edad:", "P50", "", "Patrón:", "Normal", "",
                              "Datos de crecimiento acumulativo de citas anteriores:", "01/02/2012: 1,10 m", ""}));
    }

    void familySection()
    {
        FichaImpresa f = fichaVacia();
        // An empty file prints nothing for this section, not even captions.
        QCOMPARE(imprimir(f, solo({Familia})), QStringList());
        f.combos[3].valor.texto = "Bueno";
        QCOMPARE(imprimir(f, solo({Familia})), QStringList({"Clima familiar:", "Bueno", ""}));
        f.datos[36].valor.texto = "Maestra";
        f.combos[2].valor.texto = "Primaria";
        f.datos[38].valor.texto = "1,80";
        // Combo boxes 2 and 3 print between text boxes 36 and 38, so the section follows its own
        // field order and does not group fields by control.
        QCOMPARE(imprimir(f, solo({Familia})),
                 QStringList({"Profesión de la persona de contacto:", "Maestra", "", "Estudios realizados:", "Primaria",
                              "", "Clima familiar:", "Bueno", "", "Estatura padre:", "1,80", ""}));
    }

    void emptyHistoryPrintsTheWholeVaccinationList()
    {
        const QStringList lineas = imprimir(fichaVacia(), solo({Historia}));
        QCOMPARE(lineas.size(), 120);
        QStringList esperado{"DATOS SOBRE LAS VACUNAS", "", ""};
        for (const QString &titulo : ficha::titulosPorDefecto())
            esperado += filaVacunas(titulo);
        QCOMPARE(lineas, esperado);
    }

    void historyOrder()
    {
        FichaImpresa f = fichaVacia();
        f.datos[56].valor.texto = "20/04/2012";
        f.datos[45].valor.texto = "Tos";
        f.titulosVacunas[1].texto = "POLIO ORAL";
        // Dose box 5 is row 1's second dose, since row 1 starts at box 4; only that row's second
        // date line shows it.
        f.dosis[5].texto = "02/03/2011";
        f.otras.valor.texto = "Gripe 2011";
        f.datos[112].valor.texto = "Mejor";
        f.datos[55].valor.texto = "Estable";
        RecordingPrinterDevice p;
        // Familia is selected but empty, so it adds no lines.
        const QStringList lineas = imprimir(f, solo({Historia, Familia}), p);
        QCOMPARE(lineas.mid(0, 12),
                 QStringList({"Enfermedad actual (EA), examen general:", "Tos", "", "Evolución:", "Estable", "",
                              "Fecha del próximo control:", "20/04/2012", "", "DATOS SOBRE LAS VACUNAS", "", ""}));
        QCOMPARE(lineas.mid(21, 9), filaVacunas("POLIO ORAL", {"?", "02/03/2011", "?", "?"}));
        // 12 + 13 * 9 = 129 is the first line after the last vaccine row; the free text and box
        // 112's evolution come there.
        QCOMPARE(lineas.mid(12 + 13 * 9), QStringList({"OTRAS:", "Gripe 2011", "", "Evolución:", "Mejor", ""}));

        // The heading in the look of the doctor's caption; a dose line, "?" included,
        // in its box's look.
        const QList<Op> t = p.texts();
        const Op titulo = t.at(kLineasCabecera + 9);
        QCOMPARE(titulo.text, QString("DATOS SOBRE LAS VACUNAS"));
        QCOMPARE(titulo.font, f.datos[0].etiqueta.aspecto);
        QVERIFY(t.at(kLineasCabecera + 13).font.bold);
    }

    void sectionsComeInTheirFixedOrder()
    {
        FichaImpresa f = fichaVacia();
        f.datos[3].valor.texto = "personal";
        f.datos[18].valor.texto = "crecimiento";
        f.datos[35].valor.texto = "familia";
        // The selection lists the sections in reverse order, yet Personal still prints first, then
        // growth, then family.
        const QStringList lineas = imprimir(f, solo({Familia, Crecimiento, Personal}));
        QCOMPARE(lineas, QStringList({"Fecha 1a. consulta:", "personal", "", "Velocidad:", "crecimiento", "",
                                      "Familia:", "familia", ""}));
    }
};

NUBROVEL_TEST(TestSeccionesTexto)
#include "tst_SeccionesTexto.moc"
