#pragma once
// The medicine catalogue (TblVademecum, RsVademecum): the catalogue window over the
// medicines. In select mode it is the patient window's picker and hands back the
// medicine's name and posology.
//
//   FrmVademecum(app, catalogo::Modo::General, this).exec();
#include "catalogues/FrmCatalogo.h"

class FrmVademecum : public FrmCatalogo {
    Q_OBJECT
public:
    FrmVademecum(AppState &app, catalogo::Modo modo, QWidget *parent = nullptr);

    static const DescripcionCatalogo &descripcion();
};
