/*
 * Builds the printed report as an ordered list of pieces that FrmInformes prints one by one: the
 * body from a Contenido, and, on request, the letterhead block. A line break is added after each
 * value and text piece but none after a title, so a title and its value print on one line.
 */
#include "reports/ImpresionInforme.h"

namespace informe {

namespace {

const QString kFinLinea = QStringLiteral("\r\n");

// The history title, whose look the patient type takes on paper.
constexpr int kTituloHistorial = 7;
constexpr int kTituloTelefono = 14;
constexpr int kTituloRegistro = 15;

} // namespace

QList<PiezaInforme> cuerpoInforme(const Contenido &c)
{
    // The patient type has no title of its own: it prints alone on its line, in the history
    // title's look, before the record number pair.
    QList<PiezaInforme> piezas{
        {Aspecto::Titulo, kTituloHistorial, c.valores[kTipo] + kFinLinea},
        {Aspecto::Titulo, kTituloRegistro, titulo(kTituloRegistro)},
        {Aspecto::Valor, kRegistro, c.valores[kRegistro] + kFinLinea},
    };
    for (int i = kFecha; i <= kContacto; ++i) {
        piezas.append({Aspecto::Titulo, i, titulo(i)});
        piezas.append({Aspecto::Valor, i, c.valores[i] + kFinLinea});
    }
    piezas.append({Aspecto::Titulo, kTituloTelefono, titulo(kTituloTelefono)});
    piezas.append({Aspecto::Valor, kTelefono, c.valores[kTelefono] + kFinLinea});
    if (c.historial) {
        piezas.append({Aspecto::Titulo, kTituloHistorial, titulo(kTituloHistorial)});
        piezas.append({Aspecto::Texto, 0, c.textos[0] + kFinLinea});
    } else {
        // The behaviour texts: titles 9 to 13 over boxes 2 to 6.
        for (int i = 9; i <= 13; ++i) {
            piezas.append({Aspecto::Titulo, i, titulo(i)});
            // Title i pairs with box i - 7, so title 9 goes with box 2 and title 13 with box 6.
            piezas.append({Aspecto::Texto, i - 7, c.textos[i - 7] + kFinLinea});
        }
    }
    return piezas;
}

QList<PiezaInforme> membreteInforme(const QString &encabezado, const QString &pie)
{
    return {
        {Aspecto::Membrete, -1, QStringLiteral("Datos del doctor, clínica, etc.:") + kFinLinea + kFinLinea},
        {Aspecto::Membrete, -1, encabezado},
        {Aspecto::Membrete, -1, kFinLinea},
        {Aspecto::Membrete, -1, pie},
    };
}

} // namespace informe
