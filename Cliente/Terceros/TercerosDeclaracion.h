#pragma once
#include <cstdint>

#include <QString>

class ColeccionTerceros;

// The parties of the declaration being edited, held in colSujetosPasivos and colTransmitentes
// until the declaration is saved.

// colSujetosPasivos for role "S", colTransmitentes for any other role.
ColeccionTerceros& ColeccionDelRol(const QString& clavest);
// Whether either collection has a live party with exactly this identity number.
bool EsTerceroVivo(const QString& dni);

// Loads the stored parties of declaration csde into both collections, each party marked "";
// a role without stored parties leaves its collection Nothing. What was there before is dropped.
void CargarColeccionesTerceros(int32_t csde);

// The identity number and the name of the first live subject liable; "" and "" when none.
void ObtenerPrimerSujetoPasivo(QString& dni, QString& nombre);

// Writing the parties back when a declaration is saved. Both only call the data server's
// members and commit nothing of their own, so that the caller can run them, with the
// declaration and its taxpayers, inside one transaction scope of the data server. A party the
// store refuses raises kErrTerceroNoGuardado (TerceroSvr.h) naming the party, and nothing after
// it is written: the caller must not report the declaration as saved. An error of the data
// server rises unchanged.
//
// A new or copied declaration: every live subject liable, in collection order, then every
// live transferor, each stored with the number it holds. Deleted entries are never written.
void GuardarTercerosAlta(int32_t csde);
// A declaration already stored: every entry reconciles its mark with the store
// (ModificarClaveOpe), every stored party is deleted (BorrarTercerosDeclaracion) and the live
// ones are stored again as GuardarTercerosAlta does.
void GuardarTercerosModificacion(int32_t csde);

// Whether the taxpayer key of each live party still names the person it named when this copy
// linked the party to him (cTerceros::DNIENLACE): a key of 0 does; a taxpayer who still has that
// identity number or that name does. Another copy of the program may have deleted him since, or
// restored a register in which the key is someone else's; the save checks it before it stores the
// parties.
bool EnlacesVigentes();
// Links again each live party whose key no longer names its person, by the party's identity
// number, as the party form links a party it adds: to the taxpayer with that identity number, or
// to a new one made of the party's data when the register holds none. A party whose link holds
// keeps it, so no person is written into the register twice.
void EnlazarDeNuevo();

// Deletes every stored party of declaration csde and takes 1 off each linked taxpayer's counter
// of the party's role.
void BorrarTercerosDeclaracion(int32_t csde);
