#pragma once
#include <string>

#include "_cDatosGeneral.h"

namespace svr {

// The name of a street-type, province or municipality code in the reference database open in
// the cycle under way; "" for a code it does not hold.
std::string DescriVia(const std::string& scod);
std::string NombreProvincia(const std::string& scod);
std::string NombreMunicipio(const std::string& scod);

class cDatosGeneral : public SvrQuelva::_cDatosGeneral {
public:
    void mdbname(const std::string& path) override { mdbname_ = path; }
    int16_t ObtenerActOnline() override;
    std::string ObtenerURLAct() override;
    int32_t NumeroDeclaraciones() override;
    int32_t NumeroContribuyentes() override;
    int32_t NumeroPresentadores() override;
    std::string DameIdioma() override;
    void DameFechaMinimaMaxima(vb::Variant& vBufferResultado) override;
    void CargarVias(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CargarTipos(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CargarProvincias(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void ObtenerDescriVia(const std::string& scod, std::string& snombre) override;
    void ObtenerNombreProvincia(const std::string& scod, std::string& snombre) override;
    void ObtenerNombreMunicipio(const std::string& scod, std::string& snombre) override;
    void CargarMunicipios(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CargarComunDecla(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void Cargar60xDecla(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void Cargar620Decla(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CargarTerceros(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CargarPresentadores(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CargarContribuyentes(const std::string& scadena, vb::Variant& vBufferResultado) override;
    void CambiarIdioma(const std::string& sidioma) override;
    vb::Variant GuardarActOnline(const vb::Variant& intValue) override;
    std::string DameCarpetaPdf() override;
    void GuardarCarpetaPdf(const std::string& scarpeta) override;

private:
    // On the open database: whether T00_GENERAL has its row.
    bool TieneFilaGeneral();
    // Whether every row of T00_GENERAL holds the setting (a value as SQL text) exactly as given.
    bool AjusteGuardado(const std::string& columna, const std::string& valor);
    // Writes one setting (a value as SQL text) into T00_GENERAL; a table without its row gets
    // the row, so that the setting is kept, the other columns taking their defaults.
    void GuardarAjuste(const std::string& columna, const std::string& valor);

    std::string mdbname_;
};

}  // namespace svr
