#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "com/Objeto.h"
#include "Exporta.h"

namespace SvrOrbeLib {

// Backup and restore of a database, created as "SvrOrbeLib.cSaveAsRestore". The caller names
// the file to copy from (RutaOrigen + ArchivoOrigen) and the file to copy to (RutaDestino +
// ArchivoDestino); the component asks the user for the file, asks before it replaces anything
// and tells how it went, in the caller's language.
class ORBE_EXPORTA _cSaveAsRestore : public com::Object {
public:
    virtual void ArchivoOrigen(const std::string& v) = 0;
    virtual void ArchivoDestino(const std::string& v) = 0;
    virtual void RutaOrigen(const std::string& v) = 0;
    virtual void RutaDestino(const std::string& v) = 0;
    // The kinds of file the chooser offers, as "description|patterns|description|patterns".
    virtual void Filtro(const std::string& v) = 0;
    // The string-table offset of the caller's language: 0 Spanish, otherwise Basque.
    virtual void Idioma(int16_t v) = 0;
    // The window that owns the component's windows.
    virtual void Parent(int32_t v) = 0;
    // Database, table and column holding the name under which the component speaks of the data.
    virtual void BDLectura(const std::string& v) = 0;
    virtual void BDTabla(const std::string& v) = 0;
    virtual void BDCampo(const std::string& v) = 0;
    // What the program knows of its own database, for a restore. `comprobar` answers why a chosen
    // file cannot stand in for the destination, in words for the user, or nothing when it can; it
    // runs on the file as chosen, before the user is asked. `abrir` opens the destination once it
    // has been replaced, as the program opens it at its start, and raises when it cannot: the
    // data replaced are kept until it has answered, and put back when it raises.
    virtual void Comprobacion(std::function<std::optional<std::string>(const std::string& fichero)> comprobar) = 0;
    virtual void Apertura(std::function<void()> abrir) = 0;

    // Copies the origin into the file the user chooses (the destination is offered). True when
    // a copy was written; an earlier copy is replaced only once the new one is complete.
    virtual bool CrearBackup() = 0;
    // Replaces the destination with the content of the copy the user chooses (the origin is
    // offered). True only when the destination was replaced and opened; in every other case it is
    // as it was.
    virtual bool CrearRestore() = 0;
};

}  // namespace SvrOrbeLib
