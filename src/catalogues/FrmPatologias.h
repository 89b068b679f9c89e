#pragma once
// The disease catalogue (TblEnfermedades, RsEnfermedades): the catalogue window over
// the diseases. With Operacion "Patologias" it is the patient window's picker and
// hands back ElementoElegido and DiagnosticoElegido.
//
//   app.Operacion.clear();
//   FrmPatologias(app, this).exec();
#include "catalogues/FrmCatalogo.h"

class FrmPatologias : public FrmCatalogo {
    Q_OBJECT
public:
    explicit FrmPatologias(AppState &app, QWidget *parent = nullptr);

    static const DescripcionCatalogo &descripcion();
};
