#include "AgendaPrueba.h"

#include "core/AppState.h"
#include "platform/ui/EditColors.h"

#include <QtTest>

namespace agendatest {

AgendaPrueba::AgendaPrueba(QDate hoy) : t(QDateTime(hoy, QTime(9, 0)))
{
    t.abrirBaseDatos();
    app().NombreDoctor = QStringLiteral("Dra. Ana Gil");
}

qint64 AgendaPrueba::cita(const Fila &f)
{
    RecordSet &rs = *app().RsAgenda;
    rs.AddNew();
    rs.SetField("FCita", f.fcita);
    rs.SetField("Paciente", f.paciente);
    rs.SetField("Contacto", f.contacto);
    rs.SetField("Telefono", f.telefono);
    rs.SetField("Observaciones", f.observaciones);
    if (!rs.Update())
        testsupport::failTest("appointment not stored");
    return rs.LastModified();
}

void AgendaPrueba::citas(const QString &fcita, int cuantas)
{
    Transaction tr(app().BdPrincipal);
    for (int i = 1; i <= cuantas; ++i)
        cita({fcita, QStringLiteral("Paciente %1, X").arg(i, 3, 10, QChar('0'))});
    tr.commit();
}

qint64 AgendaPrueba::paciente(const QString &nombre, const QString &apellidos, const QString &fcitaControl)
{
    RecordSet &rs = *app().RsPacientes;
    rs.AddNew();
    rs.SetField("Nombre", nombre);
    rs.SetField("Apellidos", apellidos);
    rs.SetField("FCitaControl", fcitaControl);
    if (!rs.Update())
        testsupport::failTest("patient not stored");
    return rs.LastModified();
}

QString AgendaPrueba::citaControl(qint64 paciente)
{
    RecordSet &rs = *app().RsPacientes;
    const qint64 antes = rs.Bookmark();
    rs.SetBookmark(paciente);
    const QString fecha = rs.Field("FCitaControl");
    if (antes != 0)
        rs.SetBookmark(antes);
    return fecha;
}

QStringList AgendaPrueba::tabla()
{
    DbStatus status;
    auto rs = RecordSet::open(app().BdPrincipal, "TblAgenda", status);
    QStringList filas;
    for (bool hay = rs->MoveFirst(); hay; hay = rs->MoveNext())
        filas << QStringList{rs->Field("FCita"), rs->Field("Paciente"), rs->Field("Contacto"), rs->Field("Telefono"),
                             rs->Field("Observaciones")}
                     .join('|');
    return filas;
}

QString AgendaPrueba::pacienteActual()
{
    RecordSet &rs = *app().RsPacientes;
    return rs.Field("Nombre") + ' ' + rs.Field("Apellidos");
}

FrmAgenda &AgendaPrueba::abrir()
{
    ventana_ = std::make_unique<FrmAgenda>(app());
    ventana_->show();
    return *ventana_;
}

QStringList AgendaPrueba::cajas()
{
    QStringList textos;
    for (int i = 0; i < 5; ++i)
        textos << ventana_->texto(i);
    return textos;
}

QStringList AgendaPrueba::filasLista()
{
    QStringList filas;
    for (int i = 0; i < lista()->count(); ++i)
        filas << lista()->item(i)->text();
    return filas;
}

QColor AgendaPrueba::colorDia(int dia)
{
    for (int i = 0; i < 37; ++i) {
        if (celda(i)->text() == QString::number(dia))
            return foreColor(celda(i));
    }
    testsupport::failTest(QStringLiteral("no cell shows day %1").arg(dia));
    return {};
}

void AgendaPrueba::clicDia(int dia)
{
    for (int i = 0; i < 37; ++i) {
        if (celda(i)->text() == QString::number(dia)) {
            QTest::mouseClick(celda(i), Qt::LeftButton);
            return;
        }
    }
    testsupport::failTest(QStringLiteral("no cell shows day %1").arg(dia));
}

void AgendaPrueba::clic(agenda::Comando boton)
{
    QTest::mouseClick(control(QStringLiteral("ImgSel(%1)").arg(int(boton))), Qt::LeftButton);
}

void AgendaPrueba::dobleClic(agenda::Comando boton)
{
    QTest::mouseDClick(control(QStringLiteral("ImgSel(%1)").arg(int(boton))), Qt::LeftButton);
}

void AgendaPrueba::clicControl(const QString &nombre)
{
    QTest::mouseClick(control(nombre), Qt::LeftButton);
}

void AgendaPrueba::clicFilaLista(int fila)
{
    QListWidget *l = lista();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(fila)).center());
}

void AgendaPrueba::teclear(int index, const QString &texto)
{
    QWidget *c = caja(index);
    QTest::keyClick(c, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(c, texto);
}

void AgendaPrueba::escribir(int index, const QString &texto)
{
    QWidget *c = caja(index);
    if (auto *varias = qobject_cast<QPlainTextEdit *>(c))
        varias->setPlainText(texto);
    else
        static_cast<QLineEdit *>(c)->setText(texto);
    QTest::keyClick(c, Qt::Key_End);
}

} // namespace agendatest
