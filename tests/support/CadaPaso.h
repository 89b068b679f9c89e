#pragma once
// The walk that FallosDisco and FallosArchivos share: a scenario run once clean,
// counting the disk's steps its operation takes, then once for each of those steps
// with that step failing (`paso` is 0 for the clean run). Fails the test when a run
// never reached its failing step, or when the operation took no step at all
// (`sinPasos` says so).
#include "support/Fallo.h"

#include <QString>
#include <QtTest>
#include <functional>

namespace testsupport {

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
