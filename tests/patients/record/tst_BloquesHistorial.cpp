/*
 * Checks, byte for byte, the blocks that NuevoHistorial and NuevoCrecimiento put in front of a
 * cumulative log. Each new block opens with CabeceraModificado for the given date and closes with
 * a dash rule: 115 dashes for the history, 44 for growth. The previous log then follows unchanged.
 * The history block holds only those of the five consultation texts that do not already occur in
 * the log. Growth repeats every filled measure unless that whole block already occurs. Telling old
 * text from new ignores CR LF versus LF, but letter case counts.
 */
#include "patients/record/BloquesHistorial.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

namespace {

// Fixed date, so the header is known; kCabecera is its exact form, blank line included.
const QDate kInicio(2012, 3, 15);
const QString kCabecera = QString::fromUtf8("Modificado el: jueves, 15 de marzo de 2012\r\n\r\n");
// A rule closes a block and is followed by an empty line; the previous log comes right after it.
const QString kReglaHistorial = QString(115, '-') + "\r\n\r\n";
const QString kReglaCrecimiento = QString(44, '-') + "\r\n\r\n";

// Eight measure slots. Only height (2) and weight (3) are set here; the empty slots are left out
// of a growth block.
std::array<QString, 8> medidas(const QString &talla, const QString &peso)
{
    std::array<QString, 8> m;
    m[2] = talla; // box 19
    m[3] = peso; // box 20
    return m;
}

} // namespace

class TestBloquesHistorial : public QObject {
    Q_OBJECT
private slots:
    void header() { QCOMPARE(CabeceraModificado(kInicio), kCabecera); }

    void firstHistoryBlockByteForByte()
    {
        const std::array<QString, 5> consulta{"Fiebre alta", "Tos", "Gripe", "Viral", "Reposo"};
        // EA and SÍNTOMAS end with an empty line, while the last three sections end with a single
        // CR LF before the rule.
        const QString esperado = kCabecera + "ENFERMEDAD ACTUAL (EA), examen general: \r\nFiebre alta\r\n\r\n"
                                 + QString::fromUtf8("SÍNTOMAS: \r\nTos\r\n\r\n") + "ENFERMEDAD: \r\nGripe\r\n"
                                 + QString::fromUtf8("DIAGNÓSTICO: \r\nViral\r\n") + "TRATAMIENTO: \r\nReposo\r\n"
                                 + kReglaHistorial;
        const QString primero = NuevoHistorial("", consulta, kInicio);
        QCOMPARE(primero, esperado);
        // Saving again unchanged adds nothing.
        QCOMPARE(NuevoHistorial(primero, consulta, kInicio), primero);
    }

    // When the log is empty a block is written even though every text is empty, so it holds only
    // the header and the rule.
    void emptyHistoryAlwaysGetsABlock() { QCOMPARE(NuevoHistorial("", {}, kInicio), kCabecera + kReglaHistorial); }

    void onlyTheNewSectionIsAdded()
    {
        const QString anterior = "Modificado el: ...\r\n\r\nTRATAMIENTO: \r\nReposo\r\nFiebre alta\r\n";
        const std::array<QString, 5> consulta{"Fiebre alta", "Tos seca", "", "", "Reposo"};
        // "Fiebre alta" already occurs, though after TRATAMIENTO, and so does "Reposo". Only the
        // symptoms are new, so they alone form the block.
        QCOMPARE(NuevoHistorial(anterior, consulta, kInicio),
                 kCabecera + QString::fromUtf8("SÍNTOMAS: \r\nTos seca\r\n\r\n") + kReglaHistorial + anterior);
        // Letter case matters: "reposo" is new text.
        const std::array<QString, 5> minusculas{"", "", "", "", "reposo"};
        QCOMPARE(NuevoHistorial(anterior, minusculas, kInicio),
                 kCabecera + "TRATAMIENTO: \r\nreposo\r\n" + kReglaHistorial + anterior);
    }

    void lineBreaksOfTheBoxDoNotMakeNewText()
    {
        // The stored text has CR LF; a text box may give the same text back with LF.
        const QString anterior = "TRATAMIENTO: \r\nParacetamol\r\n10 ml\r\n";
        const std::array<QString, 5> consulta{"", "", "", "", "Paracetamol\n10 ml"};
        // The LF text matches the stored CR LF text, so nothing is new and the log comes back as
        // it was, without a header.
        QCOMPARE(NuevoHistorial(anterior, consulta, kInicio), anterior);
        QString enCaja = anterior;
        enCaja.replace("\r\n", "\n");
        const std::array<QString, 5> igual{"", "", "", "", "Paracetamol\r\n10 ml"};
        // The reverse holds too: a log stored with LF matches a box giving CR LF.
        QCOMPARE(NuevoHistorial(enCaja, igual, kInicio), enCaja);
    }

    void growthBlockByteForByte()
    {
        std::array<QString, 8> m = medidas("1,84", "74,3");
        m[0] = QString::fromUtf8("Normal");
        m[5] = "12";
        // Label and value share one line; the empty slots 1, 4, 6 and 7 print nothing.
        const QString esperado = kCabecera + QString::fromUtf8("Predicción: Normal\r\n")
                                 + "Talla (m. ej.1,84): 1,84\r\n" + "Peso (Kg ej.74,3): 74,3\r\n" + "Branquial: 12\r\n"
                                 + kReglaCrecimiento;
        const QString primero = NuevoCrecimiento("", m, kInicio);
        QCOMPARE(primero, esperado);
        QCOMPARE(NuevoCrecimiento(primero, m, kInicio), primero);

        // A changed measure adds a block with every filled measure, newest first.
        const std::array<QString, 8> despues = medidas("1,86", "74,3");
        const QString segundo = NuevoCrecimiento(primero, despues, QDate(2012, 4, 2));
        // Prediction and branquial are empty this time, so the second block holds only height and
        // weight, and the first block stays below it.
        QCOMPARE(segundo, QString::fromUtf8("Modificado el: lunes, 2 de abril de 2012\r\n\r\n")
                              + "Talla (m. ej.1,84): 1,86\r\nPeso (Kg ej.74,3): 74,3\r\n" + kReglaCrecimiento
                              + primero);
        // Back to the measures of the first visit: that block already occurs.
        QCOMPARE(NuevoCrecimiento(segundo, m, kInicio), segundo);
    }

    void growthWithoutMeasuresAddsNothing()
    {
        // Unlike the history, growth with no measure adds no block, not even to an empty log.
        QCOMPARE(NuevoCrecimiento("", {}, kInicio), QString());
        QCOMPARE(NuevoCrecimiento("log", {}, kInicio), QString("log"));
        QString enCaja = NuevoCrecimiento("", medidas("1,84", ""), kInicio);
        enCaja.replace("\r\n", "\n");
        // The occurrence check also ignores line-break form for growth blocks.
        QCOMPARE(NuevoCrecimiento(enCaja, medidas("1,84", ""), kInicio), enCaja);
    }
};

NUBROVEL_TEST(TestBloquesHistorial)
#include "tst_BloquesHistorial.moc"
