#pragma once
#include "Terceros/ColeccionTerceros.h"

// The shared instances of the party layer, each created on first use and kept for the whole run.

// The parties of the declaration being edited: subjects liable (role "S") and transferors
// (role "T"). Both are Nothing when the program starts.
ColeccionTerceros& colSujetosPasivos();
ColeccionTerceros& colTransmitentes();

class cTerDatos;
// The party working record, and the first transferor of the declaration being printed.
cTerDatos& oTerDatos();
cTerDatos& oTerDatosTR();

class cTerLista;
// The state of the party list of the declaration being entered.
cTerLista& oTerLista();
