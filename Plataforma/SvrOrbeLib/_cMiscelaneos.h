#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"
#include "vb/Error.h"
#include "Exporta.h"

namespace SvrOrbeLib {

// The miscellaneous services of the component, created as "SvrOrbeLib.cMiscelaneos".
class ORBE_EXPORTA _cMiscelaneos : public com::Object {
public:
    // True when the text is a well-formed official Spanish identity number with its correct
    // check character: NIF of a person, NIE, NIF of K, L or M, or CIF of an entity.
    virtual bool ValidaNifCif(const std::string& nif) = 0;

    // The on-line assistance. An object that does not offer it (a stand-in that only checks
    // numbers) raises 438 for these members.
    // The string-table offset of the caller's language: 0 Spanish, otherwise Basque.
    virtual void Idioma(int16_t v) { NoAdmitido("Idioma"); }
    // The window that owns the component's windows.
    virtual void Parent(int32_t v) { NoAdmitido("Parent"); }
    // Opens the on-line assistance in the user's browser, once its address is known to be a
    // web address; otherwise says that the service is not available.
    virtual void AccesoAyuOnline() { NoAdmitido("AccesoAyuOnline"); }
    // Tells what the on-line assistance offers and where it is.
    virtual void MostrarOnlineInfo() { NoAdmitido("MostrarOnlineInfo"); }
    // The name of the home province's finance department in the language `Idioma` selects
    // (0 Spanish, otherwise Basque), as the letterheads of the printed forms carry it.
    virtual std::string HaciendaFiscalidad() { NoAdmitido("HaciendaFiscalidad"); }

private:
    [[noreturn]] static void NoAdmitido(const std::string& miembro) {
        throw vb::Error(vb::err::ObjectDoesntSupportMember, "SvrOrbeLib.cMiscelaneos", "Object doesn't support this property or method: " + miembro);
    }
};

}  // namespace SvrOrbeLib
