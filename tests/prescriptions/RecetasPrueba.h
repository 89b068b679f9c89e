#pragma once
// The prescription window over a temporary program folder with the real main database:
// medicines and patients put in directly, the window made in one of its two modes and
// driven through its real controls with the test kit.
#include "core/AppState.h"
#include "platform/ui/BoxText.h"
#include "prescriptions/ComandosRecetas.h"
#include "prescriptions/FrmRecetas.h"
#include "support/Controles.h"
#include "support/Fallo.h"
#include "support/Filas.h"
#include "support/TempApp.h"

#include <QMap>
#include <QPlainTextEdit>
#include <QtTest>
#include <memory>

class RecetasPrueba {
public:
    explicit RecetasPrueba(const QDateTime &ahora = QDateTime(QDate(2012, 3, 15), QTime(10, 30))) : t(ahora)
    {
        t.app().NombreDoctor = QStringLiteral("Dra. Ana Ruiz");
        t.abrirBaseDatos();
    }

    testsupport::TempApp t;
    AppState &app() { return t.app(); }

    // A medicine of the catalogue; gives its row id.
    qint64 medicamento(const QString &nombre, const QString &posologia)
    {
        RecordSet &rs = *app().RsVademecum;
        testsupport::must(rs.AddNew());
        testsupport::must(rs.SetField(QStringLiteral("Medicamento"), nombre));
        testsupport::must(rs.SetField(QStringLiteral("Posologia"), posologia));
        testsupport::must(rs.Update());
        return rs.LastModified();
    }

    // A patient with these fields; gives its row id.
    qint64 paciente(const QMap<QString, QString> &campos)
    {
        return testsupport::anadirFila(*app().RsPacientes, campos);
    }

    // The window made in this mode, and shown.
    FrmRecetas &abrir(ModoPaciente modo = ModoPaciente::general())
    {
        ventana_ = std::make_unique<FrmRecetas>(app(), modo);
        ventana_->show();
        return *ventana_;
    }
    FrmRecetas &w() { return *ventana_; }

    template <typename T = QWidget>
    T *control(const QString &nombre, int indice = -1)
    {
        return indice < 0 ? testsupport::control<T>(ventana_.get(), nombre)
                          : testsupport::control<T>(ventana_.get(), nombre, indice);
    }
    QPlainTextEdit *caja(int i) { return control<QPlainTextEdit>(QStringLiteral("TxtDatos"), i); }
    // The body as stored text, CR LF line breaks.
    QString cuerpo() { return boxText(caja(1)); }
    void clic(recetas::Comando comando)
    {
        QTest::mouseClick(control(QStringLiteral("ImgSel"), comando), Qt::LeftButton);
    }
    void clicEn(const QString &nombre, int indice = -1) { QTest::mouseClick(control(nombre, indice), Qt::LeftButton); }

private:
    std::unique_ptr<FrmRecetas> ventana_;
};
