/*
 * Keeps a copy's notices in a hidden file beside the error file and settles them later.
 * AnotarAvisosPendientes writes a header line, holding the mark and three counts, followed by the
 * notices. OlvidarAvisosPendientes removes that file once the error file is written.
 * CompletarAvisosPendientes reads it back at start-up, then either turns its body into the error
 * file or drops it.
 */
#include "AvisosTraspaso.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <string_view>

#include "_cDatosGeneral.h"
#include "General/general.h"
#include "vb/Error.h"
#include "vb/FicheroJunto.h"

namespace {

// The notices kept: a first line with the counts, then the error file's bytes.
QString FicheroPendiente(const QString& usuario) {
    const QFileInfo errores(FicheroErroresTraspaso(usuario));
    // For ErroresTraspaso.txt this gives .ErroresTraspaso.txt.pendiente in the same folder; the
    // leading dot hides it by the platform's convention.
    return errores.path() + QStringLiteral("/.") + errores.fileName() + QStringLiteral(".pendiente");
}

constexpr char kMarca[] = "QUELVARO-TRASPASO";

}  // namespace

QString FicheroErroresTraspaso(const QString& usuario) { return ObtenerRuta(usuario) + QStringLiteral("ErroresTraspaso.txt"); }

void AnotarAvisosPendientes(const QString& usuario, const CuentasTraspaso& despues, const QByteArray& contenido) {
    const QByteArray cabecera = QByteArray(kMarca) + ' ' + QByteArray::number(despues.declaraciones) + ' ' +
                                QByteArray::number(despues.contribuyentes) + ' ' + QByteArray::number(despues.presentadores) + '\n';
    const QByteArray todo = cabecera + contenido;
    vb::EscribirEntero(QFile::encodeName(FicheroPendiente(usuario)).toStdString(), std::string_view(todo.constData(), todo.size()));
}

void OlvidarAvisosPendientes(const QString& usuario) { QFile::remove(FicheroPendiente(usuario)); }

void CompletarAvisosPendientes(const QString& usuario) {
    QFile pendiente(FicheroPendiente(usuario));
    if (!pendiente.open(QIODevice::ReadOnly)) return;
    const QByteArray todo = pendiente.readAll();
    pendiente.close();
    const qsizetype fin = todo.indexOf('\n');
    const QList<QByteArray> cabecera = todo.left(fin).split(' ');
    // A kept file that has no line end, or other than three counts, or no mark is not this
    // program's notices, so it is removed at once.
    if (fin < 0 || cabecera.size() != 4 || cabecera[0] != kMarca) {
        pendiente.remove();
        return;
    }
    try {
        auto general = CrearDatosGeneral(usuario);
        // The copy only adds rows under keys of its own: a user database holding fewer rows of a
        // kind than the copy left it with never stored it.
        const bool guardada = general->NumeroDeclaraciones() >= cabecera[1].toInt() &&
                              general->NumeroContribuyentes() >= cabecera[2].toInt() &&
                              general->NumeroPresentadores() >= cabecera[3].toInt();
        if (guardada) {
            const QByteArray contenido = todo.mid(fin + 1);
            vb::EscribirEntero(QFile::encodeName(FicheroErroresTraspaso(usuario)).toStdString(),
                               std::string_view(contenido.constData(), contenido.size()));
        }
        // This is reached only when nothing raised first, so a database that cannot be opened also
        // leaves the kept file for the next start.
        pendiente.remove();
    } catch (const vb::FalloFichero& e) {
        qWarning().noquote() << QString::fromStdString(e.Fichero()) << e.code().message().c_str();
    } catch (const vb::Error& e) {
        qWarning().noquote() << QString::fromStdString(e.description());
    }
}
