#pragma once
#include <cstdint>

#include <QString>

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
        FilaNoValida,     // a row breaks a rule of the user database: see fila
        Escritura,        // the user database could not take the rows
        FilasRechazadas,  // the user database refused rows (their keys were taken)
    };
    Fallo fallo = Fallo::Ninguno;
    // The error raised, when one was.
    int32_t numero = 0;
    QString descripcion;
    // The row that broke a rule, as the server tells it (vRechazoTraspaso).
    vb::Variant fila;
    // Rows stored in the user database (0 after a failure): declarations, taxpayers, presenters.
    int32_t declaraciones = 0;
    int32_t contribuyentes = 0;
    int32_t presentadores = 0;

    bool Hecho() const { return fallo == Fallo::Ninguno; }
};

// Copies every table of the earlier database `anterior` into the user database `usuario`, in one
// scope of the data server, table by table as the server streams them: taxpayers and presenters
// before the declarations that point to them, the common part of each declaration before its
// model part and its parties. Each row is checked as the program's own saves would check it.
// Either all of it is stored, or, whatever fails, nothing is and the user database stays as it
// was. Nothing here talks to the user.
ResultadoTraspaso TraspasarDatos(const QString& anterior, const QString& usuario);

// What the user is told of a copy that failed: what failed (which row, and why, when a row broke a
// rule), the engine's error when there was one, and that nothing was copied; in the language of
// the interface.
QString MensajeFallo(const ResultadoTraspaso& resultado);
