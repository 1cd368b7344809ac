#pragma once
#include <cstddef>
#include <string>

#include <QUrl>

// The network module, a library of its own beside the program, loaded at the first download:
// most runs never download anything, and loading the network library with all it stands on is a
// good part of the time the program takes to show its main window.
namespace win32::red {

// What became of a download.
enum class Resultado : int {
    Fallida,     // no answer came (the address could not be reached, or nothing whole came in time), or an
                 // error status came
    Leida,       // the whole answer is in the text
    Inservible,  // an answer came that cannot be used: past its bound of size, cut short, its end in doubt,
                 // or its redirections went round in a loop
    AlCierre,    // the answer is in the text, its end told only by the close of its connection, which a
                 // cut on the way looks like: only its own form can tell whether it is whole
};

// The headers of an exchange (those of its interim answers and redirections included) and its
// answer's body are each at most this long, and the whole exchange ends within the time given, by
// default this one, from the request on; past either bound the download stops and nothing of the
// answer is kept.
inline constexpr size_t kMaximoBytes = 64 * 1024;
inline constexpr int kMaximoMs = 15000;

// Only an absolute http or https address with a host is asked for, or followed to, or opened.
inline bool DireccionWeb(const QUrl& url) {
    const QString esquema = url.scheme().toLower();
    return url.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !url.host().isEmpty();
}

// Fetches an absolute http or https address into the text, following redirections, and blocks
// until the answer is complete, or `plazoMs` have passed, while the event loop runs for everything
// but the user's input. Needs the application object.
using FuncionDescarga = Resultado (*)(const char* direccion, int plazoMs, std::string* contenido);

// The module's export of that type.
inline constexpr const char* kDescarga = "quelva_DescargarURL";

// For the tests only: the file of the certificate authorities trusted from then on in place of the
// system's, so that a test's own secure server is believed. The program never calls it.
using FuncionAutoridades = void (*)(const char* archivo);
inline constexpr const char* kAutoridadesPrueba = "quelva_AutoridadesPrueba";

// For the tests only: the web library is taken to refuse the option of that name (as the library
// names it, without its prefix; none when empty) from then on, as an older one, or one built on
// another TLS library, would. The program never calls it.
using FuncionRehusar = void (*)(const char* opcion);
inline constexpr const char* kRehusarPrueba = "quelva_RehusarOpcionPrueba";

}  // namespace win32::red
