#pragma once
#include <QString>

#include "Listas/ControladorLista.h"

// The presenter list (FrmPreLista): name and identity number sorted and searched, always
// ascending, blocks of 15 rows; the number of declarations that name each presenter in its last
// column. Buttons cmdAceptar (Datos, or Eliminar in delete mode), cmdNuevo, CmdDeclaraciones
// (only for a presenter named in some declaration).
ConfiguracionLista ListaPresentadores();

// Grid columns of the presenter list.
namespace columna_presentador {
inline constexpr int32_t Nombre = 1;
inline constexpr int32_t Dni = 2;
inline constexpr int32_t Declaraciones = 5;
}  // namespace columna_presentador

// The question before a presenter is deleted (messages 285 to 287): its identity number and its
// name, both trimmed.
QString PreguntaBorrarPresentador(const QString& dni, const QString& nombre);
