#pragma once
// What FallosDisco and FallosArchivos share: the count of the disk's steps that an
// operation takes, with the one step made to fail, and the walk over those steps.
//
// The walk: a scenario run once clean, counting the steps its operation takes, then
// once for each of those steps with that step failing (`paso` is 0 for the clean run).
// Fails the test when a run never reached its failing step, or when the operation took
// no step at all (`sinPasos` says so).
#include "support/Fallo.h"

#include <QString>
#include <QtTest>
#include <atomic>
#include <functional>
#include <mutex>

namespace testsupport {

// The steps counted on one kind of disk (a process has one of each, whichever thread
// takes them).
class PasosDeDisco {
public:
    // Counts from zero; step `n` (1-based) fails, and only it (0: none fails).
    void empezar(int n);
    // Neither counts nor fails any more; what was counted stays to be read.
    void parar();
    bool activo() const { return activo_; }

    // Counts one step, `que` ("escritura") on the file `archivo`: true when it must
    // fail, being step n or, with `todos`, any step (a full disk). The first step
    // failed is kept for queFallo().
    bool contar(const char *que, const char *archivo, bool todos = false);

    // The steps counted since empezar().
    int pasos() const { return contados_; }
    // True once a step has been made to fail.
    bool fallado() const { return fallado_; }
    // What failed first ("escritura en Nubrovel.ini (paso 1)"), for test messages;
    // empty until a step failed.
    QString queFallo() const;

private:
    std::atomic_bool activo_{false};
    std::atomic_int contados_{0};
    std::atomic_int fallarEn_{0};
    std::atomic_bool fallado_{false};
    mutable std::mutex mutex_;
    QString queFallo_;
};

template <typename Disco>
void RecorrerPasos(Disco &disco, const std::function<void(Disco &disco, int paso)> &escenario, const QString &sinPasos)
{
    escenario(disco, 0);
    const int pasos = disco.pasos();
    if (pasos == 0)
        failTest(sinPasos);
    for (int paso = 1; paso <= pasos && !QTest::currentTestFailed(); ++paso) {
        escenario(disco, paso);
        if (!disco.fallado())
            failTest(QStringLiteral("El paso %1 de %2 no ha llegado a fallar").arg(paso).arg(pasos));
        else if (QTest::currentTestFailed())
            qWarning("Falló: %s", qPrintable(disco.queFallo()));
    }
}

} // namespace testsupport
