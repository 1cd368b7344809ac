#pragma once
#include <QByteArray>
#include <QString>

#include "vb/Error.h"

namespace impresora {

// A file that could not be written: which one, and the system's error number (errno) that says
// why. Its number is the printer's error, 482; its description names the file in Spanish and in
// Basque and gives the system's text on a line of its own.
class ErrorFichero : public vb::Error {
public:
    ErrorFichero(QString fichero, int codigo);
    const QString& Fichero() const { return fichero_; }
    int Codigo() const { return codigo_; }
    // The system's text for the error number.
    QString TextoSistema() const;

private:
    QString fichero_;
    int codigo_;
};

// Writes `contenido` as the file `destino`, whole or not at all. The bytes go to a temporary
// file in the same folder, ".<name>.quelvaro-XXXXXX" (six letters or digits), held locked while
// it is written; once every byte is written, flushed to the disk and the file closed without an
// error, it takes the final name, replacing a file of that name in one step. On any failure the
// temporary file is removed, a file of the final name is left as it was, and ErrorFichero rises.
// A writer killed half way leaves only its temporary file behind.
void EscribirEntero(const QString& destino, const QByteArray& contenido);

// Removes from the folder the temporary files that writers killed half way left there: those
// named as EscribirEntero names them and held locked by no writer. A file of another name, or one
// that a writer still holds, stays.
void QuitarRestos(const QString& carpeta);

}  // namespace impresora
