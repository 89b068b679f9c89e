#pragma once
// For whom the prescription, report and invoice windows open, given to their
// constructors. The main window's menu opens them in their general mode, for no patient
// in particular (a typed name, every patient in turn); the patient window opens them
// for the patient it shows, named by the row id of its record in RsPacientes.
//
//   FrmInformes(app, ModoPaciente::general(), this).exec();
//   FrmInformes(app, ModoPaciente::paciente(filaMostrada), this).exec();
#include "platform/db/DbRead.h"
#include "platform/db/RecordSet.h"

#include <QtGlobal>

class AppState;

class ModoPaciente {
public:
    static ModoPaciente general() { return ModoPaciente(0); }
    // `fila` is the row id of a patient (row ids start at 1).
    static ModoPaciente paciente(qint64 fila)
    {
        Q_ASSERT(fila != 0);
        return ModoPaciente(fila);
    }

    bool esPaciente() const { return fila_ != 0; }
    qint64 fila() const { return fila_; }

private:
    explicit ModoPaciente(qint64 fila) : fila_(fila) { }
    qint64 fila_;
};

// The patient of a patient mode made the current record of RsPacientes (where the
// windows work on it, and leave it) and read whole; the failure when the record is not
// there or cannot be read.
DbRead<RecordSet::Row> LeerPaciente(AppState &app, const ModoPaciente &modo);
