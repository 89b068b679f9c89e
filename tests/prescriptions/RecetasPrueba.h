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

    // A patient with these fields, made the current record.
    void paciente(const QMap<QString, QString> &campos)
    {
        RecordSet &rs = *app().RsPacientes;
        testsupport::must(rs.AddNew());
        for (auto it = campos.begin(); it != campos.end(); ++it)
            testsupport::must(rs.SetField(it.key(), it.value()));
        testsupport::must(rs.Update());
        testsupport::must(rs.SetBookmark(rs.LastModified()));
    }

    // The window made with this operation code, and shown.
    FrmRecetas &abrir(const QString &operacion = QString())
    {
        app().Operacion = operacion;
        ventana_ = std::make_unique<FrmRecetas>(app());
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
