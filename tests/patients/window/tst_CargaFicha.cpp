// Loading a patient into the patient window: every field into its control, the header
// lines, the age and the default pictures, the photo, the vaccination card.
#include "PacientesFixture.h"
#include "core/BaseDatos.h"
#include "patients/record/CamposPaciente.h"
#include "patients/record/CartillaVacunas.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/PanelVacunas.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/EditColors.h"
#include "platform/ui/Pictures.h"
#include "platform/ui/Twips.h"
#include "support/ArchivoBaseDatos.h"
#include "support/TestRegistry.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest>

using namespace ficha;

namespace {

// A distinct value for every field of the record: several lines for the long texts,
// an item or a typed text for the combo boxes.
QMap<QString, QString> fichaCompleta()
{
    QMap<QString, QString> c;
    for (const CampoPaciente &campo : camposPaciente()) {
        const QString n = campo.campo();
        switch (campo.forma) {
        // A long text with CRLF line ends and a trailing CRLF; the test expects the box to show
        // three blocks for it.
        case Forma::Largo: c[n] = n + QStringLiteral(" línea 1\r\nlínea 2 «") + n + QStringLiteral("»\r\n"); break;
        case Forma::ListaOEscrita:
            // Odd indices take the last item of the combo's list, even indices a typed text that
            // is in no list, so both the matching path and the free-text path are loaded.
            c[n] = campo.indice % 2 ? itemsCmbDatos(campo.indice).last() : QStringLiteral("escrito ") + n;
            break;
        // " ñ" adds a character outside ASCII, which then shows in the header as "Nombre: Nombre ñ
        // Apellidos ñ".
        default: c[n] = n + QStringLiteral(" ñ"); break;
        }
    }
    // The window interprets these fields, so they get real values: Registro is padded, the dates
    // feed the age, the type, contact type and gender must match list items, and empty Fotografia
    // and Campo6 select the default picture and card.
    c["Registro"] = "42";
    c["FNac"] = "02/07/1992";
    c["FIngreso"] = "10/01/2010";
    c["FCitaControl"] = "20/04/2012";
    c["TipoPaciente"] = "Cardiología";
    c["TipoContacto"] = "Madre";
    c["Genero"] = "Mujer";
    c["Fotografia"] = "";
    c["Campo6"] = "";
    return c;
}

QWidget *control(FrmPacientes &w, const CampoPaciente &campo)
{
    // Picks TxtDatos or CmbDatos by the field's control and index; the cast gives both branches
    // the type QWidget*.
    return campo.control == Control::TxtDatos ? w.TxtDatos[campo.indice]
                                              : static_cast<QWidget *>(w.CmbDatos[campo.indice]);
}

} // namespace

class TestCargaFicha : public QObject {
    Q_OBJECT
private slots:
    void everyFieldGoesIntoItsControl()
    {
        PacientesFixture f;
        const QMap<QString, QString> c = fichaCompleta();
        f.anadir(c);
        // A second patient with only its keys, which the CmdMas step uses for the empty look.
        f.paciente(2, "Cardiología");
        auto w = f.abrir();

        int comprobados = 0;
        for (const CampoPaciente &campo : camposPaciente()) {
            // Fields held in other controls are skipped, so that the count below covers only the
            // two box arrays.
            if (campo.control != Control::TxtDatos && campo.control != Control::CmbDatos)
                continue;
            // Registro 42 shows padded to ten digits, "0000000042".
            const QString esperado = campo.campo() == "Registro" ? QStringLiteral("0000000042") : c[campo.campo()];
            QCOMPARE(boxText(control(*w, campo)), esperado);
            ++comprobados;
        }
        // The number of fields checked must equal the number of boxes in TxtDatos and CmbDatos
        // together.
        QCOMPARE(comprobados, kNumTxtDatos + kNumCmbDatos);
        // The two boxes out of the field order.
        QCOMPARE(boxText(w->TxtDatos[115]), c["CrecimientoPesoEdad"]);
        QCOMPARE(boxText(w->TxtDatos[114]), c["CrecimientoAcumulativo"]);
        // A long text shows its lines.
        auto *motivo = qobject_cast<QPlainTextEdit *>(w->TxtDatos[7]);
        QVERIFY(motivo);
        QCOMPARE(motivo->document()->blockCount(), 3);

        QCOMPARE(w->LblDatosPaciente[0]->text(), QString("Especialidad - T. paciente: Cardiología"));
        QCOMPARE(w->LblDatosPaciente[1]->text(), QString("Nombre: Nombre ñ Apellidos ñ"));
        QCOMPARE(w->LblDatosPaciente[2]->text(), QString("Fecha de nacimiento: 02/07/1992"));
        QCOMPARE(w->LblDatosPaciente[3]->text(), QString("Género: Mujer"));
        // Born 02/07/1992, on the start-up date 15/03/2012 the patient is 19, because the July
        // birthday has not come yet.
        QCOMPARE(w->LblDatosPaciente[4]->text(), QString("Edad: 19"));
        QCOMPARE(w->LblDatosPaciente[5]->text(), QString("Fecha próxima consulta: 20/04/2012"));
        QCOMPARE(w->LblEdad->text(), QString("19"));
        QCOMPARE(w->LblLimite->text(), QString("Límite M: ±9 cm"));
        // For "Mujer" ImgGenero[0] shows at x = 11160 twips; in view mode neither image is
        // enabled.
        QVERIFY(esVisible(w->ImgGenero[0]) && !esVisible(w->ImgGenero[1]));
        QVERIFY(!w->ImgGenero[0]->isEnabled() && !w->ImgGenero[1]->isEnabled());
        QCOMPARE(w->ImgGenero[0]->x(), twips::toPx(11160));
        // In view mode no box carries the edit colour.
        for (auto [i, box] : w->TxtDatos)
            QVERIFY2(!hasEditColor(box), qPrintable(QString::number(i)));

        // The next patient has nothing but its keys: every control shows its empty look.
        QTest::mouseClick(w->CmdMas, Qt::LeftButton);
        QCOMPARE(w->LblTotal->text(), QString("2 de 2"));
        QCOMPARE(boxText(w->TxtDatos[4]), QString("0000000002"));
        QCOMPARE(boxText(w->TxtDatos[7]), QString());
        QCOMPARE(boxText(w->TxtDatos[115]), QString());
        // With an empty contact type, CmbDatos[1] shows the placeholder, while CmbDatos[2] shows
        // an empty text.
        QCOMPARE(w->CmbDatos[1]->currentText(), placeholderParentesco());
        QCOMPARE(w->CmbDatos[2]->currentText(), QString());
        // An empty gender field shows here as "Hombre"; in valuesOutsideTheListsAndLongNames, with
        // Genero stored as "", the line shows nothing after the colon.
        QCOMPARE(w->LblDatosPaciente[3]->text(), QString("Género: Hombre"));
        QCOMPARE(w->LblDatosPaciente[5]->text(), QString("Fecha próxima consulta: "));
    }

    void valuesOutsideTheListsAndLongNames()
    {
        PacientesFixture f;
        // Values the lists do not hold as given: 11 digits, 30-letter names, a lower-case type, a
        // contact type outside the list, an empty gender.
        f.anadir({{"Registro", "12345678901"},
                  {"Nombre", QString(30, 'N')},
                  {"Apellidos", QString(30, 'A')},
                  {"TipoPaciente", "cardiología"},
                  {"TipoContacto", "Vecino"},
                  {"Genero", ""}});
        auto w = f.abrir();
        QCOMPARE(w->LblTotal->text(), QString("1 de 1"));
        QCOMPARE(boxText(w->TxtDatos[4]), QString("12345678901")); // longer than ten digits: whole
        // "cardiología" selects the item "Cardiología", so the match ignores case.
        QCOMPARE(w->CmbDatos[0]->currentText(), QString("Cardiología"));
        QCOMPARE(w->CmbDatos[1]->currentText(), placeholderParentesco());
        QCOMPARE(w->LblDatosPaciente[1]->text(),
                 ("Nombre: " + QString(30, 'N') + ' ' + QString(30, 'A')).left(50) + "...");
        QCOMPARE(w->LblDatosPaciente[3]->text(), QString("Género: "));
        // An empty gender takes the man's image and limit (ImgGenero[1], "Límite H: ±10 cm"),
        // though the header line stays blank.
        QVERIFY(esVisible(w->ImgGenero[1]) && !esVisible(w->ImgGenero[0]));
        QCOMPARE(w->LblLimite->text(), QString("Límite H: ±10 cm"));
    }

    // Ages on the start-up date 15/03/2012 and the default picture they choose.
    void ageAndDefaultPicture_data()
    {
        // Worked bounds: 16/03/2010 is 730 days before 15/03/2012 and already shows in years
        // ("1"), while 17/03/2010, at 729 days, shows "23 m 27 d". A future date, an empty date or
        // an impossible date shows "?" with the camera picture.
        QTest::addColumn<QString>("fnac");
        QTest::addColumn<QString>("genero");
        QTest::addColumn<QString>("edad");
        QTest::addColumn<QString>("imagen");
        QTest::newRow("born on the start-up date") << "15/03/2012"
                                                   << "Hombre"
                                                   << "0 m 0 d"
                                                   << "iconinobaby.jpg";
        QTest::newRow("born the day after") << "16/03/2012"
                                            << "Mujer"
                                            << "?"
                                            << "icocamara.jpg";
        QTest::newRow("no birth date") << ""
                                       << "Mujer"
                                       << "?"
                                       << "icocamara.jpg";
        QTest::newRow("not a date") << "31/02/2010"
                                    << "Hombre"
                                    << "?"
                                    << "icocamara.jpg";
        QTest::newRow("730 days") << "16/03/2010"
                                  << "Mujer"
                                  << "1"
                                  << "iconinababy.jpg";
        QTest::newRow("729 days") << "17/03/2010"
                                  << "Hombre"
                                  << "23 m 27 d"
                                  << "iconinobaby.jpg";
        QTest::newRow("born on the 31st") << "31/12/2011"
                                          << "Mujer"
                                          << "2 m 15 d"
                                          << "iconinababy.jpg";
        // 16/03/1995 is the day before the 17th birthday, so 16; the next row, born a day earlier,
        // is 17 and takes another picture.
        QTest::newRow("day before the birthday") << "16/03/1995"
                                                 << "Mujer"
                                                 << "16"
                                                 << "iconinha.jpg";
        QTest::newRow("woman of 17") << "15/03/1995"
                                     << "Mujer"
                                     << "17"
                                     << "icompaciente.jpg";
        QTest::newRow("woman of 51") << "15/03/1961"
                                     << "Mujer"
                                     << "51"
                                     << "icoanciana.jpg";
        QTest::newRow("man of 50") << "16/03/1961"
                                   << "Hombre"
                                   << "50"
                                   << "icopaciente.jpg";
        QTest::newRow("man of 8") << "15/03/2004"
                                  << "Hombre"
                                  << "8"
                                  << "iconinobaby.jpg";
        QTest::newRow("man of 9") << "15/03/2003"
                                  << "Hombre"
                                  << "9"
                                  << "iconinho.jpg";
        QTest::newRow("no gender: a man") << "15/03/1971"
                                          << ""
                                          << "41"
                                          << "icopaciente.jpg";
    }
    void ageAndDefaultPicture()
    {
        QFETCH(QString, fnac);
        QFETCH(QString, genero);
        QFETCH(QString, edad);
        QFETCH(QString, imagen);
        PacientesFixture f;
        f.paciente(1, "Cardiología", genero, fnac);
        auto w = f.abrir();
        QCOMPARE(w->LblEdad->text(), edad);
        QCOMPARE(w->LblDatosPaciente[4]->text(), "Edad: " + edad);
        // The default picture's path lands in RutaFoto, and the shown image equals that file pixel
        // for pixel once both are converted to RGB32.
        QCOMPARE(w->RutaFoto, f.t.ruta(imagen));
        QVERIFY(!w->FotoEsCamara());
        QCOMPARE(w->ImgFoto->picture().toImage().convertToFormat(QImage::Format_RGB32),
                 loadPicture(f.t.ruta(imagen)).convertToFormat(QImage::Format_RGB32));
    }

    void storedPhoto()
    {
        PacientesFixture f;
        // Patient 1's photo file really exists under Fotografias/0000000001, 30 by 20 red pixels.
        QDir().mkpath(f.t.ruta("Fotografias/0000000001"));
        QImage foto(30, 20, QImage::Format_RGB32);
        foto.fill(Qt::red);
        const QString ruta = f.t.ruta("Fotografias/0000000001/foto.png");
        QVERIFY(foto.save(ruta));
        f.anadir({{"Registro", "1"}, {"TipoPaciente", "Cardiología"}, {"FNac", "01/01/1980"}, {"Fotografia", ruta}});
        // Patient 2's stored path names a file that was never created.
        f.anadir({{"Registro", "2"},
                  {"TipoPaciente", "Cardiología"},
                  {"FNac", "01/01/1980"},
                  {"Fotografia", f.t.ruta("Fotografias/0000000002/borrada.jpg")}});
        // A stored default picture counts as no photo: the picture follows the age and sex.
        f.anadir({{"Registro", "3"},
                  {"TipoPaciente", "Cardiología"},
                  {"FNac", "01/01/1980"},
                  {"Genero", "Mujer"},
                  {"Fotografia", f.t.ruta("icopaciente.jpg")}});
        f.anadir({{"Registro", "4"},
                  {"TipoPaciente", "Cardiología"},
                  {"FNac", "01/01/1980"},
                  {"Fotografia", "icobaby.jpg"}});
        auto w = f.abrir();
        // An existing stored photo is shown as is, at its own 30 by 20 size.
        QCOMPARE(w->RutaFoto, ruta);
        QCOMPARE(w->ImgFoto->picture().size(), QSize(30, 20));

        w->CmdMas_Click(); // the file is gone: the camera, the stored path kept
        QCOMPARE(w->RutaFoto, f.t.ruta("Fotografias/0000000002/borrada.jpg"));
        QVERIFY(w->FotoEsCamara());

        w->CmdMas_Click();
        QCOMPARE(w->RutaFoto, f.t.ruta("icompaciente.jpg"));
        QVERIFY(!w->FotoEsCamara());

        // A name that is no picture of ours is a path of its own; missing, it shows the camera.
        w->CmdMas_Click();
        QCOMPARE(w->RutaFoto, QString("icobaby.jpg"));
        QVERIFY(w->FotoEsCamara());

        // A default picture missing from the program folder leaves the camera.
        QVERIFY(QFile::remove(f.t.ruta("icopaciente.jpg")));
        f.paciente(5, "Cardiología", "Hombre", "01/01/1980");
        // Triggering the menu item reloads the list, and CmdMenos then reaches patient 5, as the
        // check of box 4 confirms.
        w->mnuTipoPaciente[0]->trigger();
        w->CmdMenos_Click();
        QCOMPARE(boxText(w->TxtDatos[4]), QString("0000000005"));
        // The default path is still chosen by age and sex, but the file is missing, so the camera
        // shows.
        QCOMPARE(w->RutaFoto, f.t.ruta("icopaciente.jpg"));
        QVERIFY(w->FotoEsCamara());
    }

    void vaccinationCard()
    {
        PacientesFixture f;
        CartillaVacunas cartilla = cartillaPorDefecto();
        // Titles holding '|' and backslash sequences, plus an empty title, show that packing and
        // unpacking the card gives back the same card.
        cartilla.titulos[0] = "X|03|99/99/9999";
        cartilla.titulos[1] = "\\\\08\\\\05FALSO";
        cartilla.titulos[2] = "";
        cartilla.dosis[7] = "05/03/2010";
        cartilla.dosis[51] = "01/01/2011";
        // Text in the "others" box that contains |07| and |52| is shown word for word.
        cartilla.otras = "Gripe 2011\r\nver |07| y |52|";
        f.anadir({{"Registro", "1"}, {"TipoPaciente", "Cardiología"}, {"Campo6", EmpaquetarVacunas(cartilla)}});
        // The next card lacks its first title record: that row keeps the title shown before.
        QString sinTitulo = EmpaquetarVacunas(cartillaPorDefecto());
        // Patient 2's card starts at its second title record.
        sinTitulo.remove(0, 11); // "\\00\\03BCG"
        f.anadir({{"Registro", "2"}, {"TipoPaciente", "Cardiología"}, {"Campo6", sinTitulo}});
        f.anadir({{"Registro", "3"}, {"TipoPaciente", "Cardiología"}, {"Campo6", ""}});
        auto w = f.abrir();

        QCOMPARE(w->PicVacunas->cartilla(), cartilla);
        QCOMPARE(w->PicVacunas->LblVacunas[0]->text(), QString("X|03|99/99/9999"));
        QCOMPARE(boxText(w->PicVacunas->TxtVacunas[3]), QString());
        QCOMPARE(boxText(w->PicVacunas->TxtVacunas[7]), QString("05/03/2010"));
        QCOMPARE(boxText(w->PicVacunas->TxtVacunas[52]), QString("Gripe 2011\r\nver |07| y |52|"));
        QCOMPARE(w->PicVacunas->LblVacunas[52]->text(), QString("OTRAS:"));
        // Rows striped white and grey while a patient is only shown.
        QCOMPARE(boxColor(w->PicVacunas->TxtVacunas[0]), kViewColor);
        QCOMPARE(boxColor(w->PicVacunas->TxtVacunas[4]), kGrisClaro);
        QCOMPARE(boxColor(w->PicVacunas->TxtVacunas[52]), kViewColor);

        w->CmdMas_Click();
        // Row 0 keeps patient 1's title, while row 4 shows the default "DTP".
        QCOMPARE(w->PicVacunas->LblVacunas[0]->text(), QString("X|03|99/99/9999"));
        QCOMPARE(w->PicVacunas->LblVacunas[4]->text(), QString("DTP"));
        QCOMPARE(boxText(w->PicVacunas->TxtVacunas[7]), QString());
        QCOMPARE(boxText(w->PicVacunas->TxtVacunas[52]), QString());

        w->CmdMas_Click();
        // An empty Campo6 loads the default card.
        QCOMPARE(w->PicVacunas->cartilla(), cartillaPorDefecto());
    }

    // A patient whose record cannot be read (a page of its long history damaged) is not
    // shown as empty boxes: the window says that the database is damaged, the sheet stays
    // clear, nothing can be edited or saved over the patient, and the shared state keeps
    // the failure (the automatic backup at the end is then not made).
    void unreadablePatientIsNotShownEmpty()
    {
        PacientesFixture f;
        // The history is 1000 × 20 = 20,000 characters, a long text for the damaged page to fall
        // in.
        const qint64 fila = f.anadir({{"Registro", "7"},
                                      {"Nombre", "Ana"},
                                      {"Apellidos", "Gil"},
                                      {"TipoPaciente", "Cardiología"},
                                      {"Historial", QStringLiteral("Disnea de esfuerzo. ").repeated(1000)}});
        // The database is closed before the last page of its main file is damaged and then
        // reopened, so the damage is met when the patient is read.
        QVERIFY(CerrarBaseDatos(f.app()));
        const QString principal = ArchivoBaseDatos(f.app());
        testsupport::danharPagina(principal, testsupport::paginas(principal) - 1);
        QVERIFY(AbrirBaseDatos(f.app()));

        f.t.dialogs().expectMessage("Base de datos dañada");
        auto w = f.abrir();
        QVERIFY(f.t.dialogs().allUsed());
        const QString texto = f.t.dialogs().last().text;
        // Only the start of the message is fixed: two lines, the main file's path, then a blank
        // line.
        QVERIFY2(texto.startsWith("No se pueden leer los datos de este paciente.\r"
                                  "La base de datos está dañada: alguna de sus partes no se puede leer o ha cambiado:\r"
                                  + principal + "\r\r"),
                 qPrintable(texto));
        for (const CampoPaciente &campo : camposPaciente())
            if (campo.control == Control::TxtDatos)
                QVERIFY2(boxText(w->TxtDatos[campo.indice]).isEmpty(), qPrintable(campo.campo()));
        QCOMPARE(w->LblDatosPaciente[1]->text(), QString());
        // No row is shown: FilaMostrada is 0 and MuestraPaciente is false.
        QCOMPARE(w->FilaMostrada, 0);
        QVERIFY(!w->MuestraPaciente());
        // The failure stays in LecturaFallida as DbError::Damaged after the window has opened.
        QCOMPARE(f.app().LecturaFallida.error, DbError::Damaged);

        // Typing does not start editing the patient, so nothing can be saved over it.
        QTest::keyClick(w->TxtDatos[caja::Nombre], Qt::Key_X);
        // PicGuardar stays hidden, and the stored Nombre, reached through the bookmark, is still
        // "Ana".
        QVERIFY(w->PicGuardar->isHidden());
        QVERIFY(f.rs().SetBookmark(fila));
        QCOMPARE(*f.rs().Field("Nombre"), QString("Ana"));
    }
};

NUBROVEL_TEST(TestCargaFicha)
#include "tst_CargaFicha.moc"
