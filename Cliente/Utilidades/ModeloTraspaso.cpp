/*
 * Keeps the path of the database to copy and the result of the last copy. The window calls
 * Comprobar, then Copiar, then AvisarFallo or AvisarListados, and every warning is titled with
 * resource text 411.
 */
#include "ModeloTraspaso.h"

#include <QFileInfo>

#include "Compartido.h"
#include "Recursos.h"
#include "general.h"
#include "ui/Mensajes.h"

const QString ModeloTraspaso::kNombreBase = QStringLiteral("BdQuelva.mdb");

QString ModeloTraspaso::RutaInicial() { return QStringLiteral("/opt/Quelvaro 1.01/Tablas/") + kNombreBase; }

void ModeloTraspaso::Cargar() {
    ruta_ = RutaInicial();
    resultado_ = ResultadoTraspaso();
    terminado_ = false;
}

void ModeloTraspaso::Descargar() { resultado_ = ResultadoTraspaso(); }

QString ModeloTraspaso::Carpeta() const { return ObtenerRuta(ruta_); }

void ModeloTraspaso::Avisar(int id) const { ui::MsgBox(Texto(id), ui::mb::Exclamation, Texto(411)); }

void ModeloTraspaso::Elegir(const std::optional<QString>& fichero) {
    if (!fichero) return;
    // The name must equal kNombreBase exactly, case included; any other name brings a warning and
    // the path is kept.
    if (ObtenerNombreFichero(*fichero) != kNombreBase) return Avisar(405);
    // A bare name without a folder is accepted silently and leaves the path as it was.
    if (!ObtenerRuta(*fichero).isEmpty()) ruta_ = *fichero;
}

namespace {

// The same file, whatever the spelling of its path.
bool MismoFichero(const QString& a, const QString& b) {
    if (a == b) return true;
    // canonicalFilePath is empty for a file that does not exist, so such paths match only when
    // spelled the same.
    const QString canonica = QFileInfo(a).canonicalFilePath();
    return !canonica.isEmpty() && canonica == QFileInfo(b).canonicalFilePath();
}

}  // namespace

bool ModeloTraspaso::Comprobar() const {
    if (!QFileInfo(ruta_).isFile()) {
        Avisar(406);
        return false;
    }
    if (MismoFichero(ruta_, RutaBDMod()) || MismoFichero(ruta_, RutaBDLec())) {
        Avisar(407);
        return false;
    }
    return true;
}

bool ModeloTraspaso::Copiar() {
    resultado_ = TraspasarDatos(ruta_, RutaBDMod());
    terminado_ = resultado_.Hecho();
    return terminado_;
}

// Nothing was stored: the window stays as it was, and the copy is still offered.
void ModeloTraspaso::AvisarFallo() const { ui::MsgBox(MensajeFallo(resultado_), ui::mb::Exclamation, Texto(411)); }

void ModeloTraspaso::AvisarListados() const {
    // Nothing is shown when there are neither warnings nor notes.
    if (resultado_.avisos + resultado_.notas > 0) ui::MsgBox(MensajeAvisos(resultado_), ui::mb::Information, Texto(411));
}
