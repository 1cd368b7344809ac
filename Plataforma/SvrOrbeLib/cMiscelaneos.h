/*
 * Component that checks Spanish identity numbers, opens or describes the on-line assistance and
 * names the tax department; Idioma and Parent, set beforehand, pick the language of each text and
 * the window that owns its boxes.
 */
#pragma once
#include <cstdint>
#include <string>

#include "_cMiscelaneos.h"
#include "Exporta.h"

namespace SvrOrbeLib {

class ORBE_EXPORTA cMiscelaneos : public _cMiscelaneos {
public:
    // The settings file of the on-line assistance; by default the component's own.
    explicit cMiscelaneos(std::string ficheroConfiguracion = {});

    // True only for nine characters whose control letter or digit matches.
    bool ValidaNifCif(const std::string& nif) override;

    void Idioma(int16_t v) override { idioma_ = v; }
    void Parent(int32_t v) override { parent_ = v; }
    void AccesoAyuOnline() override;
    void MostrarOnlineInfo() override;
    std::string HaciendaFiscalidad() override;

private:
    std::string Texto(const char* castellano, const char* euskera) const;
    std::string Direccion() const;

    std::string ficheroConfiguracion_;
    // 0 picks the Spanish text, any other value the Basque.
    int16_t idioma_ = 0;
    int32_t parent_ = 0;
};

}  // namespace SvrOrbeLib
