/*
 * PasosDeDisco counts disk steps from any thread using atomics, and a mutex guards the description
 * of the first step that failed.
 */
#include "support/CadaPaso.h"

#include <QFileInfo>

namespace testsupport {

void PasosDeDisco::empezar(int n)
{
    // activo_ stays false while the counters reset, so a caller that checks activo() first never
    // counts against half-reset state.
    activo_ = false;
    contados_ = 0;
    fallarEn_ = n;
    fallado_ = false;
    {
        std::lock_guard<std::mutex> cerrado(mutex_);
        queFallo_.clear();
    }
    activo_ = true;
}

void PasosDeDisco::parar()
{
    activo_ = false;
    fallarEn_ = 0;
}

bool PasosDeDisco::contar(const char *que, const char *archivo, bool todos)
{
    const int n = ++contados_;
    if (!todos && n != fallarEn_)
        return false;
    // exchange lets only the first failing step, in whichever thread, write queFallo_.
    if (!fallado_.exchange(true)) {
        std::lock_guard<std::mutex> cerrado(mutex_);
        queFallo_ = QStringLiteral("%1 en %2 (paso %3)")
                        .arg(QString::fromUtf8(que), QFileInfo(QString::fromUtf8(archivo)).fileName())
                        .arg(n);
    }
    return true;
}

QString PasosDeDisco::queFallo() const
{
    std::lock_guard<std::mutex> cerrado(mutex_);
    return queFallo_;
}

} // namespace testsupport
