#pragma once
// Modal windows driven while they show, from inside their exec().
//
//   EnVentanaModal<FrmAgenda> enAgenda([](FrmAgenda &agenda) { ... });
//   QTest::mouseClick(w->ImgFecha[2], Qt::LeftButton); // opens the agenda
//   QVERIFY(enAgenda.abierta());
//
//   pulsarEnCuadro("Sí", [&](QMessageBox &cuadro) { texto = cuadro.text(); });
//   QVERIFY(dialogos.question("Mostrar ayuda", "¿Desea ...?"));   // a real message box
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <type_traits>

class QMessageBox;

namespace testsupport {

// The action runs on the modal window that the next click opens, once it shows; the
// window is closed afterwards if the action left it open (without its unload checks),
// so a failing test never hangs on it. Create it before the click and keep it alive
// across it. The window is the application's active modal window when it is of class T.
template <class T>
class EnVentanaModal {
    static_assert(std::is_base_of_v<QDialog, T>, "a modal window is a QDialog");

public:
    explicit EnVentanaModal(std::function<void(T &)> accion)
    {
        timer_.setInterval(10);
        timer_.callOnTimeout([this, accion = std::move(accion)] {
            T *ventana = qobject_cast<T *>(QApplication::activeModalWidget());
            if (!ventana || !ventana->isVisible())
                return;
            timer_.stop();
            abierta_ = true;
            accion(*ventana);
            if (ventana->isVisible())
                ventana->QDialog::done(QDialog::Rejected);
        });
        timer_.start();
    }

    // Whether the window came.
    bool abierta() const { return abierta_; }

private:
    QTimer timer_;
    bool abierta_ = false;
};

// Once the next real message box is up, hands it to `comprobar` and clicks its button
// with that text.
void pulsarEnCuadro(const QString &boton, std::function<void(QMessageBox &)> comprobar = {});

} // namespace testsupport
