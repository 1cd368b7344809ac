#include "ActualizacionOnline.h"

#include <string_view>

#include <QStringList>
#include <QUrl>

#include "Ansi.h"
#include "Compartido.h"
#include "Reloj.h"
#include "cActOnline.h"
#include "vb/Error.h"
#include "win32/Http.h"
#include "win32/Ini.h"

namespace a = actualizacion;

int16_t DescargarVersion(QByteArray& respuesta) {
    try {
        // The stored address as every stored text is read, trimmed; the query goes where an
        // address keeps it, before any part after '#'. A query of the address's own goes as it was
        // written (its server may part it by other signs than '&'), less the program's keys, which
        // follow it.
        QUrl direccion(oActOnline().URLAct.trimmed(), QUrl::StrictMode);
        QStringList consulta;
        for (const QString& par : direccion.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
            const QString clave = par.section(QLatin1Char('='), 0, 0);
            if (clave != QLatin1String("Programa") && clave != QLatin1String("idioma")) consulta << par;
        }
        consulta << QStringLiteral("Programa=QUELVARO") << (Idioma() == 0 ? QStringLiteral("idioma=c") : QStringLiteral("idioma=e"));
        direccion.setQuery(consulta.join(QLatin1Char('&')), QUrl::StrictMode);
        return DescargarFichero(direccion.toString(QUrl::FullyEncoded), respuesta);
    } catch (const vb::Error&) {
        return a::kError;
    }
}

int16_t DescargarFichero(const QString& direccion, QByteArray& respuesta) {
    std::string contenido;
    const auto plazo = Reloj::Limite(std::chrono::milliseconds(win32::red::kMaximoMs));
    switch (win32::DescargarURL(direccion.toStdString(), contenido, static_cast<int>(plazo.count()))) {
    case win32::red::Resultado::AlCierre:
        // Its end is told only by the close, which a cut on the way looks like: its form tells.
        if (!IniEntera(TextoIni(QByteArray::fromStdString(contenido)))) return a::kInservible;
        [[fallthrough]];
    case win32::red::Resultado::Leida:
        respuesta = QByteArray::fromStdString(contenido);
        return a::kRecibida;
    case win32::red::Resultado::Inservible:
        return a::kInservible;
    case win32::red::Resultado::Fallida:
        break;
    }
    return a::kFallida;
}

std::string TextoIni(const QByteArray& ini) {
    if (ini.isValidUtf8()) return ini.toStdString();
    std::string leido;
    Windows1252AUtf8(ini, leido);
    return leido;
}

QString LeerIni(const QString& seccion, const QString& clave, const std::string& texto) {
    return QString::fromStdString(win32::LeerIni(texto, seccion.toStdString(), clave.toStdString(), " ", 1024));
}

bool IniEntera(const std::string& texto) {
    // No value holds a line's end, so this default is never a value.
    const std::string falta = "\n";
    const auto valor = [&falta](std::string_view ini, const char* clave) { return win32::LeerIni(ini, "informacion", clave, falta, 1024); };
    for (const char* clave : {"currentversion", "downloadurl", "descripcion"})
        if (valor(texto, clave) == falta) return false;
    // A last line that no line end closes may have been cut anywhere: the version and the address
    // are acted on, so neither is taken from it. The description is only shown, and is read as it came.
    const size_t ultimoFin = texto.rfind('\n');
    const std::string_view cerradas(texto.data(), ultimoFin == std::string::npos ? 0 : ultimoFin + 1);
    for (const char* clave : {"currentversion", "downloadurl"})
        if (valor(texto, clave) != valor(cerradas, clave)) return false;
    return true;
}

bool DireccionDescargaValida(const QString& direccion) { return win32::red::DireccionWeb(QUrl(direccion, QUrl::StrictMode)); }

int16_t CompararVersiones(const QByteArray& ini) {
    const std::string texto = TextoIni(ini);
    const auto valor = [&](const char* clave) { return LeerIni(QStringLiteral("informacion"), QLatin1String(clave), texto).trimmed(); };
    const QStringList partes = valor("currentversion").split(QLatin1Char('.'));
    if (partes.size() < 3) return a::kError;
    cActOnline& act = oActOnline();
    // Any difference counts, a newer version or an older one.
    const bool distinta = partes[0].trimmed() != act.ProgVer1.trimmed() || partes[1].trimmed() != act.ProgVer2.trimmed() ||
                          partes[2].trimmed() != act.ProgVer3.trimmed();
    // Only a version on offer is downloaded from the address.
    const QString direccion = valor("downloadurl");
    if (distinta && !DireccionDescargaValida(direccion)) return a::kError;
    act.ActVer1 = partes[0];
    act.ActVer2 = partes[1];
    act.ActVer3 = partes[2];
    act.ActDownloadURL = direccion;
    act.ActDescripcion = valor("descripcion");
    if (distinta) act.ComVer = 1;
    return a::kCorrecta;
}

bool HayDireccionActualizacion() { return !oActOnline().URLAct.trimmed().isEmpty(); }

VentanaActualizacion BuscarActualizacion(bool preferenciasVisibles) {
    cActOnline& act = oActOnline();
    QByteArray respuesta;
    switch (DescargarVersion(respuesta)) {
    case a::kFallida:
        act.SitAct = a::kFallida;
        return VentanaActualizacion::SinConexion;
    case a::kInservible:
        act.SitAct = a::kError;
        return VentanaActualizacion::SinConexion;
    case a::kRecibida:
        if (CompararVersiones(respuesta) == a::kError) {
            act.SitAct = a::kError;
            return VentanaActualizacion::SinConexion;
        }
        if (act.ComVer == 1 || preferenciasVisibles) return VentanaActualizacion::Version;
        act.SitAct = a::kRecibida;
        return VentanaActualizacion::Ninguna;
    default:
        return VentanaActualizacion::Ninguna;
    }
}
