#pragma once

class cConDatos;
class cConDeclaraciones;
class cConLista;
class cConSeleccion;

// The shared instances of the taxpayers, each created on first use and kept for the whole run.

cConDatos& oConDatos();
cConLista& oConLista();
cConSeleccion& oConSeleccion();
cConDeclaraciones& oConDeclaraciones();
