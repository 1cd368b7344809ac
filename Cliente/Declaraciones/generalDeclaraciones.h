#pragma once
#include <cstdint>

#include <QString>

#include "vb/Variant.h"

// Procedures that act on a whole declaration: the identity numbers of everybody named in it,
// the deletion of a stored declaration and the most recent declarations. Those that act on the
// parties alone (BorrarTercerosDeclaracion, ObtenerPrimerSujetoPasivo) are with the parties,
// in "Terceros/TercerosDeclaracion.h".

// The presenter (through the presenter check, which shows its own message) and every live
// party of the declaration being edited, of model `modelo` ("620" the 620 record, any other
// the 60X record). Wrong party numbers are listed in one warning. True when all are right.
bool ValidarNifIntervinientes(const QString& modelo);
// The presenter alone, as above: what a print checks of a declaration it does not save.
bool ValidarPresentadorDeclaracion(const QString& modelo);
// The same for the stored declaration `csde` (its key as text), which is loaded with its
// presenter and its parties into the record of the model and the party collections (printing
// reads them next).
bool ValidarNifDeclaracion(const QString& csde, const QString& modelo);
// The data server's identity-number check.
bool ValidarNifInterviniente(const QString& dni);

// Deletes a stored declaration: its parties, its model part and its common part, all or
// nothing. False, with the user told, when nothing was deleted.
bool BorrarDeclaracionCompleta(int32_t csde, const QString& modelo);
// vBufferUltimasDeclaraciones: the four declarations with the highest keys, (row, column).
void LeerUltimasDeclaraciones(vb::Variant& resultado);
// Whether declaration `csde` can be opened: another running copy of the program may have deleted
// it since a menu or a list showed it, or the stored row names no model. When it cannot, the user
// is told which.
enum class EstadoGuardada { Abrible, SinModelo, Desaparecida };
EstadoGuardada ComprobarGuardada(int32_t csde);
bool DeclaracionGuardada(int32_t csde);
