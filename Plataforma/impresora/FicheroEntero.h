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

// Writes `contenido` as the file `destino`, whole or not at all (vb::EscribirEntero): a writer
// killed half way leaves only its locked temporary file behind, which vb::QuitarRestos removes
// once no one holds it. On any failure a file of the final name is left as it was and
// ErrorFichero rises, naming `destino`.
void EscribirEntero(const QString& destino, const QByteArray& contenido);

}  // namespace impresora
