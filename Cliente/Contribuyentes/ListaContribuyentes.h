#pragma once
#include "Listas/ControladorLista.h"

// The taxpayer list as the list controller shows it: the key hidden, name and identity number
// sorted (always ascending) and searched by prefix, street, municipality and the two counters;
// Datos (Eliminar in delete mode) and Declaraciones need a chosen taxpayer, Declaraciones one that
// takes part in some declaration. The data server answers the search.
ConfiguracionLista ListaContribuyentes();

// Grid columns of the taxpayer list.
namespace ColumnaContribuyente {
constexpr int32_t Clave = 0;
constexpr int32_t Nombre = 1;
constexpr int32_t Dni = 2;
constexpr int32_t SujetoPasivo = 5;
constexpr int32_t Transmitente = 6;
}  // namespace ColumnaContribuyente
