#pragma once
#include <QString>

class cTerLista;

// What the party screens hand to and take from the declaration being entered.

// A screen the declaration form opened gives it back: on the record of `modelo` ("620" or a 60X
// model) ENTRADA becomes "P" and LISTA loses the "T" the form appended on the way out; from the
// party screens (`primerSujeto`) DNISP and NOMBRESP name the first live subject liable (both
// empty when there is none). Answers the declaration form's screen name.
QString VolverADeclaracion(const QString& modelo, bool primerSujeto = true);

// The header of the party list from the declaration of the list's MODELO: the date, and the
// concept code with the first line of the legal act (60X) or the make and the registration
// number (620).
void CabeceraTerLista(cTerLista& lista);
