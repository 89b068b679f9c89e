// The help: the page that the build puts into the resources folder, and what the
// program's dialogs open for the help entry of the menu and for a message's help button.
#include "platform/ui/QtDialogs.h"
#include "support/TempApp.h"
#include "support/TestRegistry.h"
#include "support/VentanaModal.h"

#include <QDesktopServices>
#include <QFile>
#include <QMessageBox>
#include <QStringDecoder>
#include <QUrl>
#include <QtTest>

namespace {

// Takes the URLs the program asks the desktop to open, instead of a browser.
class Escritorio : public QObject {
    Q_OBJECT
public:
    Escritorio() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "abrir"); }
    ~Escritorio() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> abiertas;
    std::function<void()> alAbrir;

public slots:
    void abrir(const QUrl &url)
    {
        abiertas << url;
        if (alAbrir)
            alAbrir();
    }
};

// The titles of the messages that carry a help button.
const QStringList kMensajesConAyuda = {QStringLiteral("El programa se cerrará"), QStringLiteral("Error al cargar"),
                                       QStringLiteral("No se puede eliminar")};

} // namespace

class TestAyuda : public QObject {
    Q_OBJECT
private slots:
    void thePageIsBuiltInUtf8WithItsSections()
    {
        QFile archivo(QStringLiteral(NUBROVEL_RESOURCES_DIR "/Ayuda/Ayuda.htm"));
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray bytes = archivo.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString pagina = utf8(bytes);
        QVERIFY2(!utf8.hasError(), "the help page is not valid UTF-8");
        QVERIFY(pagina.contains(QStringLiteral("<meta charset=\"utf-8\">")));

        for (const QString &titulo :
             {QStringLiteral("Inicio del programa y pantalla de bloqueo"), QStringLiteral("Ventana principal"),
              QStringLiteral("Copias de seguridad"), QStringLiteral("Ventana de pacientes"),
              QStringLiteral("Modo de edición"), QStringLiteral("Vacunas"), QStringLiteral("Agenda"),
              QStringLiteral("Catálogos de patologías y de medicamentos"), QStringLiteral("Gestión de especialidades"),
              QStringLiteral("Facturas"), QStringLiteral("Solución de problemas")})
            QVERIFY2(pagina.contains(titulo), qPrintable(titulo));
        // A message's help button lands on the section that tells what to do.
        for (const QString &titulo : kMensajesConAyuda)
            QVERIFY2(pagina.contains(QStringLiteral("id=\"%1\"").arg(Dialogs::helpSection(titulo))),
                     qPrintable(titulo));
        // One file that stands alone: no scripts, nothing fetched from elsewhere.
        for (const char *fuera : {"<script", "<link", "src=", "href=\"http", "url("})
            QVERIFY2(!pagina.contains(QLatin1String(fuera), Qt::CaseInsensitive), fuera);
    }

    void sectionsAreNamedAfterTheMessageTitles()
    {
        QCOMPARE(Dialogs::helpSection(QStringLiteral("El programa se cerrará")),
                 QStringLiteral("el-programa-se-cerrara"));
        QCOMPARE(Dialogs::helpSection(QStringLiteral("  Error al cargar ")), QStringLiteral("error-al-cargar"));
        QCOMPARE(Dialogs::helpSection(QStringLiteral("¿Año, niño?")), QStringLiteral("ano-nino"));
    }

    void helpOpensTheChmWhenThereIsOneElseThePage()
    {
        testsupport::TempApp t;
        QtDialogs dialogos([&t] { return t.app().RutaApp; });
        Escritorio escritorio;

        dialogos.help();
        QCOMPARE(escritorio.abiertas, QList<QUrl>{QUrl::fromLocalFile(t.ruta("Ayuda/Ayuda.htm"))});

        QFile chm(t.ruta("Ayuda.chm"));
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        dialogos.help();
        QCOMPARE(escritorio.abiertas.last(), QUrl::fromLocalFile(t.ruta("Ayuda.chm")));
    }

    // When nothing can open the help, a message says so and where the page is.
    void withoutAViewerTheMessageGivesThePagesPath()
    {
        testsupport::TempApp t;
        QtDialogs dialogos([&t] { return t.app().RutaApp; });
        QList<QUrl> intentos;
        dialogos.setOpener([&intentos](const QUrl &archivo) {
            intentos << archivo;
            return false;
        });
        QFile chm(t.ruta("Ayuda.chm"));
        QVERIFY(chm.open(QIODevice::WriteOnly));
        chm.close();
        QString titulo;
        QString texto;
        testsupport::pulsarEnCuadro(QStringLiteral("Aceptar"), [&](QMessageBox &cuadro) {
            titulo = cuadro.windowTitle();
            texto = cuadro.text();
        });
        dialogos.help();

        const QString pagina = t.ruta("Ayuda/Ayuda.htm");
        QCOMPARE(intentos, QList<QUrl>({QUrl::fromLocalFile(t.ruta("Ayuda.chm")), QUrl::fromLocalFile(pagina)}));
        QCOMPARE(titulo, QString("No se puede abrir la ayuda"));
        QCOMPARE(texto, "Ningún programa de este equipo ha podido abrir la página de ayuda.\n"
                        "Puede abrirla con su navegador de Internet; está en:\n"
                            + pagina);
    }

    // A help page missing from the program folder is said, with where it should be.
    void aMissingPageIsSaid()
    {
        testsupport::TempApp t;
        QtDialogs dialogos([&t] { return t.app().RutaApp; });
        Escritorio escritorio;
        const QString pagina = t.ruta("Ayuda/Ayuda.htm");
        QVERIFY(QFile::remove(pagina));
        QString texto;
        testsupport::pulsarEnCuadro(QStringLiteral("Aceptar"), [&](QMessageBox &cuadro) { texto = cuadro.text(); });
        dialogos.help();

        QVERIFY(escritorio.abiertas.isEmpty());
        QCOMPARE(texto, "No se encuentra la página de ayuda en:\n" + pagina);
    }

    void aMessagesHelpButtonOpensItsSection()
    {
        testsupport::TempApp t;
        QtDialogs dialogos([&t] { return t.app().RutaApp; });
        Escritorio escritorio;
        // The message stays up after its help button; then it is closed.
        escritorio.alAbrir = [] { testsupport::pulsarEnCuadro(QStringLiteral("Aceptar")); };
        testsupport::pulsarEnCuadro(QStringLiteral("Ayuda"));
        dialogos.message(QStringLiteral("Error al cargar"),
                         QStringLiteral("No se ha encontrado la imagen de fondo\rConsulte la ayuda del programa."),
                         Dialogs::Help);

        QUrl esperada = QUrl::fromLocalFile(t.ruta("Ayuda/Ayuda.htm"));
        esperada.setFragment(QStringLiteral("error-al-cargar"));
        QCOMPARE(escritorio.abiertas, QList<QUrl>{esperada});
    }
};

NUBROVEL_TEST(TestAyuda)
#include "tst_Ayuda.moc"
