/*
 * Checks the rules applied before a patient record is saved. LeerRegistro parses the record number
 * text and TextoRegistro writes it back, while RegistroCambiado and NombreCambiado compare the
 * boxes with the stored keys. FotografiaAGuardar picks the photo path to store. ComprobarGuardado
 * runs the checks in a fixed order and returns either the first refusal, with its message and the
 * box to focus, or the keys to save under.
 */
#include "patients/record/ReglasGuardado.h"
#include "support/TestRegistry.h"

#include <QtTest>

using namespace ficha;

class TestReglasGuardado : public QObject {
    Q_OBJECT
private slots:
    void recordNumber_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("numero"); // 0: refused
        // After trimming, only digits are read. Any number of leading zeros is allowed and the
        // value must be from 1 to 9999999999; signs, inner blanks, letters and empty text are
        // refused.
        QTest::newRow("plain") << "42" << qint64(42);
        QTest::newRow("ten digits shown") << "0000000042" << qint64(42);
        QTest::newRow("many leading zeros") << "000000000000000123" << qint64(123);
        QTest::newRow("largest") << "9999999999" << qint64(9999999999);
        QTest::newRow("blanks around") << " 7 " << qint64(7);
        QTest::newRow("eleven digits") << "10000000000" << qint64(0);
        QTest::newRow("fifteen digits") << "999999999999999" << qint64(0);
        QTest::newRow("twenty-five digits") << QString(25, '9') << qint64(0);
        QTest::newRow("zero") << "0" << qint64(0);
        QTest::newRow("zeros") << "0000000000" << qint64(0);
        QTest::newRow("pasted letters") << "12a" << qint64(0);
        QTest::newRow("sign") << "+12" << qint64(0);
        QTest::newRow("inner blank") << "1 2" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
    }
    void recordNumber()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, numero);
        QCOMPARE(LeerRegistro(texto).value_or(0), numero);
        // An accepted number is written back without the ten-digit padding, so "0000000042" gives
        // "42".
        if (numero)
            QCOMPARE(TextoRegistro(*LeerRegistro(texto)), QString::number(numero));
    }

    void changedNumberAndNames()
    {
        // The box text is compared with the stored number, and an empty box counts as changed.
        QVERIFY(!RegistroCambiado("42", 42));
        QVERIFY(RegistroCambiado("41", 42));
        QVERIFY(RegistroCambiado("", 42));
        const ClavesPaciente c{42, "Ana", "O'Brien"};
        // Names compare exactly, so a change of case or a leading blank counts as a change.
        // NormalizarNombre trims both ends, tabs included, and keeps inner spaces.
        QVERIFY(!NombreCambiado("Ana", "O'Brien", c));
        QVERIFY(NombreCambiado("ana", "O'Brien", c));
        QVERIFY(NombreCambiado(" Ana", "O'Brien", c));
        QCOMPARE(NormalizarNombre("  Ana María \t"), QString("Ana María"));
    }

    void storedPhoto()
    {
        const QString app = "/datos/Nubrovel/";
        const QString foto = app + "Fotografias/0000000042/ana.jpg";
        // The patient's own photo is stored as its path unless the third argument is true; a
        // default picture or no picture stores an empty text.
        QCOMPARE(FotografiaAGuardar(foto, app, false), foto);
        QCOMPARE(FotografiaAGuardar(foto, app, true), QString());
        QCOMPARE(FotografiaAGuardar(app + "icocamara.jpg", app, false), QString());
        QCOMPARE(FotografiaAGuardar(app + "iconinababy.jpg", app, false), QString());
        QCOMPARE(FotografiaAGuardar("", app, false), QString());
    }

    // Each row is one save attempt: whether the patient is new, the record, specialty, gender
    // picked, name and surnames, then the refusal text expected and the box to focus.
    void refusalsInOrder_data()
    {
        QTest::addColumn<bool>("nuevo");
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("especialidad");
        QTest::addColumn<bool>("genero");
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("apellidos");
        QTest::addColumn<QString>("mensaje"); // "" when accepted
        QTest::addColumn<int>("foco");
        const QString esp = "Pediatría";
        const QString ph = "Seleccione especialidad...";
        const int ninguno = int(FocoRechazo::Ninguno);
        // With everything wrong the record number is refused first, so the number check runs
        // before any other.
        QTest::newRow("all wrong: number first") << true << "" << ph << false << ""
                                                 << "" << kRegistroVacio.texto << int(FocoRechazo::Registro);
        QTest::newRow("blank number") << false << "   " << esp << true << "Ana"
                                      << "Ruiz" << kRegistroVacio.texto << int(FocoRechazo::Registro);
        // An eleven-digit number is refused as not valid before the placeholder specialty in the
        // same row is looked at.
        QTest::newRow("number too long") << false << "12345678901" << ph << true << "Ana"
                                         << "Ruiz" << kRegistroNoValido.texto << int(FocoRechazo::Registro);
        QTest::newRow("number zero") << false << "0" << esp << true << "Ana"
                                     << "Ruiz" << kRegistroNoValido.texto << int(FocoRechazo::Registro);
        // The placeholder text "Seleccione especialidad..." counts as no specialty.
        QTest::newRow("placeholder specialty") << true << "5" << ph << false << ""
                                               << "" << kSinEspecialidad.texto << int(FocoRechazo::Especialidad);
        // A missing gender stops a new patient, with no box to focus, while a stored patient with
        // no gender picked is saved.
        QTest::newRow("no gender, new") << true << "5" << esp << false << ""
                                        << "" << kSinGenero.texto << ninguno;
        QTest::newRow("no gender, stored") << false << "5" << esp << false << "Ana"
                                           << "Ruiz"
                                           << "" << ninguno;
        // A name of blanks is refused with focus on the name, and empty surnames with the same
        // message but focus on the surnames.
        QTest::newRow("blank name") << true << "5" << esp << true << "  "
                                    << "Ruiz" << kSinNombre.texto << int(FocoRechazo::Nombre);
        QTest::newRow("no surnames") << true << "5" << esp << true << "Ana"
                                     << "" << kSinNombre.texto << int(FocoRechazo::Apellidos);
        // On acceptance the keys hold the parsed number, 5 from "005", and the trimmed name and
        // surnames.
        QTest::newRow("accepted") << true << "005" << esp << true << " Ana "
                                  << "O'Brien "
                                  << "" << ninguno;
    }
    void refusalsInOrder()
    {
        QFETCH(bool, nuevo);
        QFETCH(QString, registro);
        QFETCH(QString, especialidad);
        QFETCH(bool, genero);
        QFETCH(QString, nombre);
        QFETCH(QString, apellidos);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        const auto r = ComprobarGuardado({nuevo, registro, especialidad, genero, nombre, apellidos});
        if (const auto *rechazo = std::get_if<RechazoGuardado>(&r)) {
            QCOMPARE(rechazo->mensaje.titulo, QString("No se puede guardar"));
            QCOMPARE(rechazo->mensaje.texto, mensaje);
            QCOMPARE(int(rechazo->foco), foco);
        } else {
            QCOMPARE(QString(), mensaje);
            const auto &claves = std::get<ClavesPaciente>(r);
            QCOMPARE(claves.registro, LeerRegistro(registro).value());
            QCOMPARE(claves.nombre, nombre.trimmed());
            QCOMPARE(claves.apellidos, apellidos.trimmed());
        }
    }

    void messagesOfTheSave()
    {
        const QChar cr(13);
        // Two-line messages are joined by a carriage return, char 13.
        QCOMPARE(kRegistroExistente.texto, QString("Ya existe un paciente con ese número de registro.") + cr
                                               + "Cambie el número y vuelva a guardar.");
        QCOMPARE(kRegistroDeOtro.texto, QString("Ya existe otro paciente con ese número de registro.") + cr
                                            + "Cambie el número y vuelva a guardar.");
        QCOMPARE(kNombreExistente.texto, QString("Ya existe un paciente con ese nombre y apellidos."));
        QCOMPARE(kSinGenero.texto, QString("Debe seleccionar un género. Haga clic sobre la imagen") + cr
                                       + "para seleccionar si el paciente es hombre o mujer.");
        // These four messages share the title that refusals from ComprobarGuardado carry.
        for (const Mensaje *m : {&kRegistroExistente, &kRegistroDeOtro, &kNombreExistente, &kErrorAlGuardar})
            QCOMPARE(m->titulo, QString("No se puede guardar"));
    }
};

NUBROVEL_TEST(TestReglasGuardado)
#include "tst_ReglasGuardado.moc"
