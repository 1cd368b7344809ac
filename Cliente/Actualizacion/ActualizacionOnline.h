#pragma once
#include <cstdint>
#include <string>

#include <QByteArray>
#include <QString>

// The look for a newer version of the program on the update endpoint: the request, its answer
// (an INI text, kept in memory and never written beside the program) and the comparison of the
// versions, all on the shared state oActOnline(). The windows that show the outcome are opened
// by ComprobarActualizacion (Actualizacion/Pantallas).

// Answers of the request and of the comparison.
namespace actualizacion {
constexpr int16_t kCorrecta = 0;  // the answer was read and compared
constexpr int16_t kFallida = 1;   // no answer came: no connection, no server, an error status, none in time
constexpr int16_t kRecibida = 3;  // the answer came
constexpr int16_t kError = 4;     // the request could not be made, or the answer is unusable
constexpr int16_t kInservible = 5;  // an answer came that cannot be used: too long, cut short, not whole
}  // namespace actualizacion

// The request for the program's version in the language of the interface
// (URLAct?Programa=QUELVARO&idioma=c or e, after the address's own query less those two keys):
// kRecibida with the answer in `respuesta`, kFallida, kInservible, or kError when the request could
// not be prepared.
int16_t DescargarVersion(QByteArray& respuesta);
// One download of an address, within the download's bound of time as the clock scales it:
// kRecibida with its content, kFallida when no answer came (also when none came whole in time) or an
// error status came, or kInservible for an answer that came and cannot be used (too long, cut short,
// its end in doubt, or told only by the close while its form is not whole; nothing of it is kept).
int16_t DescargarFichero(const QString& direccion, QByteArray& respuesta);
// The answer's text in UTF-8: as it came when it is UTF-8, otherwise read as Windows-1252, the
// code page the platform's reader takes it in.
std::string TextoIni(const QByteArray& ini);
// Whether that text holds the section "informacion" with every key the check reads, the version and
// the download address each on a line its line end closes: the form of a whole answer, the only
// sign of its end when its connection's close told it.
bool IniEntera(const std::string& texto);
// One value of that text, as the platform's reader gives it (at most 1023 characters); " " when
// the text has no such section or key.
QString LeerIni(const QString& seccion, const QString& clave, const std::string& texto);
// Reads the answer's section "informacion" into oActOnline() and compares its version with the
// program's, part by part as texts: any difference sets ComVer. kError, with nothing changed,
// for an answer with fewer than three parts in its version, or that offers a different version
// without a download address that may be opened.
int16_t CompararVersiones(const QByteArray& ini);
// Only an absolute http or https address with a host may be opened as the download address.
bool DireccionDescargaValida(const QString& direccion);

// An update address is configured (the reference database's, not blank): without one the
// program looks for no newer version.
bool HayDireccionActualizacion();

// The window the check ends in.
enum class VentanaActualizacion { Ninguna, SinConexion, Version };
// The request and the comparison: SitAct is set for the no-connection window (1 or 4), or 3
// when no window is to be shown; after the version window, the caller sets SitAct 3. The
// version window is shown when the versions differ or when the preferences window asked.
VentanaActualizacion BuscarActualizacion(bool preferenciasVisibles);
