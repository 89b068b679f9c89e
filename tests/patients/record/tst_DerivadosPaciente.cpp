/*
 * Checks the values derived from a patient's stored fields: the age text from a birth date, the
 * default picture for an age and gender, and whether a picture counts as the patient's own photo.
 * It also checks the gender strings, the record number as displayed and the six header labels. The
 * age text is what ImagenPorDefecto reads, its picture must be in the list imagenesPorDefecto
 * returns, and TieneFotoPropia treats each name in that list as no photo.
 */
#include "patients/record/DerivadosPaciente.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

class TestDerivadosPaciente : public QObject {
    Q_OBJECT
private slots:
    // Each row pairs a birth date in dd/MM/yyyy with the age text expected on 15/03/2012; an
    // unreadable date, a day that does not exist or a date in the future gives "?".
    void ageText_data()
    {
        QTest::addColumn<QString>("nacimiento");
        QTest::addColumn<QString>("edad");
        // Today is the start-up date 15/03/2012 (2012 is a leap year).
        QTest::newRow("born today") << "15/03/2012"
                                    << "0 m 0 d";
        QTest::newRow("born tomorrow") << "16/03/2012"
                                       << "?";
        QTest::newRow("empty") << ""
                               << "?";
        QTest::newRow("short form") << "1/2/2003"
                                    << "?";
        QTest::newRow("not a calendar day") << "31/02/2010"
                                            << "?";
        QTest::newRow("same month") << "02/03/2012"
                                    << "0 m 13 d";
        // The 20th is not yet reached on the 15th, so no month counts: 9 days left of leap
        // February plus 15 of March make 24.
        QTest::newRow("one month, day not reached") << "20/02/2012"
                                                    << "0 m 24 d";
        QTest::newRow("one month, day reached") << "10/02/2012"
                                                << "1 m 5 d";
        QTest::newRow("two months, day reached") << "10/01/2012"
                                                 << "2 m 5 d";
        // February has no 31st, so the monthly mark falls on 29 February: two months from 31
        // December, then 15 days to 15 March.
        QTest::newRow("born on the 31st") << "31/12/2011"
                                          << "2 m 15 d";
        // Up to 729 days the age stays in months and days: 23 whole months to 17 February 2012,
        // then 12 + 15 = 27 days.
        QTest::newRow("729 days") << "17/03/2010"
                                  << "23 m 27 d";
        // From 730 days on it is whole years, and the birthday on the 16th is still to come, so 1
        // rather than 2.
        QTest::newRow("730 days, birthday to come") << "16/03/2010"
                                                    << "1";
        QTest::newRow("day before birthday") << "16/03/1970"
                                             << "41";
        QTest::newRow("birthday") << "15/03/1970"
                                  << "42";
        QTest::newRow("birth month later") << "01/04/1970"
                                           << "41";
    }
    void ageText()
    {
        QFETCH(QString, nacimiento);
        QFETCH(QString, edad);
        QCOMPARE(TextoEdad(nacimiento, QDate(2012, 3, 15)), edad);
    }

    // An age text maps to a woman's and a man's picture by band: "?" gives one picture for both,
    // month ages and years up to 8 the first band, 9 to 16 the next, 17 to 50 the next, and 51 on
    // the last.
    void defaultPicture_data()
    {
        QTest::addColumn<QString>("edad");
        QTest::addColumn<QString>("mujer");
        QTest::addColumn<QString>("hombre");
        QTest::newRow("unknown") << "?"
                                 << "icocamara.jpg"
                                 << "icocamara.jpg";
        QTest::newRow("months") << "0 m 0 d"
                                << "iconinababy.jpg"
                                << "iconinobaby.jpg";
        QTest::newRow("8") << "8"
                           << "iconinababy.jpg"
                           << "iconinobaby.jpg";
        QTest::newRow("9") << "9"
                           << "iconinha.jpg"
                           << "iconinho.jpg";
        QTest::newRow("16") << "16"
                            << "iconinha.jpg"
                            << "iconinho.jpg";
        QTest::newRow("17") << "17"
                            << "icompaciente.jpg"
                            << "icopaciente.jpg";
        QTest::newRow("50") << "50"
                            << "icompaciente.jpg"
                            << "icopaciente.jpg";
        QTest::newRow("51") << "51"
                            << "icoanciana.jpg"
                            << "icoanciano.jpg";
    }
    void defaultPicture()
    {
        QFETCH(QString, edad);
        QFETCH(QString, mujer);
        QFETCH(QString, hombre);
        QCOMPARE(ImagenPorDefecto(edad, true), mujer);
        QCOMPARE(ImagenPorDefecto(edad, false), hombre);
        QVERIFY(imagenesPorDefecto().contains(mujer) && imagenesPorDefecto().contains(hombre));
    }

    void defaultPicturesCountAsNoPhoto()
    {
        const QString app = "/home/ana/.local/share/Nubrovel/";
        // One shared picture for unknown age plus a woman's and a man's for each of four bands
        // make nine, and each counts as no own photo both bare and with the app folder in front.
        QCOMPARE(imagenesPorDefecto().size(), 9);
        for (const QString &n : imagenesPorDefecto()) {
            QVERIFY(!TieneFotoPropia(app + n, app));
            QVERIFY(!TieneFotoPropia(n, app));
        }
        QVERIFY(!TieneFotoPropia("", app));
        // A name outside the list, a default name inside a subfolder and a default name in other
        // letter case all count as an own photo, so the comparison is exact and case-sensitive.
        QVERIFY(TieneFotoPropia(app + "icobaby.jpg", app));
        QVERIFY(TieneFotoPropia(app + "Fotografias/0000000007/icocamara.jpg", app));
        QVERIFY(TieneFotoPropia(app + "ICOCAMARA.JPG", app));
    }

    void genderAndRecordNumber()
    {
        QVERIFY(EsMujer("Mujer"));
        QVERIFY(!EsMujer("mujer") && !EsMujer("") && !EsMujer("Hombre"));
        QCOMPARE(GeneroGuardado(true), QString("Mujer"));
        QCOMPARE(GeneroGuardado(false), QString("Hombre"));

        // As box 4 shows it, and as a list line made from the stored bytes.
        const QList<std::pair<QString, QString>> registros{{"42", "0000000042"},
                                                           {"00042", "0000000042"},
                                                           {"9999999999", "9999999999"},
                                                           {"123456789012", "123456789012"},
                                                           {"12a", "12a"},
                                                           {" 42", " 42"},
                                                           {"", ""},
                                                           {"99999999999999999999", "99999999999999999999"},
                                                           {"-4", "-4"},
                                                           {"Nº 4", "Nº 4"}};
        // Digit texts shorter than ten characters are padded with leading zeros to ten. Longer
        // numbers, text with letters, signs or blanks, and the empty text come back unchanged, and
        // the byte overload on the UTF-8 form must agree with the string one.
        for (const auto &[guardado, mostrado] : registros) {
            QCOMPARE(RegistroMostrado(guardado), mostrado);
            RegistroEscrito escrito;
            QCOMPARE(QString::fromUtf8(RegistroMostrado(guardado.toUtf8(), escrito)), mostrado);
        }
    }

    // CabecerasPaciente returns the six labels in a fixed order; a gender never set leaves
    // "Género: " with nothing after it.
    void headerLabels()
    {
        DatosCabecera d;
        d.especialidad = "Pediatría";
        d.nombre = "María José";
        d.apellidos = "Núñez";
        d.fechaNacimiento = "02/07/1992";
        d.edad = "19";
        d.proximaConsulta = "20/03/2012";
        const auto c = CabecerasPaciente(d);
        QCOMPARE(c[0], QString("Especialidad - T. paciente: Pediatría"));
        QCOMPARE(c[1], QString("Nombre: María José Núñez"));
        QCOMPARE(c[2], QString("Fecha de nacimiento: 02/07/1992"));
        QCOMPARE(c[3], QString("Género: "));
        QCOMPARE(c[4], QString("Edad: 19"));
        QCOMPARE(c[5], QString("Fecha próxima consulta: 20/03/2012"));

        d.nombre = QString(42, 'a'); // "Nombre: " + 42 + " " + apellidos > 50
        d.especialidad = QString(26, 'e');
        const auto largo = CabecerasPaciente(d);
        // The name line is cut to its first 50 characters and "..." added, so the surnames do not
        // show.
        QCOMPARE(largo[1], ("Nombre: " + QString(42, 'a')) + "...");
        QCOMPARE(largo[0].size(), 54); // exactly 54: not cut
        d.especialidad += "x";
        QCOMPARE(CabecerasPaciente(d)[0], ("Especialidad - T. paciente: " + QString(26, 'e')) + "...");
    }
};

NUBROVEL_TEST(TestDerivadosPaciente)
#include "tst_DerivadosPaciente.moc"
