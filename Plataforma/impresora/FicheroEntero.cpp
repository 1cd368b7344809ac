#include "FicheroEntero.h"

#include <system_error>

#include <QFile>

#include "Errores.h"
#include "vb/FicheroJunto.h"

namespace impresora {

namespace {

std::string TextoDelSistema(int codigo) { return std::generic_category().message(codigo); }

std::string Descripcion(const QString& fichero, int codigo) {
    return QStringLiteral("No se ha podido escribir el fichero %1. / Ezin izan da %1 fitxategia idatzi.\n")
               .arg(fichero)
               .toStdString() +
           TextoDelSistema(codigo);
}

}  // namespace

ErrorFichero::ErrorFichero(QString fichero, int codigo)
    : vb::Error(err::ErrorImpresora, "Printer", Descripcion(fichero, codigo)), fichero_(std::move(fichero)), codigo_(codigo) {}

QString ErrorFichero::TextoSistema() const { return QString::fromLocal8Bit(TextoDelSistema(codigo_)); }

void EscribirEntero(const QString& destino, const QByteArray& contenido) {
    try {
        vb::EscribirEntero(QFile::encodeName(destino).toStdString(), std::string_view(contenido.constData(), contenido.size()));
    } catch (const vb::FalloFichero& e) {
        throw ErrorFichero(destino, e.code().value());
    }
}

}  // namespace impresora
