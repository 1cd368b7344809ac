#pragma once

class cPreDatos;
class cPreDeclaraciones;
class cPreLista;
class cPreSeleccion;

// The shared instances of the presenter classes, each created on first use and kept for the
// whole run.
cPreDatos& oPreDatos();
cPreLista& oPreLista();
cPreSeleccion& oPreSeleccion();
cPreDeclaraciones& oPreDeclaraciones();
