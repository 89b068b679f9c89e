#pragma once
// The report window over a temporary program folder with the real main database:
// patients put straight into TblPacientes, the window opened in browse mode (the main
// menu) or for one patient (the patient window) and driven through its real controls.
#include "core/AppState.h"
#include "reports/FrmInformes.h"
#include "support/Controles.h"
#include "support/Filas.h"
#include "support/TempApp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include "platform/ui/IdList.h"
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>
#include <memory>

struct InformesPrueba {
    testsupport::TempApp t;

    // The start-up makes the folder "Informes"; the save dialog opens in it.
    InformesPrueba()
    {
        t.abrirBaseDatos();
        QDir().mkpath(t.ruta(QStringLiteral("Informes")));
    }

    AppState &app() { return t.app(); }
    RecordSet &rs() { return *t.app().RsPacientes; }
    ScriptedDialogs &dialogos() { return t.dialogs(); }

    // Adds a patient with these fields; gives its row id.
    qint64 anadir(const QMap<QString, QString> &campos) { return testsupport::anadirFila(rs(), campos); }
    // A patient with names made from `n`: "Apellidos<n>, Nombre<n>".
    qint64 paciente(int n, const QString &tipo = QStringLiteral("Cardiología"))
    {
        return anadir({{"Registro", QString::number(n)},
                       {"Nombre", QStringLiteral("Nombre%1").arg(n)},
                       {"Apellidos", QStringLiteral("Apellidos%1").arg(n)},
                       {"TipoPaciente", tipo}});
    }

    // Patients 1 to n, made by paciente(); gives their row ids, in order.
    QList<qint64> pacientes(int n)
    {
        QList<qint64> filas;
        for (int i = 1; i <= n; ++i)
            filas << paciente(i);
        return filas;
    }

    // A picture file of that size in the program folder ("Fotografias/0000000042/a.png");
    // gives its full path.
    QString imagen(const QString &relativa, QSize size)
    {
        const QString ruta = t.ruta(relativa);
        QDir().mkpath(QFileInfo(ruta).absolutePath());
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::blue);
        if (!img.save(ruta, "PNG"))
            testsupport::failTest(QStringLiteral("cannot write ") + ruta);
        return ruta;
    }

    // A patient with every field the report shows.
    static QMap<QString, QString> anaGil()
    {
        return {{"Registro", "42"},
                {"Nombre", "Ana"},
                {"Apellidos", "Gil Núñez"},
                {"Genero", "Mujer"},
                {"FNac", "15/03/1976"},
                {"Ciudad", "Sevilla"},
                {"FCitaControl", "02/04/2012"},
                {"PContacto", "Luis Gil"},
                {"TipoPaciente", "Cardiología"},
                {"Telefono", "954 000 000"},
                {"Historial", "Asma\r\nRinitis"}};
    }

    // The window, loaded and shown: browse mode, or single-patient mode.
    FrmInformes &abrir(ModoPaciente modo = ModoPaciente::general())
    {
        ventana_ = std::make_unique<FrmInformes>(app(), modo);
        ventana_->show();
        // Active, as a window the user works in: its controls take the focus.
        ventana_->activateWindow();
        if (!QTest::qWaitForWindowActive(ventana_.get()))
            testsupport::failTest(QStringLiteral("the report window did not become active"));
        return *ventana_;
    }
    FrmInformes &w() { return *ventana_; }

    // --- Its controls --------------------------------------------------------------------
    template <typename T = QWidget>
    T *control(const QString &nombre)
    {
        return testsupport::control<T>(ventana_.get(), nombre);
    }
    QString valor(int i) { return testsupport::control<QLabel>(ventana_.get(), "LblDatos", i)->text(); }
    QString total() { return control<QLabel>("LblTotal")->text(); }
    QPlainTextEdit *caja(int i) { return testsupport::control<QPlainTextEdit>(ventana_.get(), "TxtDatos", i); }
    QLineEdit *buscar() { return control<QLineEdit>("TxtBuscar"); }
    IdList *lista() { return control<IdList>("LstTodos"); }
    bool visible(const QString &nombre) { return !control(nombre)->isHidden(); }

    // --- Driving it ------------------------------------------------------------------------
    void clic(const QString &nombre) { QTest::mouseClick(control(nombre), Qt::LeftButton); }
    void comando(int indice) { QTest::mouseClick(control(QStringLiteral("ImgSel(%1)").arg(indice)), Qt::LeftButton); }
    // The patient that RsPacientes holds as current: its surnames.
    QString actual() { return *rs().Field(QStringLiteral("Apellidos")); }

private:
    std::unique_ptr<FrmInformes> ventana_;
};

// A file's bytes, and a file written with these bytes.
inline QByteArray bytes(const QString &ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
inline void escribir(const QString &ruta, const QByteArray &datos)
{
    QFile f(ruta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(datos) != datos.size())
        testsupport::failTest(QStringLiteral("cannot write ") + ruta);
}
