#pragma once
#include <cstdint>

#include <QString>

#include "AvisosTraspaso.h"
#include "vb/Variant.h"

// The data copy from an earlier installation: the declarations, taxpayers, presenters and
// parties of that installation's user database, stored in the current user database under the
// keys they had there, so that every reference between them stays valid.

// How a copy ended.
struct ResultadoTraspaso {
    enum class Fallo {
        Ninguno,
        Lectura,          // the earlier database could not be read
        NoEsBase,         // the chosen file is not a database
        Danada,           // the earlier database is damaged
        EnUso,            // another program holds the earlier database
        Escritura,        // the user database could not take the rows
        FilasRechazadas,  // the user database refused rows (their keys were taken)
        Errores,          // the error file could not be written: see sistema
        VersionPosterior, // the earlier database's tables are of a later version: see version
        SinColumna,       // the earlier database lacks a column every version has: see tabla, columna
    };
    Fallo fallo = Fallo::Ninguno;
    // The error raised, when one was.
    int32_t numero = 0;
    QString descripcion;
    // The version of the tables of an earlier database of a later version; the table and column
    // that an earlier database lacks.
    int32_t version = 0;
    QString tabla, columna;
    // Rows stored in the user database (0 after a failure): declarations, taxpayers, presenters.
    int32_t declaraciones = 0;
    int32_t contribuyentes = 0;
    int32_t presentadores = 0;
    // Rows of the earlier database stored in another form or left out, and rows stored as they came
    // that the user is told of (a taxpayer whose identity number another taxpayer has too), each
    // listed in the error file.
    int32_t avisos = 0;
    int32_t notas = 0;
    QString ficheroErrores;
    // The system's error number when the error file could not be written; with a copy that was
    // stored (Hecho), when the file written could not take its place afterwards.
    int sistema = 0;

    bool Hecho() const { return fallo == Fallo::Ninguno; }
};

// Copies every table of the earlier database `anterior` into the user database `usuario`, in one
// scope of the data server, table by table as the server streams them: taxpayers and presenters
// before the declarations that point to them, the common part of each declaration before its
// model part and its parties. Each row is checked as the program's own saves would check it; a row
// that breaks a rule is stored in its nearest sound form or left out (the server says how), and
// listed with why, in the language of the interface, in the error file FicheroErroresTraspaso,
// which is written, whole, before anything is stored and takes its place only once the copy is
// stored, so that it never lists a copy that was not, and is kept until then so that a copy stored
// is never without it (AnotarAvisosPendientes); so are the taxpayers copied as they came
// whose identity number another taxpayer has too. Either all of that is stored, or, whatever
// fails (a row the user database refuses, an earlier database that cannot be read, an error file
// that cannot be written), nothing is and the user database stays as it was. Nothing here talks
// to the user.
ResultadoTraspaso TraspasarDatos(const QString& anterior, const QString& usuario);

// A box's caption as the server names it (vCasilla), in the user's language, as the error file
// names a column whose text the copy left out: a caption of two lines read as one, the colon left
// out, the number of a repeated box kept.
QString NombreCasilla(const vb::Variant& casilla);

// What the user is told of a copy that failed: what failed, the engine's error number and its cause
// in words when there was one, and that nothing was copied; in the language of the interface.
QString MensajeFallo(const ResultadoTraspaso& resultado);

// What the user is told of a copy that listed rows: how many of each kind, and where they are.
QString MensajeAvisos(const ResultadoTraspaso& resultado);
