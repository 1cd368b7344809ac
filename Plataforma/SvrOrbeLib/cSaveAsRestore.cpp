#include "cSaveAsRestore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "CopiaBase.h"
#include "dao/Dao.h"
#include "Entorno.h"
#include "Filtros.h"
#include "vb/CarpetasCuenta.h"
#include "vb/Causas.h"
#include "vb/FicheroJunto.h"
#include "vb/Marcas.h"

namespace SvrOrbeLib {

namespace fs = std::filesystem;

namespace {

// The engine's or the system's own words on a failure: for the log (the program's error output),
// never for the user's boxes.
void Anotar(const std::string& texto) { std::clog << "SvrOrbeLib.cSaveAsRestore: " << texto << std::endl; }

std::string Unir(const std::string& carpeta, const std::string& fichero) {
    if (carpeta.empty()) return fichero;
    return carpeta.back() == '/' ? carpeta + fichero : carpeta + "/" + fichero;
}

std::string Sustituir(std::string texto, const std::string& marca, const std::string& valor) {
    for (size_t p = texto.find(marca); p != std::string::npos; p = texto.find(marca, p + valor.size()))
        texto.replace(p, marca.size(), valor);
    return texto;
}

// Two names of one file (another spelling of the path, a link) are the same file.
bool MismoFichero(const std::string& a, const std::string& b) {
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

// Why the name chosen for a copy (to write or to read) cannot be one, in words: a folder, or a
// special file of the system such as a named pipe, which has no end to read nor a place to write
// a database. Nothing for a file, or for a name that holds nothing yet.
std::optional<std::string> cSaveAsRestore::NoEsFichero(const std::string& elegido) const {
    std::error_code ec;
    const fs::file_status estado = fs::status(elegido, ec);
    if (ec || !fs::exists(estado) || fs::is_regular_file(estado)) return std::nullopt;
    std::string texto;
    if (fs::is_directory(estado))
        texto = Texto("El nombre elegido es una carpeta, no un fichero: elija el fichero de la copia de seguridad.",
                      "Hautatutako izena karpeta bat da, ez fitxategi bat: aukeratu segurtasun kopiaren fitxategia.");
    else if (fs::is_fifo(estado))
        texto = Texto("El nombre elegido es una tubería con nombre, no un fichero: elija el fichero de la copia de seguridad.",
                      "Hautatutako izena izendun hodi bat da, ez fitxategi bat: aukeratu segurtasun kopiaren fitxategia.");
    else
        texto = Texto("El nombre elegido es un fichero especial del sistema, no un fichero de datos: elija el fichero de la "
                      "copia de seguridad.",
                      "Hautatutako izena sistemaren fitxategi berezi bat da, ez datu-fitxategi bat: aukeratu segurtasun "
                      "kopiaren fitxategia.");
    return texto + "\n" + elegido;
}

// Why the chosen copy cannot be read, as the one sentence of a file that could not be read; nothing
// when it can. It is opened as the copy will be, so the permissions of the user who runs the
// program decide.
std::optional<std::string> cSaveAsRestore::NoLegible(const std::string& copia) const {
    const int fd = ::open(copia.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return std::nullopt;
    }
    const int error = errno;
    const vb::CausaFallo causa = vb::CausaDe(error);
    if (causa != vb::CausaFallo::SinPermiso) Anotar(copia + ": " + std::strerror(error));
    return vb::FraseFallo(vb::Accion::Leer, vb::ClaseFichero::CopiaSeguridad, copia, causa, idioma_ != 0);
}

std::string cSaveAsRestore::Texto(const char* castellano, const char* euskera) const {
    return idioma_ == 0 ? castellano : euskera;
}

std::string cSaveAsRestore::Palabras(vb::CausaFallo causa) const { return vb::Palabras(causa, idioma_ != 0) + "."; }

// The name the settings give to the data, or the name of the database file.
std::string cSaveAsRestore::NombreDatos(const std::string& archivoBase) const {
    if (auto nombre = LeerValor(bdLectura_, bdTabla_, bdCampo_); nombre && !nombre->empty()) return *nombre;
    return fs::path(archivoBase).stem().string();
}

void cSaveAsRestore::Error(const std::string& titulo, const std::string& texto) const {
    EntornoActual().Avisar(parent_, titulo, texto, true);
}

// The copies that backups and restores killed on their way left beside the data and the backup.
void cSaveAsRestore::QuitarRestosAnteriores() const {
    QuitarRestos(Unir(rutaOrigen_, archivoOrigen_));
    QuitarRestos(Unir(rutaDestino_, archivoDestino_));
}

bool cSaveAsRestore::CrearBackup() {
    Entorno& entorno = EntornoActual();
    QuitarRestosAnteriores();
    const std::string titulo = Texto("Crear copia de seguridad", "Segurtasun kopia sortu");
    const std::string datos = NombreDatos(archivoOrigen_);
    const std::string origen = Unir(rutaOrigen_, archivoOrigen_);
    if (!fs::is_regular_file(origen)) {
        Error(titulo, Sustituir(Sustituir(Texto("No se encuentra la base de datos de %DATOS%:\n%RUTA%",
                                                "Ez da %DATOS% datu-basea aurkitu:\n%RUTA%"),
                                          "%DATOS%", datos),
                                "%RUTA%", origen));
        return false;
    }
    // The backups hold the user's data: a folder made for them is his alone.
    std::error_code ec;
    try {
        if (!rutaDestino_.empty()) vb::CrearCarpetaPrivada(rutaDestino_);
    } catch (const vb::FalloFichero& e) {
        ec = e.code();
    }
    if (ec) {
        Error(titulo, Sustituir(Sustituir(Texto("No se ha podido crear la carpeta de las copias:\n%RUTA%\n%MOTIVO%",
                                                "Ezin izan da kopien karpeta sortu:\n%RUTA%\n%MOTIVO%"),
                                          "%RUTA%", rutaDestino_),
                                "%MOTIVO%", Palabras(vb::CausaDe(ec.value()))));
        return false;
    }
    const auto elegido = entorno.ElegirFicheroGuardar(parent_, titulo, Unir(rutaDestino_, archivoDestino_), LeerFiltro(filtro_));
    if (!elegido || elegido->empty()) return false;
    const std::string destino = *elegido;
    QuitarRestos(destino);
    if (const auto motivo = NoEsFichero(destino)) {
        Error(titulo, *motivo);
        return false;
    }
    if (MismoFichero(destino, origen)) {
        Error(titulo, Texto("La copia no puede guardarse sobre la propia base de datos.",
                            "Kopia ezin da datu-basearen beraren gainean gorde."));
        return false;
    }
    // A name this user may not look at (a folder of another account's) is no file he had: the
    // check below says why it cannot be written.
    std::error_code visto;
    const bool habia = fs::exists(destino, visto);
    auto noCreada = [&](const ErrorCopia& e) {
        Anotar(e.what());
        std::string texto = Texto("No se ha podido crear la copia de seguridad: ", "Ezin izan da segurtasun kopia sortu: ") + Causa(e);
        if (habia) texto += Texto("\nLa copia anterior no ha cambiado.", "\nAurreko kopia ez da aldatu.");
        Error(titulo, texto);
        return false;
    };
    // A file another program holds is refused before the user is asked, as the restore refuses it.
    try {
        NoRetenida(destino);
    } catch (const ErrorCopia& e) {
        return noCreada(e);
    }
    if (habia && !entorno.Preguntar(parent_, titulo,
                                    Sustituir(Texto("Ya existe el fichero\n%RUTA%\n¿Desea reemplazarlo por una copia nueva?",
                                                    "Fitxategi hau badago lehendik:\n%RUTA%\nKopia berriarekin ordeztu nahi duzu?"),
                                              "%RUTA%", destino)))
        return false;
    try {
        CopiarEnFicheroNuevo(origen, destino);
    } catch (const ErrorCopia& e) {
        return noCreada(e);
    }
    entorno.Avisar(parent_, titulo,
                   Sustituir(Sustituir(Texto("La copia de seguridad de %DATOS% se ha creado en:\n%RUTA%",
                                             "%DATOS% datuen segurtasun kopia hemen sortu da:\n%RUTA%"),
                                       "%DATOS%", datos),
                             "%RUTA%", destino),
                   false);
    return true;
}

namespace {

std::string FechaFichero(const std::string& fichero, bool euskera) {
    struct stat st {};
    if (stat(fichero.c_str(), &st) != 0) return {};
    std::tm local{};
    localtime_r(&st.st_mtime, &local);
    char texto[32];
    std::strftime(texto, sizeof texto, euskera ? "%Y/%m/%d %H:%M" : "%d/%m/%Y %H:%M", &local);
    return texto;
}

}  // namespace

// Why the chosen file is refused, in words, on the first line; the program's own detail, when there
// is one (the table it lacks, what the program's check found), on the second; then the file.
std::string cSaveAsRestore::Rechazo(const CopiaNoValida& motivo, const std::string& copia) const {
    std::string porque;
    std::string detalle = motivo.detalle;
    switch (motivo.tipo) {
    case CopiaNoValida::NoEsBase:
        porque = Texto("El fichero elegido no es una base de datos de este programa.",
                       "Hautatutako fitxategia ez da programa honen datu-basea.");
        break;
    case CopiaNoValida::FaltaTabla:
        porque = Texto("El fichero elegido no es una base de datos de este programa.",
                       "Hautatutako fitxategia ez da programa honen datu-basea.");
        detalle = Sustituir(Texto("Le falta la tabla %TABLA%.", "%TABLA% taula falta zaio."), "%TABLA%", motivo.detalle);
        break;
    case CopiaNoValida::Danada:
        porque = Texto("El fichero elegido es una base de datos dañada: no puede restaurarse.",
                       "Hautatutako fitxategia datu-base hondatua da: ezin da leheneratu.");
        break;
    }
    return porque + "\n" + (detalle.empty() ? "" : "(" + detalle + ")\n") + copia + "\n";
}

// Why the chosen file cannot stand in for the destination: the engine's checks of the file first,
// then the program's own. A failure to read the destination raises.
std::optional<CopiaNoValida> cSaveAsRestore::Motivo(const std::string& copia, const std::string& destino) const {
    if (auto motivo = MotivoCopiaNoValida(copia, destino)) {
        // The engine's words on what it found are for the log; a missing table is the program's own.
        if (motivo->tipo != CopiaNoValida::FaltaTabla) {
            Anotar(copia + ": " + motivo->detalle);
            motivo->detalle.clear();
        }
        return motivo;
    }
    if (!comprobar_) return std::nullopt;
    if (auto porque = comprobar_(copia)) return CopiaNoValida{CopiaNoValida::NoEsBase, *porque};
    return std::nullopt;
}

std::string cSaveAsRestore::TituloRestore() const { return Texto("Restaurar copia de seguridad", "Segurtasun kopia leheneratu"); }

// Refused: the data are another running copy's too, which would go on over other data, and what
// it saved since the copy would be gone.
void cSaveAsRestore::NoRestauradaOtraCopia(const std::string& destino) const {
    NoRestaurada(Texto("otra copia abierta del programa trabaja con estos datos: ciérrela y vuelva a intentarlo.",
                       "programaren beste kopia ireki bat datu hauekin ari da: itxi ezazu eta saiatu berriro."),
                 destino + ": another running copy of the program works on it");
}

std::string cSaveAsRestore::SinCambios() const { return Texto("Sus datos no se han modificado.", "Zure datuak ez dira aldatu."); }

// Why a copy failed, in words: the end of a sentence.
std::string cSaveAsRestore::Causa(const ErrorCopia& e) const { return Palabras(e.causa()); }

// The restore failed: why in words, and that the user's data are as they were. The engine's or the
// system's words go to the log.
void cSaveAsRestore::NoRestaurada(const std::string& causa, const std::string& detalle) const {
    Anotar(detalle);
    Error(TituloRestore(), Texto("No se ha podido restaurar la copia de seguridad: ", "Ezin izan da segurtasun kopia leheneratu: ") +
                               causa + "\n" + SinCambios());
}

void cSaveAsRestore::NoRestaurada(const ErrorCopia& e) const { NoRestaurada(Causa(e), e.what()); }

// Replaces the destination with the copy and has the program open it. The data replaced are kept
// aside meanwhile and put back when it does not open. True when the copy stands in their place.
bool cSaveAsRestore::Reemplazar(const std::string& copia, const std::string& destino) const {
    std::optional<vb::FicheroJunto> apartada;
    bool sola = false;
    try {
        // No other copy takes the data up while they are replaced.
        sola = vb::SoloEstaCopia(destino, [&] {
            apartada.emplace(CopiarJunto(destino, destino));
            SustituirContenido(copia, destino);
        });
    } catch (const ErrorCopia& e) {
        NoRestaurada(e);
        return false;
    }
    if (!sola) {
        NoRestauradaOtraCopia(destino);
        return false;
    }
    std::string motivo;
    try {
        if (abrir_) abrir_();
        return true;
    } catch (const std::exception& e) {
        motivo = e.what();
    }
    try {
        SustituirContenido(apartada->Ruta(), destino);
    } catch (const ErrorCopia& e) {
        // The data are not lost: the file set aside keeps them, under a name of its own.
        const std::string conservada = apartada->Conservar(destino);
        Anotar(motivo + "; " + e.what());
        std::string texto = Texto("La copia restaurada no ha podido abrirse en el programa, y tampoco se han podido reponer sus "
                                  "datos anteriores: %CAUSA%\nSe conservan en el fichero:\n%RUTA%",
                                  "Leheneratutako kopia ezin izan da programan ireki, eta ezin izan dira zure aurreko datuak "
                                  "berrezarri ere: %CAUSA%\nFitxategi honetan gordeta daude:\n%RUTA%");
        Error(TituloRestore(), Sustituir(Sustituir(texto, "%CAUSA%", Causa(e)), "%RUTA%", conservada));
        return false;
    }
    apartada.reset();
    // The program goes back to the data it had.
    try {
        abrir_();
    } catch (const std::exception&) {
    }
    NoRestaurada(Texto("la copia restaurada no ha podido abrirse en el programa.", "leheneratutako kopia ezin izan da programan ireki."),
                 motivo);
    return false;
}

bool cSaveAsRestore::CrearRestore() {
    Entorno& entorno = EntornoActual();
    QuitarRestosAnteriores();
    const std::string titulo = TituloRestore();
    const std::string sinCambios = SinCambios();
    const std::string datos = NombreDatos(archivoDestino_);
    const std::string destino = Unir(rutaDestino_, archivoDestino_);
    const auto elegido = entorno.ElegirFicheroAbrir(parent_, titulo, Unir(rutaOrigen_, archivoOrigen_), LeerFiltro(filtro_));
    if (!elegido || elegido->empty()) return false;
    const std::string copia = *elegido;
    std::optional<std::string> noSirve = NoEsFichero(copia);
    if (!noSirve && !fs::exists(copia))
        noSirve = Sustituir(Texto("No se encuentra el fichero:\n%RUTA%", "Ez da fitxategia aurkitu:\n%RUTA%"), "%RUTA%", copia);
    if (!noSirve) noSirve = NoLegible(copia);
    if (noSirve) {
        Error(titulo, *noSirve + "\n" + sinCambios);
        return false;
    }
    if (MismoFichero(copia, destino)) {
        Error(titulo, Texto("El fichero elegido es la propia base de datos en uso; elija una copia de seguridad.",
                            "Hautatutako fitxategia erabiltzen ari den datu-basea bera da; hautatu segurtasun kopia bat."));
        return false;
    }
    std::optional<CopiaNoValida> motivo;
    try {
        motivo = Motivo(copia, destino);
    } catch (const ErrorCopia& e) {
        NoRestaurada(e);
        return false;
    } catch (const std::exception& e) {
        NoRestaurada(Texto("no se ha podido comprobar el fichero elegido.", "ezin izan da hautatutako fitxategia egiaztatu."), e.what());
        return false;
    }
    if (motivo) {
        Error(titulo, Rechazo(*motivo, copia) + sinCambios);
        return false;
    }
    if (!vb::SoloEstaCopia(destino, [] {})) {
        NoRestauradaOtraCopia(destino);
        return false;
    }
    const std::string pregunta =
        Sustituir(Sustituir(Sustituir(Texto("Los datos actuales de %DATOS% se sustituirán por los de la copia\n%RUTA%\n(%FECHA%).\n"
                                            "Los cambios hechos después de esa copia se perderán. ¿Desea continuar?",
                                            "%DATOS% datuak kopia honetakoekin ordeztuko dira:\n%RUTA%\n(%FECHA%).\n"
                                            "Kopia horren ondoren egindako aldaketak galdu egingo dira. Jarraitu nahi duzu?"),
                                      "%DATOS%", datos),
                            "%RUTA%", copia),
                  "%FECHA%", FechaFichero(copia, idioma_ != 0));
    if (!entorno.Preguntar(parent_, titulo, pregunta)) {
        entorno.Avisar(parent_, titulo,
                       Texto("No se ha restaurado la copia de seguridad. ", "Ez da segurtasun kopia leheneratu. ") + sinCambios, false);
        return false;
    }
    if (!Reemplazar(copia, destino)) return false;
    entorno.Avisar(parent_, titulo,
                   Sustituir(Texto("Se ha restaurado la copia de seguridad\n%RUTA%", "Segurtasun kopia leheneratu da:\n%RUTA%"),
                             "%RUTA%", copia),
                   false);
    return true;
}

}  // namespace SvrOrbeLib
