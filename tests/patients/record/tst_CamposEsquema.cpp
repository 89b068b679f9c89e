#include "patients/record/CamposPaciente.h"
#include "platform/db/Schema.h"
#include "support/TestRegistry.h"

#include <QtTest>

// The patient window loads and saves field by field from its field map; the table must
// hold exactly those fields, in the same order.
class TestCamposEsquema : public QObject {
    Q_OBJECT
private slots:
    void fieldMapMatchesTable() { QCOMPARE(ficha::nombresCampos(), schema::TblPacientes().fields); }
};

NUBROVEL_TEST(TestCamposEsquema)
#include "tst_CamposEsquema.moc"
