#pragma once
#include <QString>

namespace impresora {
class Printer;
}

// The pages of models 60A, 60T and 60S: one page of the declaration in oDecDatos60x, as one
// print job, for one copy. The print run calls the declaration's model once per copy, with the
// copy's code, after loading the first subject liable (oTerDatos), the first transferor
// (oTerDatosTR) and the presenter (oPreDatos, or its printed fields empty).
//
// Every copy but the bank's ("BA") is the full page: header, identification with the first
// subject liable and the first transferor, the act or operation, the self-assessment, the
// presenter, the signature box and the payment frame. The bank page leaves out the transferor,
// the act, the self-assessment and the presenter, and prints the total to pay alone. The copy
// code also chooses the caption at the foot and the strip of the administration ("AD") and
// interested party's ("IT") copies; a code that is none of "BO", "IF", "AD", "IT", "RE" and
// "BA" prints the full page with neither.
//
// The page changes none of the records it reads. An error half way (printer, data server)
// gives the page up and rises to the print run.
void ImprimirModelo60A(impresora::Printer& p, const QString& copia);
void ImprimirModelo60T(impresora::Printer& p, const QString& copia);
void ImprimirModelo60S(impresora::Printer& p, const QString& copia);
