#pragma once
// The medicine catalogue (TblVademecum, RsVademecum): the catalogue window over the
// medicines. With Operacion "Medicinas" it is the patient window's picker and hands
// back ElementoElegido and PosologiaElegida.
//
//   app.Operacion.clear();
//   FrmVademecum(app, this).exec();
#include "catalogues/FrmCatalogo.h"

class FrmVademecum : public FrmCatalogo {
    Q_OBJECT
public:
    explicit FrmVademecum(AppState &app, QWidget *parent = nullptr);

    static const DescripcionCatalogo &descripcion();
};
