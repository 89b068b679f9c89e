/*
 * Checks the patient field table that camposPaciente returns and the lookups built on it. Each
 * entry ties a stored field name to one control, with its box index, sheet, form and printed
 * title. The control is a TxtDatos box, a CmbDatos box, or the vaccines, gender or photo control.
 * The tests count fields and distinct indices, and spot-check selected records by their 1-based
 * place. They also list which boxes have date, decimal and computed forms, and check the combo
 * items and closed-list flags. nombresCampos, campoPorNombre and the index lookups must all agree
 * with the table's order.
 */
#include "patients/record/CamposPaciente.h"
#include "support/TestRegistry.h"

#include <QSet>
#include <QtTest>

using namespace ficha;

class TestCamposPaciente : public QObject {
    Q_OBJECT
private slots:
    void everyBoxCarriesExactlyOneField()
    {
        const auto campos = camposPaciente();
        QCOMPARE(int(campos.size()), kNumCampos);
        QSet<QString> nombres;
        QSet<int> txt, cmb;
        int otros = 0;
        for (const auto &c : campos) {
            nombres.insert(c.campo());
            if (c.control == Control::TxtDatos)
                txt.insert(c.indice);
            else if (c.control == Control::CmbDatos)
                cmb.insert(c.indice);
            else
                ++otros;
        }
        // Equal counts mean no two fields share a name. txt and cmb likewise count distinct box
        // indices, so a box used by two fields shows up as a smaller set.
        QCOMPARE(nombres.size(), kNumCampos);
        QCOMPARE(txt.size(), kNumTxtDatos);
        QCOMPARE(cmb.size(), kNumCmbDatos);
        // Exactly three fields use neither text nor combo boxes: the vaccines, gender and photo
        // entries checked below.
        QCOMPARE(otros, 3);
        // Every box index from 0 to kNumTxtDatos - 1 maps to a field; one past the end and -1 give
        // none.
        for (int i = 0; i < kNumTxtDatos; ++i)
            QVERIFY2(campoDeTxtDatos(i), qPrintable(QString::number(i)));
        QVERIFY(!campoDeTxtDatos(kNumTxtDatos));
        QVERIFY(!campoDeCmbDatos(-1));
    }

    void fieldsInRecordOrder_data()
    {
        QTest::addColumn<int>("numero"); // 1-based place in the record
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<int>("control");
        QTest::addColumn<int>("indice");
        QTest::addColumn<int>("hoja");
        QTest::addColumn<int>("forma");
        QTest::addColumn<QString>("etiqueta");
        // Each row is named after its field and stores enums as ints, so QFETCH can read them back
        // for comparison.
        auto row = [](int n, const char *campo, Control c, int i, Hoja h, Forma f, const char *e) {
            QTest::newRow(campo) << n << QString(campo) << int(c) << i << int(h) << int(f) << QString::fromUtf8(e);
        };
        row(1, "Doctor", Control::TxtDatos, 0, Hoja::PicPaciente, Forma::Texto, "Doctor (a) del paciente:");
        row(4, "FIngreso", Control::TxtDatos, 3, Hoja::PicPaciente, Forma::Fecha, "Fecha 1a. consulta:");
        row(5, "Registro", Control::TxtDatos, 4, Hoja::PicPaciente, Forma::NumeroRegistro, "Registro - No. Historial:");
        row(17, "Historial", Control::TxtDatos, 16, Hoja::PicPaciente, Forma::Largo,
            "Historial clínico acumulativo - resumen:");
        row(26, "CrecimientoIMC", Control::TxtDatos, 25, Hoja::PicCrecimiento, Forma::Calculado, "IMC:");
        row(28, "CrecimientoPesoTalla", Control::TxtDatos, 27, Hoja::PicCrecimiento, Forma::Texto, "Peso/Talla:");
        // Box index does not always follow record place: field 29 uses box 115 and field 35 uses
        // box 114, while field 30 goes back to box 28.
        row(29, "CrecimientoPesoEdad", Control::TxtDatos, 115, Hoja::PicCrecimiento, Forma::Texto, "Peso/Edad:");
        row(30, "CrecimientoCefalicoEdad", Control::TxtDatos, 28, Hoja::PicCrecimiento, Forma::Texto,
            "Cefálico / Edad:");
        row(35, "CrecimientoAcumulativo", Control::TxtDatos, 114, Hoja::PicCrecimiento, Forma::Largo,
            "Datos de crecimiento acumulativo de citas anteriores:");
        row(36, "Perinatal", Control::TxtDatos, 33, Hoja::PicFamilia, Forma::Largo, "Perinatal:");
        row(42, "EstaturaMadre", Control::TxtDatos, 39, Hoja::PicFamilia, Forma::Decimal, "Estatura madre:");
        row(60, "HFAnalisis", Control::TxtDatos, 57, Hoja::PicHematologia, Forma::Fecha, "Fecha del análisis:");
        row(116, "ConductaOperativa", Control::TxtDatos, 113, Hoja::PicOrientacion, Forma::Largo,
            "Conducta operativa:");
        row(117, "TipoPaciente", Control::CmbDatos, 0, Hoja::PicPaciente, Forma::Lista,
            "Tipo de paciente - Especialidad:");
        row(130, "QPCR", Control::CmbDatos, 13, Hoja::PicQuimica, Forma::ListaOEscrita, "QPCR:");
        // Non-box controls use index 0 and an empty title.
        row(131, "Campo6", Control::Vacunas, 0, Hoja::PicVacunas, Forma::Cartilla, "");
        row(132, "Genero", Control::Genero, 0, Hoja::PicPaciente, Forma::Genero, "");
        row(133, "Fotografia", Control::Foto, 0, Hoja::PicPaciente, Forma::Ruta, "");
    }
    void fieldsInRecordOrder()
    {
        QFETCH(int, numero);
        QFETCH(QString, nombre);
        QFETCH(int, control);
        QFETCH(int, indice);
        QFETCH(int, hoja);
        QFETCH(int, forma);
        QFETCH(QString, etiqueta);
        // numero is 1-based, so the entry sits at numero - 1.
        const CampoPaciente &c = camposPaciente()[numero - 1];
        QCOMPARE(c.campo(), nombre);
        QCOMPARE(int(c.control), control);
        QCOMPARE(c.indice, indice);
        QCOMPARE(int(c.hoja), hoja);
        QCOMPARE(int(c.forma), forma);
        QCOMPARE(c.titulo(), etiqueta);
        // This compares addresses, so campoPorNombre must return a pointer into the same storage
        // that camposPaciente() gives on every call.
        QCOMPARE(campoPorNombre(nombre), &c);
        QCOMPARE(nombresCampos().at(numero - 1), nombre);
    }

    void formsThatRulesSingleOut()
    {
        QList<int> fechas, decimales, calculados;
        for (const auto &c : camposPaciente()) {
            if (c.forma == Forma::Fecha)
                fechas << c.indice;
            if (c.forma == Forma::Decimal)
                decimales << c.indice;
            if (c.forma == Forma::Calculado)
                calculados << c.indice;
        }
        // Indices come out in table order. These are the boxes singled out as dates, decimals and
        // computed values; 25 is the IMC box.
        QCOMPARE(fechas, QList<int>({3, 6, 56, 57}));
        QCOMPARE(decimales, QList<int>({19, 20, 38, 39}));
        QCOMPARE(calculados, QList<int>({25, 41}));
    }

    void comboItems()
    {
        // Combo 0 holds only its prompt; combo 1 adds five relationships after its prompt.
        QCOMPARE(itemsCmbDatos(0), QStringList({"Seleccione especialidad..."}));
        QCOMPARE(itemsCmbDatos(1), QStringList({"Seleccione uno...", "Padre", "Madre", "Hermano", "Tutor", "Otro"}));
        QCOMPARE(itemsCmbDatos(12).size(), 8);
        QCOMPARE(itemsCmbDatos(12).at(3), QString("Acido úrico"));
        QCOMPARE(itemsCmbDatos(13).last(), QString("0.8"));
        // QPCR at index 13 is the last combo in record order, and index 14 yields no items.
        QVERIFY(itemsCmbDatos(14).isEmpty());
        // Lists 0 and 1 are closed; list 2 is open.
        QVERIFY(esListaCerrada(0) && esListaCerrada(1) && !esListaCerrada(2));
        // Every combo after the first has items.
        for (int j = 1; j < kNumCmbDatos; ++j)
            QVERIFY(!itemsCmbDatos(j).isEmpty());
    }
};

NUBROVEL_TEST(TestCamposPaciente)
#include "tst_CamposPaciente.moc"
