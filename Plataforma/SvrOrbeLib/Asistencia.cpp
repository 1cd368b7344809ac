/*
 * Decides whether a string is an absolute http or https address with a plain host and optional
 * port, locates the settings file beside the running executable, and reads the assistance address
 * for a language from it, falling back to built-in addresses.
 */
#include "Asistencia.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

namespace SvrOrbeLib {

namespace {

// Fallbacks returned when the file, section or key yields no value.
constexpr char kDireccionCastellano[] = "https://asistencia.quelvaro.example/es/";
constexpr char kDireccionEuskera[] = "https://asistencia.quelvaro.example/eu/";

std::string Minusculas(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string Recortar(const std::string& s) {
    const auto inicio = s.find_first_not_of(" \t\r\n");
    if (inicio == std::string::npos) return {};
    return s.substr(inicio, s.find_last_not_of(" \t\r\n") - inicio + 1);
}

bool CaracterDeHost(unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; }

bool CaracterPermitido(unsigned char c) {
    // Space, control bytes and DEL reject the address; bytes above 0x7F pass.
    if (c <= 0x20 || c == 0x7F) return false;
    static const std::string prohibidos = "\"'<>\\^`{|}";
    return prohibidos.find(static_cast<char>(c)) == std::string::npos;
}

// The port, when present, must be one to five digits; its value is not range-checked.
bool AutoridadValida(const std::string& autoridad) {
    const auto dosPuntos = autoridad.find(':');
    const std::string host = autoridad.substr(0, dosPuntos);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    if (!std::all_of(host.begin(), host.end(), [](unsigned char c) { return CaracterDeHost(c); })) return false;
    if (dosPuntos == std::string::npos) return true;
    const std::string puerto = autoridad.substr(dosPuntos + 1);
    return !puerto.empty() && puerto.size() <= 5 &&
           std::all_of(puerto.begin(), puerto.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

bool EsDireccionWeb(const std::string& direccion) {
    const std::string minusculas = Minusculas(direccion);
    size_t inicio;
    if (minusculas.rfind("http://", 0) == 0) inicio = 7;
    else if (minusculas.rfind("https://", 0) == 0) inicio = 8;
    else return false;
    if (!std::all_of(direccion.begin(), direccion.end(), [](unsigned char c) { return CaracterPermitido(c); })) return false;
    const auto fin = direccion.find_first_of("/?#", inicio);
    return AutoridadValida(direccion.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio));
}

std::string FicheroConfiguracionPrograma() {
    char ruta[4096];
    const ssize_t n = readlink("/proc/self/exe", ruta, sizeof ruta - 1);
    // readlink does not terminate the text, so its length n is used; on failure "./x" yields
    // "./SvrOrbeLib.ini".
    std::string programa = n > 0 ? std::string(ruta, static_cast<size_t>(n)) : std::string("./x");
    return programa.substr(0, programa.rfind('/')) + "/SvrOrbeLib.ini";
}

std::string DireccionAsistencia(const std::string& ficheroConfiguracion, bool euskera) {
    const std::string clave = euskera ? "euskera" : "castellano";
    std::ifstream fichero(ficheroConfiguracion);
    std::string linea;
    bool enSeccion = false;
    while (std::getline(fichero, linea)) {
        linea = Recortar(linea);
        if (linea.empty() || linea[0] == ';' || linea[0] == '#') continue;
        if (linea.front() == '[') {
            // A later header of any other name turns the section off.
            enSeccion = Minusculas(linea) == "[asistenciaonline]";
            continue;
        }
        const auto igual = linea.find('=');
        // Keys match without case after trimming; the first match wins, its value trimmed, even if
        // empty.
        if (enSeccion && igual != std::string::npos && Minusculas(Recortar(linea.substr(0, igual))) == clave)
            return Recortar(linea.substr(igual + 1));
    }
    return euskera ? kDireccionEuskera : kDireccionCastellano;
}

}  // namespace SvrOrbeLib
