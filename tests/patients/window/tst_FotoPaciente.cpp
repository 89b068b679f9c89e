// The photo frame: linking a picture file (copied into the patient's folder under
// Fotografias), a second link, removal, and every refusal.
#include "patients/record/CamposPaciente.h"
#include "patients/window/BarraGuardar.h"
#include "patients/window/CopiaFoto.h"
#include "patients/window/EdicionVentana.h"
#include "platform/ui/BoxText.h"
#include "support/FallosArchivos.h"
#include "support/Teclado.h"
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {

const QString kTitulo = QStringLiteral("Seleccione la imagen que desea vincular a este paciente...");
const QString kNoSePuede = QStringLiteral("No se puede vincular la fotografía");
// What the group and the other users could do with a file.
constexpr QFileDevice::Permissions kAjenos = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                             | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

// A picture file of that size and colour outside the program folder.
QString imagen(PacientesFixture &f, const QString &nombre, const QColor &color, QSize size = QSize(40, 30))
{
    QDir().mkpath(f.t.carpeta() + "/fuera");
    const QString ruta = f.t.carpeta() + "/fuera/" + nombre;
    QImage img(size, QImage::Format_RGB32);
    img.fill(color);
    if (!img.save(ruta, "PNG"))
        qFatal("cannot write %s", qPrintable(ruta));
    return ruta;
}

QByteArray bytes(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A click on the frame, the file dialog answered with `elegido`; `mensaje`, when given, is
// the refusal expected next.
void vincular(FrmPacientes &w, PacientesFixture &f, const std::optional<QString> &elegido,
              const std::optional<QString> &mensaje = std::nullopt)
{
    f.t.dialogs().expectOpenFile(kTitulo, elegido);
    if (mensaje)
        f.t.dialogs().expectMessage(kNoSePuede, *mensaje);
    QTest::mouseClick(w.ImgFoto, Qt::LeftButton);
}

} // namespace

class TestFotoPaciente : public QObject {
    Q_OBJECT
private slots:
    void linkingCopiesIntoThePatientsFolder()
    {
        PacientesFixture f;
        f.paciente(41, "Cardiología");
        f.paciente(42, "Cardiología");
        auto w = f.abrir();
        w->CmdMas_Click();
        const QString defecto = w->RutaFoto;
        w->PosicionGuardada = 0;
        QVERIFY(!esVisible(w->PicGuardar));

        // Cancel changes nothing.
        vincular(*w, f, std::nullopt);
        QCOMPARE(w->RutaFoto, defecto);
        QVERIFY(!esVisible(w->PicGuardar));

        const QString roja = imagen(f, "roja.jpg", Qt::red);
        vincular(*w, f, roja);
        const ScriptedDialogs::Shown &dlg = f.t.dialogs().last();
        QCOMPARE(dlg.file.filter, QString("JPEG|*.jpg|BMP|*.bmp|CompuServe GIF|*.gif"));
        QCOMPARE(dlg.file.folder, f.t.ruta("Fotografias"));
        QVERIFY(dlg.file.fileName.isEmpty());

        const QString copia = f.t.ruta("Fotografias/0000000042/roja.jpg");
        QCOMPARE(w->RutaFoto, copia);
        QCOMPARE(bytes(copia), bytes(roja));
        // The patient's folder and the copy are the owner's only, like the data folder.
        QCOMPARE(QFile::permissions(f.t.ruta("Fotografias/0000000042")) & kAjenos, QFileDevice::Permissions());
        QCOMPARE(QFile::permissions(copia) & (kAjenos | QFileDevice::ExeOwner), QFileDevice::Permissions());
        QVERIFY(QFile::exists(roja));
        QVERIFY(esVisible(w->PicGuardar)); // linking in view mode starts the edit
        QCOMPARE(w->PosicionGuardada, 1); // the patient shown, to come back to
        QCOMPARE(w->ImgFoto->picture().toImage().pixelColor(5, 5), QColor(Qt::red));
        // Shown whole in its proportions: 40 × 30 across the square frame, bands above and below.
        const QImage vista = w->ImgFoto->grab().toImage();
        const int lado = vista.width();
        QCOMPARE(vista.height(), lado);
        QCOMPARE(vista.pixelColor(1, lado / 2), QColor(Qt::red));
        QCOMPARE(vista.pixelColor(lado - 2, lado / 2), QColor(Qt::red));
        QVERIFY(vista.pixelColor(lado / 2, lado / 8 - 2) != QColor(Qt::red));
        QCOMPARE(vista.pixelColor(lado / 2, lado / 8 + 2), QColor(Qt::red));

        // A second picture joins the same folder; the frame shows it. Another picture of
        // the same name never replaces the file there (it may be a stored photo): it takes
        // the next free name. The same picture again is reused.
        const QString azul = imagen(f, "azul.gif", Qt::blue);
        vincular(*w, f, azul);
        QCOMPARE(w->RutaFoto, f.t.ruta("Fotografias/0000000042/azul.gif"));
        QCOMPARE(QDir(f.t.ruta("Fotografias/0000000042")).entryList(QDir::Files),
                 QStringList({"azul.gif", "roja.jpg"}));
        QCOMPARE(w->ImgFoto->picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
        const QByteArray rojaGuardada = bytes(copia);
        const QString verde = imagen(f, "roja.jpg", Qt::green);
        const QString segunda = f.t.ruta("Fotografias/0000000042/roja (2).jpg");
        vincular(*w, f, verde);
        QCOMPARE(w->RutaFoto, segunda);
        QCOMPARE(bytes(segunda), bytes(verde));
        QCOMPARE(bytes(copia), rojaGuardada);
        QCOMPARE(w->ImgFoto->picture().toImage().pixelColor(5, 5), QColor(Qt::green));
        vincular(*w, f, verde);
        QCOMPARE(w->RutaFoto, segunda);

        // A file already in the folder is used where it is.
        vincular(*w, f, copia);
        QCOMPARE(w->RutaFoto, copia);
        QCOMPARE(bytes(copia), rojaGuardada);
        QCOMPARE(QDir(f.t.ruta("Fotografias/0000000042")).entryList(QDir::Files).size(), 3);

        // Removing puts the camera in the frame; the path and the files stay.
        QTest::mouseClick(w->CmdEliminarFoto, Qt::LeftButton);
        QVERIFY(w->FotoEsCamara());
        QCOMPARE(w->RutaFoto, copia);
        QVERIFY(QFile::exists(copia));
        QVERIFY(f.t.dialogs().allUsed());
    }

    void refusalsChangeNothing()
    {
        PacientesFixture f;
        f.paciente(7, "Cardiología");
        auto w = f.abrir();
        const QString antes = w->RutaFoto;
        const QImage marco = w->ImgFoto->picture().toImage();

        // A file that is no picture, whatever its name says.
        const QString falsa = f.t.carpeta() + "/nota.jpg";
        {
            QFile texto(falsa);
            QVERIFY(texto.open(QIODevice::WriteOnly));
            texto.write("esto no es una imagen");
        }
        vincular(*w, f, falsa,
                 QString("El archivo elegido no es una imagen que se pueda mostrar.\r"
                         "Elija una imagen JPEG, BMP o GIF."));
        QCOMPARE(w->RutaFoto, antes);
        QCOMPARE(w->ImgFoto->picture().toImage(), marco);
        QVERIFY(!esVisible(w->PicGuardar));
        QVERIFY(!QDir(f.t.ruta("Fotografias/0000000007")).exists());

        // A record number that is no number names no folder.
        w->ActivarEdicion();
        setBoxText(w->TxtDatos[ficha::caja::Registro], "7a");
        vincular(*w, f, imagen(f, "a.png", Qt::red),
                 QString("La ficha no tiene un número de registro válido.\r"
                         "Escriba el número de registro antes de vincular la fotografía."));
        QCOMPARE(w->RutaFoto, antes);
        QVERIFY(f.t.dialogs().allUsed());
    }

    // A copy on a disk that fails at any step of the write, or is full: the failure is
    // said, the frame and the record keep their photo, and no file is left in the
    // patient's folder.
    void copyOnAFailingDisk()
    {
        PacientesFixture f;
        f.paciente(42, "Cardiología");
        auto w = f.abrir();
        const QString roja = imagen(f, "roja.jpg", Qt::red);
        const QString carpeta = f.t.ruta("Fotografias/0000000042");
        QVERIFY(QDir().mkpath(carpeta));
        const auto copiar = [&](testsupport::FallosArchivos &disco, int paso) {
            QFile::remove(carpeta + "/roja.jpg");
            const QString antes = w->RutaFoto;
            const bool falla = paso != 0;
            disco.fallarEn(paso);
            vincular(*w, f, roja,
                     falla ? std::optional<QString>("No se ha podido copiar la imagen en la carpeta del paciente:\r"
                                                    + carpeta + "/roja.jpg")
                           : std::nullopt);
            disco.parar();
            QVERIFY(f.t.dialogs().allUsed());
            QCOMPARE(w->RutaFoto, falla ? antes : carpeta + "/roja.jpg");
            QCOMPARE(QDir(carpeta).entryList(QDir::Files | QDir::Hidden),
                     falla ? QStringList() : QStringList{"roja.jpg"});
        };
        testsupport::EnCadaPasoDeArchivo(carpeta, copiar, testsupport::Lleno::ConDiscoLleno);
    }

    void noPhotoWithoutAPatient()
    {
        PacientesFixture f;
        f.paciente(1, "Pediatría"); // the default specialty has none
        auto w = f.abrir();
        QTest::mouseClick(w->ImgFoto, Qt::LeftButton); // no file dialog, no edit
        QVERIFY(f.t.dialogs().shown().isEmpty());
        QVERIFY(!esVisible(w->PicGuardar));
    }

    void thePatientsFolder_data()
    {
        QTest::addColumn<QString>("registro");
        QTest::addColumn<QString>("carpeta");
        QTest::newRow("as stored") << "42"
                                   << "Fotografias/0000000042";
        QTest::newRow("as shown") << "0000000042"
                                  << "Fotografias/0000000042";
        QTest::newRow("longer than ten digits") << "123456789012"
                                                << "Fotografias/123456789012";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("a path") << "../42"
                                << "";
        QTest::newRow("blanks") << " 42"
                                << "";
        QTest::newRow("a sign") << "-42"
                                << "";
    }
    void thePatientsFolder()
    {
        QFETCH(QString, registro);
        QFETCH(QString, carpeta);
        QCOMPARE(foto::carpetaPaciente("/app/", registro), carpeta.isEmpty() ? QString() : "/app/" + carpeta);
    }

    void aFolderLinkedOutsideIsRefused()
    {
        testsupport::TempApp t;
        QVERIFY(QDir().mkpath(t.carpeta() + "/otra") && QDir().mkpath(t.ruta("Fotografias")));
        QVERIFY(QFile::link(t.carpeta() + "/otra", t.ruta("Fotografias/0000000009")));
        QImage img(10, 10, QImage::Format_RGB32);
        img.fill(Qt::red);
        const QString origen = t.carpeta() + "/x.png";
        QVERIFY(img.save(origen));
        const foto::Copia c = foto::copiarFoto(t.app().RutaApp, "9", origen);
        QVERIFY(c.error.startsWith("No se puede usar la carpeta de fotografías del paciente:"));
        QVERIFY(!QFile::exists(t.carpeta() + "/otra/x.png"));
    }

    // --- Through the record's save --------------------------------------------------------------

    // The record names the copy in the patient's folder once saved; a second link and
    // save names the second copy; a cancel shows the stored photo again; a removal saved
    // stores no photo. The copies stay in the folder all along.
    void linkedPhotosAreStoredBySaving()
    {
        PacientesFixture f;
        const qint64 ana = f.paciente(42, "Cardiología", "Mujer", "10/01/1980");
        f.paciente(43, "Cardiología");
        auto w = edicion::abrirActiva(f);
        const QString carpeta = f.t.ruta("Fotografias/0000000042/");
        const auto color = [&w] { return w->ImgFoto->picture().toImage().pixelColor(5, 5); };

        vincular(*w, f, imagen(f, "roja.jpg", Qt::red));
        edicion::guardar(*w);
        QVERIFY(!esVisible(w->PicGuardar));
        QCOMPARE(edicion::campoGuardado(f, ana, "Fotografia"), carpeta + "roja.jpg");
        edicion::reabrir(f, w);
        QCOMPARE(w->RutaFoto, carpeta + "roja.jpg");
        QCOMPARE(color(), QColor(Qt::red));

        vincular(*w, f, imagen(f, "azul.gif", Qt::blue));
        edicion::guardar(*w);
        QCOMPARE(edicion::campoGuardado(f, ana, "Fotografia"), carpeta + "azul.gif");
        QCOMPARE(color(), QColor(Qt::blue));
        // An edit that leaves the photo alone keeps it.
        testsupport::teclear(w->TxtDatos[ficha::caja::Apellidos], " Bis", testsupport::Foco::Dar);
        edicion::guardar(*w);
        QCOMPARE(edicion::campoGuardado(f, ana, "Fotografia"), carpeta + "azul.gif");

        vincular(*w, f, imagen(f, "verde.jpg", Qt::green));
        QCOMPARE(color(), QColor(Qt::green));
        edicion::cancelar(*w);
        QCOMPARE(w->RutaFoto, carpeta + "azul.gif");
        QCOMPARE(color(), QColor(Qt::blue));
        QCOMPARE(edicion::campoGuardado(f, ana, "Fotografia"), carpeta + "azul.gif");

        QTest::keyClick(w->TxtDatos[ficha::caja::Nombre], Qt::Key_End);
        QTest::mouseClick(w->CmdEliminarFoto, Qt::LeftButton);
        edicion::guardar(*w);
        QCOMPARE(edicion::campoGuardado(f, ana, "Fotografia"), QString());
        // Shown again with the default picture of a woman of her age.
        QCOMPARE(w->RutaFoto, f.t.ruta("icompaciente.jpg"));
        QCOMPARE(QDir(carpeta).entryList(QDir::Files), QStringList({"azul.gif", "roja.jpg", "verde.jpg"}));
        QVERIFY(f.t.dialogs().allUsed());
    }
};

NUBROVEL_TEST(TestFotoPaciente)
#include "tst_FotoPaciente.moc"
