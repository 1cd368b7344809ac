#pragma once
#include <cstdint>

#include <QString>

#include "Listas/ControladorLista.h"

class cConDeclaraciones;
class cPreDeclaraciones;

// The three lists of declarations (all of them, one taxpayer's, one presenter's) share their
// columns, their criteria and the way they hand a declaration to its entry form; each list adds
// its server member, its block of rows, its texts and its buttons.

// The list of all declarations (FrmDecLista): blocks of 15 rows, newest first at a fresh start.
// Buttons cmdAceptar (Datos, or Eliminar in delete mode), cmdNuevo, cmdCopiarDeclaracion,
// CmdImprimir.
ConfiguracionLista ListaDeclaraciones();
// A taxpayer's declarations (FrmConDeclaraciones), one row for each party entry of the taxpayer,
// with its role "S" or "T" in a ninth column; blocks of 13 rows. Buttons cmdAceptar, cmdNuevo,
// cmdEliminar, cmdImprimir, cmdCopiarDeclaracion.
ConfiguracionLista ListaDeclaracionesContribuyente(cConDeclaraciones& estado);
// A presenter's declarations (FrmPreDeclaraciones); blocks of 13 rows; the buttons of the
// taxpayer's.
ConfiguracionLista ListaDeclaracionesPresentador(cPreDeclaraciones& estado);

// The entry form of a model: "FrmDeclaracion620" for "620", "FrmDeclaracion60X" for the others.
QString PantallaDeclaracion(const QString& modelo);
// The model of an entry of the model chooser (1 60A, 2 60T, 3 60S, 4 620); "" for another.
QString ModeloDeOpcion(int16_t indice);
// Hands a declaration to the entry form of its model: writes ENTRADA "A", MODO ("A" new, "C"
// open, "D" copy), LISTA (the list's letter: "D" all, "C" a taxpayer's, "P" a presenter's),
// CSDE (not for a new one) and MODELO into the record of the model, and answers the name of the
// form to show.
QString EntregarDeclaracion(const QString& modo, const QString& lista, int32_t csde, const QString& modelo);
// Hands a stored declaration to the print window: its key, its model and the code of the screen
// that gets control back (`entrada`: "A" the 60X form, "B" the 620 form, or a list's letter) go
// into oImOf; answers the print window's name.
QString EntregarImpresion(int32_t csde, const QString& modelo, const QString& entrada);
// An entry form or the print window opened from the list of letter `lista` (compared as a whole)
// closes: that list's state gets ENTRADA "P", so that it keeps its sort and criteria, and, when
// `nueva` is above 0, the declaration just saved as its chosen one. Answers the list's screen;
// another letter writes nothing and answers "".
QString VolverAListaDeclaraciones(const QString& lista, int32_t nueva = 0);
// A declaration of either form handed to one of its screens (LISTA marked "T") holds changes not
// yet saved, as its form counts them once that screen hands it back: the party and presenter
// screens may change it, while the print window (`pantalla` names the screen showing) has it as
// Imprimir stored it.
bool DeclaracionSinGuardar(const QString& pantalla);

// The question before a declaration is deleted (messages 71 to 73): its key and the trimmed
// name of its subject liable.
QString PreguntaBorrarDeclaracion(const QString& clave, const QString& nombre);
