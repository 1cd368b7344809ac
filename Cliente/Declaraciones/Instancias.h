#pragma once

class cConcepto;
class cDecDatos60x;
class cDecDatos620;
class cDecLista;

// The shared instances of the declaration entry, each created on first use and kept for the
// whole run.
cDecDatos60x& oDecDatos60x();
cDecDatos620& oDecDatos620();
cConcepto& oConcepto();
cDecLista& oDecLista();
