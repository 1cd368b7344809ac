/*
 * Asks the update address for the published version of the program and compares it with the
 * running one. BuscarActualizacion downloads the answer with the program and language in its
 * query, and CompararVersiones reads its "informacion" section as an INI text. The published
 * version, download address and description go into the shared cActOnline object, with ComVer set
 * to 1 when the version differs. The returned window and SitAct tell the caller how the check
 * ended.
 */
#include "ActualizacionOnline.h"

#include <QStringDecoder>
#include <QStringList>
#include <QUrl>

#include "Compartido.h"
#include "cActOnline.h"
#include "vb/Error.h"
#include "win32/Http.h"
#include "win32/Ini.h"

namespace a = actualizacion;

namespace {

// The answer's text: UTF-8, or single-byte text as the platform's reader takes it.
QString TextoDe(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8.decode(bytes);
    // Bytes that are not valid UTF-8 make the whole answer read as Latin-1, one character a byte,
    // rather than keep replacement characters.
    return utf8.hasError() ? QString::fromLatin1(bytes) : texto;
}

}  // namespace

int16_t DescargarVersion(QByteArray& respuesta) {
    try {
        const QString direccion = oActOnline().URLAct + QStringLiteral("?Programa=QUELVARO&idioma=") +
                                  (Idioma() == 0 ? QStringLiteral("c") : QStringLiteral("e"));
        return DescargarFichero(direccion, respuesta);
    } catch (const vb::Error&) {
        return a::kError;
    }
}

int16_t DescargarFichero(const QString& direccion, QByteArray& respuesta) {
    const auto contenido = win32::DescargarURL(direccion.toStdString());
    if (!contenido) return a::kFallida;
    respuesta = QByteArray::fromStdString(*contenido);
    return a::kRecibida;
}

QString LeerIni(const QString& seccion, const QString& clave, const QByteArray& ini) {
    return QString::fromStdString(win32::LeerIni(TextoDe(ini).toStdString(), seccion.toStdString(), clave.toStdString(), " ", 1024));
}

bool DireccionDescargaValida(const QString& direccion) {
    const QUrl url(direccion, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty();
}

int16_t CompararVersiones(const QByteArray& ini) {
    const auto valor = [&](const char* clave) { return LeerIni(QStringLiteral("informacion"), QLatin1String(clave), ini).trimmed(); };
    const QStringList partes = valor("currentversion").split(QLatin1Char('.'));
    const QString direccion = valor("downloadurl");
    if (partes.size() < 3 || !DireccionDescargaValida(direccion)) return a::kError;
    cActOnline& act = oActOnline();
    act.ActVer1 = partes[0];
    act.ActVer2 = partes[1];
    act.ActVer3 = partes[2];
    act.ActDownloadURL = direccion;
    act.ActDescripcion = valor("descripcion");
    // Any difference counts, a newer version or an older one.
    if (act.ActVer1.trimmed() != act.ProgVer1.trimmed() || act.ActVer2.trimmed() != act.ProgVer2.trimmed() ||
        act.ActVer3.trimmed() != act.ProgVer3.trimmed())
        act.ComVer = 1;
    return a::kCorrecta;
}

VentanaActualizacion BuscarActualizacion(bool preferenciasVisibles) {
    cActOnline& act = oActOnline();
    QByteArray respuesta;
    switch (DescargarVersion(respuesta)) {
    case a::kFallida:
        act.SitAct = a::kFallida;
        return VentanaActualizacion::SinConexion;
    case a::kRecibida:
        if (CompararVersiones(respuesta) == a::kError) {
            act.SitAct = a::kError;
            return VentanaActualizacion::SinConexion;
        }
        // A differing version, or preferences on screen, opens the version window and leaves
        // SitAct as it was; kRecibida is recorded only when neither applies.
        if (act.ComVer == 1 || preferenciasVisibles) return VentanaActualizacion::Version;
        act.SitAct = a::kRecibida;
        return VentanaActualizacion::Ninguna;
    default:
        return VentanaActualizacion::Ninguna;
    }
}
