/*
 * Maps system error numbers and database engine numbers onto one CausaFallo, and puts a cause into
 * Spanish or Basque words for the user. FraseFallo builds its sentence from three parts: a verb
 * chosen by the action, a file name chosen by the class, and the cause words from Palabras. Word
 * order differs by language: Spanish puts the path after the file's name, while Basque puts it
 * first and the verb last. Remedio gives a follow-up sentence only for causes that freeing space
 * can cure.
 */
#include "Causas.h"

#include <cerrno>

namespace vb {

// kBaseAbierta and kFicheroPropio lie above every errno value, so they share this switch without
// clashing; any unlisted number gives Otra. Neither this function nor CausaDeMotor ever yields
// TemporalLleno.
CausaFallo CausaDe(int codigo) {
    switch (codigo) {
    // A user's exhausted quota reads the same as a full disk.
    case ENOSPC: case EDQUOT: return CausaFallo::DiscoLleno;
    case EFBIG: return CausaFallo::FicheroGrande;
    case EACCES: case EPERM: return CausaFallo::SinPermiso;
    case EROFS: return CausaFallo::SoloLectura;
    case EBUSY: case ETXTBSY: return CausaFallo::EnUso;
    case ENOENT: case ENOTDIR: return CausaFallo::SinCarpeta;
    // ENXIO and ELOOP also mean the name does not lead to an ordinary file, for example a device
    // with nothing behind it or a loop of links.
    case EISDIR: case ENXIO: case ELOOP: return CausaFallo::NoEsFichero;
    case ENAMETOOLONG: return CausaFallo::NombreLargo;
    case kBaseAbierta: return CausaFallo::BaseAbierta;
    case kFicheroPropio: return CausaFallo::DelPrograma;
    default: return CausaFallo::Otra;
    }
}

// Damaged and NotADatabase both become NoEsBase, and CannotOpen is reported as a permission
// problem; any other engine number gives Otra.
CausaFallo CausaDeMotor(int32_t numero) {
    switch (numero) {
    case motor::DiskFull: return CausaFallo::DiscoLleno;
    case motor::FileTooLarge: return CausaFallo::FicheroGrande;
    case motor::ReadOnly: return CausaFallo::SoloLectura;
    case motor::CannotOpen: return CausaFallo::SinPermiso;
    case motor::Locked: return CausaFallo::EnUso;
    case motor::NotADatabase:
    case motor::Damaged: return CausaFallo::NoEsBase;
    case motor::FileNotFound: return CausaFallo::SinCarpeta;
    default: return CausaFallo::Otra;
    }
}

// FicheroGrande counts here as well, since a write there may succeed once the file is smaller or
// space is freed.
bool SinSitio(CausaFallo causa) {
    return causa == CausaFallo::DiscoLleno || causa == CausaFallo::FicheroGrande || causa == CausaFallo::TemporalLleno;
}

bool SinSitioMotor(int32_t numero) { return SinSitio(CausaDeMotor(numero)); }

std::string Palabras(CausaFallo causa, bool euskera, Accion accion) {
    auto segun = [euskera](const char* castellano, const char* vasco) { return std::string(euskera ? vasco : castellano); };
    // SinPermiso is the only cause whose words depend on the action; every action other than Leer
    // takes the writing wording in the switch.
    if (accion == Accion::Leer && causa == CausaFallo::SinPermiso)
        return segun("no tiene permiso para leer el fichero", "ez duzu fitxategia irakurtzeko baimenik");
    switch (causa) {
    case CausaFallo::DiscoLleno: return segun("no queda espacio en el disco", "diskoan ez dago leku librerik");
    case CausaFallo::TemporalLleno:
        return segun("no queda espacio en la carpeta temporal", "karpeta tenporalean ez dago leku librerik");
    case CausaFallo::FicheroGrande:
        return segun("el fichero ha llegado al tamaño máximo que el sistema permite",
                     "fitxategiak sistemak uzten duen gehieneko tamaina hartu du");
    case CausaFallo::SinPermiso:
        return segun("no tiene permiso para escribir en el fichero o en su carpeta",
                     "ez duzu fitxategian edo haren karpetan idazteko baimenik");
    case CausaFallo::SoloLectura: return segun("el disco o la carpeta es de solo lectura", "diskoa edo karpeta irakurtzeko soilik da");
    case CausaFallo::EnUso:
        return segun("otra copia del programa u otro programa está usando el fichero; vuelva a intentarlo cuando termine",
                     "programaren beste kopia bat edo beste programa bat fitxategia erabiltzen ari da; saiatu berriro amaitzen "
                     "duenean");
    case CausaFallo::BaseAbierta:
        return segun("es una base de datos con la que trabaja una copia abierta del programa; no se ha escrito nada",
                     "programaren kopia ireki batek erabiltzen duen datu-basea da; ez da ezer idatzi");
    case CausaFallo::DelPrograma:
        return segun("es uno de los ficheros del propio programa; no se ha escrito nada",
                     "programaren beraren fitxategietako bat da; ez da ezer idatzi");
    case CausaFallo::NoEsBase: return segun("el fichero está dañado o no es una base de datos", "fitxategia hondatuta dago edo ez da datu-basea");
    case CausaFallo::SinCarpeta: return segun("no existe el fichero o su carpeta", "ez dago fitxategia edo haren karpeta");
    case CausaFallo::NoEsFichero: return segun("el nombre no es el de un fichero", "izena ez da fitxategi batena");
    case CausaFallo::NombreLargo:
        return segun("el nombre del fichero o de su carpeta es demasiado largo", "fitxategiaren edo haren karpetaren izena luzeegia da");
    // Otra leaves the switch and takes the general wording below, as does any value outside the
    // enumerators.
    case CausaFallo::Otra: break;
    }
    return segun("no se ha podido leer o escribir el fichero", "ezin izan da fitxategia irakurri edo idatzi");
}

std::string FraseFallo(Accion accion, ClaseFichero clase, const std::string& fichero, CausaFallo causa, bool euskera) {
    struct Par {
        const char* castellano;
        const char* vasco;
    };
    // This lambda is called at once; Escribir, and any value not listed, falls through to
    // "escribir".
    auto verbo = [accion]() -> Par {
        switch (accion) {
        case Accion::Leer: return {"leer", "irakurri"};
        case Accion::Crear: return {"crear", "sortu"};
        case Accion::Guardar: return {"guardar", "gorde"};
        case Accion::Escribir: break;
        }
        return {"escribir", "idatzi"};
    }();
    auto nombre = [clase]() -> Par {
        switch (clase) {
        case ClaseFichero::Errores: return {"el fichero de errores", "akatsen fitxategia"};
        case ClaseFichero::ErroresTraspaso: return {"el fichero de errores del traspaso", "lekualdaketaren akatsen fitxategia"};
        case ClaseFichero::CopiaSeguridad: return {"el fichero de la copia de seguridad", "segurtasun kopiaren fitxategia"};
        case ClaseFichero::Fichero: break;
        }
        return {"el fichero", "fitxategia"};
    }();
    // The cause words carry no stop of their own; the sentence adds ": " before them and "." after
    // them.
    const std::string causaEnPalabras = Palabras(causa, euskera, accion);
    if (euskera)
        return "Ezin izan da " + fichero + " " + nombre.vasco + " " + verbo.vasco + ": " + causaEnPalabras + ".";
    return std::string("No se ha podido ") + verbo.castellano + " " + nombre.castellano + " " + fichero + ": " + causaEnPalabras + ".";
}

}  // namespace vb

namespace vb {

// Only the two full-space causes get a remedy; FicheroGrande also counts as SinSitio, yet it gets
// an empty one.
std::string Remedio(CausaFallo causa, bool euskera) {
    switch (causa) {
    case CausaFallo::DiscoLleno:
        return euskera ? "Egin lekua diskoan eta saiatu berriro." : "Libere espacio en el disco y vuelva a intentarlo.";
    case CausaFallo::TemporalLleno:
        return euskera ? "Egin lekua karpeta tenporalean eta saiatu berriro."
                       : "Libere espacio en la carpeta temporal y vuelva a intentarlo.";
    default: return {};
    }
}

}  // namespace vb
