/*
 * Turns a failed write of vb::EscribirEntero into the printer's own error. The name is encoded for
 * the file system and the bytes go as they are. A vb::FalloFichero caught on the way becomes
 * ErrorFichero, whose description is built from the error number before the object keeps it.
 */
#include "FicheroEntero.h"

#include <system_error>

#include <QFile>

#include "Errores.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"

namespace impresora {

namespace {

std::string TextoDelSistema(int codigo) { return std::generic_category().message(codigo); }

// The file and its cause in both languages, the system's own text on a line of its own for the log.
std::string Descripcion(const QString& fichero, int codigo) {
    const std::string ruta = fichero.toStdString();
    const vb::CausaFallo causa = vb::CausaDe(codigo);
    return vb::FraseFallo(vb::Accion::Escribir, vb::ClaseFichero::Fichero, ruta, causa, false) + " / " +
           vb::FraseFallo(vb::Accion::Escribir, vb::ClaseFichero::Fichero, ruta, causa, true) + "\n" + TextoDelSistema(codigo);
}

}  // namespace

ErrorFichero::ErrorFichero(QString fichero, int codigo)
    : vb::Error(err::ErrorImpresora, "Printer", Descripcion(fichero, codigo)), fichero_(std::move(fichero)), codigo_(codigo) {}

QString ErrorFichero::TextoSistema() const { return QString::fromLocal8Bit(TextoDelSistema(codigo_)); }

void EscribirEntero(const QString& destino, const QByteArray& contenido) {
    try {
        // QFile::encodeName gives the path in the file system's encoding, so names with accented
        // letters reach the system as bytes it understands.
        vb::EscribirEntero(QFile::encodeName(destino).toStdString(), std::string_view(contenido.constData(), contenido.size()));
    } catch (const vb::FalloFichero& e) {
        // The error names the file as the caller gave it, not its encoded form, with the number
        // taken from the caught exception's code.
        throw ErrorFichero(destino, e.code().value());
    }
}

}  // namespace impresora
