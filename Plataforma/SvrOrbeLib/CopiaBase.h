#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "Exporta.h"

namespace SvrOrbeLib {

// Copies of a database file made by the database engine itself, page by page inside its own
// locking, so that a file in use by another connection is copied as one consistent state.
// Every failure raises ErrorCopia with the engine's own explanation.

// What failed (the file) and why, in the engine's or the system's words: "<file>: <why>", for the
// log; the number the database layer gives that failure (dao::err: locked, full disk, read-only...);
// and its cause in the program's vocabulary, which is what the user is told.
struct ErrorCopia : std::runtime_error {
    ErrorCopia(const std::string& fichero, const std::string& motivo, int32_t numero)
        : ErrorCopia(fichero, motivo, numero, vb::CausaDeMotor(numero)) {}
    ErrorCopia(const std::string& fichero, const std::string& motivo, int32_t numero, vb::CausaFallo causa)
        : std::runtime_error(fichero.empty() ? motivo : fichero + ": " + motivo), motivo_(motivo), numero_(numero), causa_(causa) {}
    // The explanation alone.
    const std::string& motivo() const { return motivo_; }
    int32_t numero() const { return numero_; }
    vb::CausaFallo causa() const { return causa_; }

private:
    std::string motivo_;
    int32_t numero_;
    vb::CausaFallo causa_;
};

// Removes the temporary files that backups and restores killed on their way left in the folder of
// `fichero`, and those that earlier versions left beside it (vb::QuitarRestosJunto), with the
// engine's journal of each. A file another running copy of
// the program still works on stays.
ORBE_EXPORTA void QuitarRestos(const std::string& fichero);

// Writes a copy of `origen` into a new file beside `junto`, checked. Nothing is left behind when it
// fails.
vb::FicheroJunto CopiarJunto(const std::string& origen, const std::string& junto);

// Writes a copy of `origen` into `destino`. The copy is made in a new file beside `destino`,
// checked, and only then put in its place, so an earlier file `destino` survives any failure.
ORBE_EXPORTA void CopiarEnFicheroNuevo(const std::string& origen, const std::string& destino);

// Replaces the content of the database `destino` with that of `origen`, in one transaction of
// `destino`: either all of it is replaced or, on any failure, nothing is.
ORBE_EXPORTA void SustituirContenido(const std::string& origen, const std::string& destino);

// Why a file cannot stand in for a database, with the engine's words (never a statement of its
// own) or the missing table.
struct CopiaNoValida {
    enum Tipo { NoEsBase, Danada, FaltaTabla } tipo;
    std::string detalle;
};
// Why `copia` cannot stand in for the database `actual`: it is no database, it is damaged, or
// it lacks a table that `actual` has. Nothing when it can. A failure to read `actual` raises.
std::optional<CopiaNoValida> MotivoCopiaNoValida(const std::string& copia, const std::string& actual);

// Raises ErrorCopia (locked) when another connection holds the database `fichero` (a lock, or its
// journal beside it), having waited for it as a copy does, or when a running copy of the program
// works on it (vb::MarcarEnUso), idle as it may be: a file put in its place would go under the holder,
// whose journal would then be played into it, or whose user would find another's data in his. A
// stale journal no one holds is played back into its file, which is about to be replaced anyway. A
// file that is no database, or none at all, is no one's; either is refused, with its cause, where
// the writer would refuse it (vb::NoEnUso: one of the program's own files, a folder this user may
// not write).
ORBE_EXPORTA void NoRetenida(const std::string& fichero);

// Whether another connection holds the database `fichero` for writing, so that a read of it waits
// until that connection is done (another copy of the program in the middle of a long save). False
// when the file is free or cannot be read for another reason.
ORBE_EXPORTA bool OcupadaPorOtraConexion(const std::string& fichero);

// The value of a column in the first row of a table; nothing when it cannot be read.
std::optional<std::string> LeerValor(const std::string& base, const std::string& tabla, const std::string& campo);

// How long a copy waits for another connection to release the database, in milliseconds.
inline constexpr int kEsperaBloqueoMs = 3000;

}  // namespace SvrOrbeLib
