/*
 * Holds the language choice and the on-line assistance of cMiscelaneos. Direccion takes the
 * assistance address from the settings file given at construction, or from the program's own when
 * none was given, and passes whether the language is other than Spanish. AccesoAyuOnline opens
 * that address in the browser and MostrarOnlineInfo describes the service; both first check that
 * it is a web address and tell the user, over parent_, when it is not.
 */
#include "Asistencia.h"
#include "Entorno.h"
#include "cMiscelaneos.h"

namespace SvrOrbeLib {

// The program's file is only looked for when the address is asked for: the check of identity
// numbers makes one of these objects for every number it checks.
cMiscelaneos::cMiscelaneos(std::string ficheroConfiguracion) : ficheroConfiguracion_(std::move(ficheroConfiguracion)) {}

// idioma_ 0 gives the Spanish text; any other value, 1 for instance, gives the Basque one.
std::string cMiscelaneos::Texto(const char* castellano, const char* euskera) const {
    return idioma_ == 0 ? castellano : euskera;
}

std::string cMiscelaneos::Direccion() const {
    // An empty name from construction falls back to the program's settings file, looked up again
    // on each call rather than kept.
    return DireccionAsistencia(ficheroConfiguracion_.empty() ? FicheroConfiguracionPrograma() : ficheroConfiguracion_,
                               idioma_ != 0);
}

void cMiscelaneos::AccesoAyuOnline() {
    Entorno& entorno = EntornoActual();
    const std::string titulo = Texto("Asistencia on-line", "On-line laguntza");
    const std::string direccion = Direccion();
    // The address itself follows the sentence, so the user sees what the settings hold when they
    // are wrong.
    if (!EsDireccionWeb(direccion)) {
        entorno.Avisar(parent_, titulo,
                       Texto("La asistencia on-line no está disponible: su dirección no es una dirección web válida:\n",
                             "On-line laguntza ez dago erabilgarri: bere helbidea ez da web helbide baliozkoa:\n") +
                           direccion,
                       true);
        return;
    }
    // A browser that does not open is reported with the same title and the address it was given.
    if (!entorno.AbrirDireccion(direccion))
        entorno.Avisar(parent_, titulo,
                       Texto("No se ha podido abrir el navegador con la dirección de la asistencia on-line:\n",
                             "Ezin izan da nabigatzailea ireki on-line laguntzaren helbidearekin:\n") +
                           direccion,
                       true);
}

void cMiscelaneos::MostrarOnlineInfo() {
    const std::string direccion = Direccion();
    std::string texto = Texto(
        "El servicio de asistencia on-line le pone en contacto a través de Internet con el servicio de ayuda al "
        "contribuyente: puede consultar sus dudas sobre el programa y sobre cómo cumplimentar los modelos 60A, 60S, "
        "60T y 620.\n\n",
        "On-line laguntza zerbitzuak Interneten bidez jartzen zaitu harremanetan zergadunari laguntzeko "
        "zerbitzuarekin: programari buruzko zalantzak eta 60A, 60S, 60T eta 620 ereduak nola bete galde ditzakezu.\n\n");
    // The hint to use the menu entry is added only when AccesoAyuOnline would accept the address;
    // otherwise the text says the service is not available.
    if (EsDireccionWeb(direccion))
        texto += Texto("Para acceder elija \"Asistencia on-line\" en este mismo menú: su navegador abrirá la dirección\n",
                       "Sartzeko, hautatu \"On-line laguntza\" menu honetan bertan: zure nabigatzaileak helbide hau irekiko du:\n") +
                 direccion;
    else
        texto += Texto("El servicio no está disponible: la dirección configurada no es una dirección web válida.",
                       "Zerbitzua ez dago erabilgarri: konfiguratutako helbidea ez da web helbide baliozkoa.");
    // Shown with the last argument false, unlike the failures of AccesoAyuOnline and
    // cSaveAsRestore::Error.
    EntornoActual().Avisar(parent_, Texto("Descripción del servicio", "Deskripzioa"), texto, false);
}

}  // namespace SvrOrbeLib
