#pragma once
#include <cstdint>

#include <QString>

// The data copy from an earlier installation: the declarations, taxpayers, presenters and
// parties of that installation's user database, stored in the current user database under the
// keys they had there, so that every reference between them stays valid.

// How a copy ended.
struct ResultadoTraspaso {
    enum class Fallo {
        Ninguno,
        Lectura,          // the earlier database could not be read
        Escritura,        // the user database could not take the rows
        FilasRechazadas,  // the user database refused rows (their keys were taken)
    };
    Fallo fallo = Fallo::Ninguno;
    // The error raised, when one was.
    int32_t numero = 0;
    QString descripcion;
    // Rows stored in the user database (0 after a failure): declarations, taxpayers, presenters.
    int32_t declaraciones = 0;
    int32_t contribuyentes = 0;
    int32_t presentadores = 0;

    bool Hecho() const { return fallo == Fallo::Ninguno; }
};

// Reads every table of the earlier database `anterior` and stores the rows in the user
// database `usuario`, in one scope of the data server: taxpayers and presenters before the
// declarations that point to them, the common part of each declaration before its model part
// and its parties. Either all of it is stored, or, whatever fails, nothing is and the user
// database stays as it was. Nothing here talks to the user.
ResultadoTraspaso TraspasarDatos(const QString& anterior, const QString& usuario);

// What the user is told of a copy that failed: what failed, the error, and that nothing was
// copied; in the language of the interface.
QString MensajeFallo(const ResultadoTraspaso& resultado);
