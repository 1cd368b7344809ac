#pragma once

class cConLista;
class cConSeleccion;

// The shared instances of the taxpayers, each created on first use and kept for the whole run.

cConLista& oConLista();
cConSeleccion& oConSeleccion();
