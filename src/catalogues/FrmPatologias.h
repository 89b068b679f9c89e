#pragma once
// The disease catalogue (TblEnfermedades, RsEnfermedades): the catalogue window over
// the diseases. In select mode it is the patient window's picker and hands back the
// disease's name and diagnosis.
//
//   FrmPatologias(app, catalogo::Modo::General, this).exec();
#include "catalogues/FrmCatalogo.h"

class FrmPatologias : public FrmCatalogo {
    Q_OBJECT
public:
    FrmPatologias(AppState &app, catalogo::Modo modo, QWidget *parent = nullptr);

    static const DescripcionCatalogo &descripcion();
};
