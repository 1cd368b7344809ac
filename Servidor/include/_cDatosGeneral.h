#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"
#include "vb/Variant.h"

namespace SvrQuelva {

// General data: the user's settings, the record counts, the reference lists and look-ups, and
// the loaders of the data copy. `mdbname` names the database the next member opens.
// Layouts of the records: Registros.h.
class _cDatosGeneral : public com::Object {
public:
    virtual void mdbname(const std::string& path) = 0;

    // T00_ActOnline of the user database: 0 no update check, 1 at the splash, -1 language window
    // and check; 0 when the table has no row.
    virtual int16_t ObtenerActOnline() = 0;
    // T10_URLAct of the reference database; "" when the table has no row.
    virtual std::string ObtenerURLAct() = 0;
    virtual int32_t NumeroDeclaraciones() = 0;
    virtual int32_t NumeroContribuyentes() = 0;
    virtual int32_t NumeroPresentadores() = 0;
    // "C" or "E"; "" when the table has no row.
    virtual std::string DameIdioma() = 0;
    // vBufferFechaMinimaMaxima.
    virtual void DameFechaMinimaMaxima(vb::Variant& vBufferResultado) = 0;
    // The pick lists run the caller's SELECT text: vBufferVias (column, row); vBufferTipos, the
    // first column of each row; vBufferProvincias; vBufferMunicipios.
    virtual void CargarVias(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void CargarTipos(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void CargarProvincias(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    // The names of a street type, a province (in capitals) and a municipality; "" when unknown.
    virtual void ObtenerDescriVia(const std::string& scod, std::string& snombre) = 0;
    virtual void ObtenerNombreProvincia(const std::string& scod, std::string& snombre) = 0;
    virtual void ObtenerNombreMunicipio(const std::string& scod, std::string& snombre) = 0;
    virtual void CargarMunicipios(const std::string& scadena, vb::Variant& vBufferResultado) = 0;

    // Loaders of the data copy: the caller's SELECT on an earlier installation's database into
    // a (column, row) buffer.
    virtual void CargarComunDecla(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void Cargar60xDecla(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void Cargar620Decla(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void CargarTerceros(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void CargarPresentadores(const std::string& scadena, vb::Variant& vBufferResultado) = 0;
    virtual void CargarContribuyentes(const std::string& scadena, vb::Variant& vBufferResultado) = 0;

    virtual void CambiarIdioma(const std::string& sidioma) = 0;
    virtual vb::Variant GuardarActOnline(const vb::Variant& intValue) = 0;

    // T00_CarpetaPdf of the user database: the folder where the user last saved a print run as
    // PDF files; "" when none was chosen yet or the table has no row.
    virtual std::string DameCarpetaPdf() = 0;
    virtual void GuardarCarpetaPdf(const std::string& scarpeta) = 0;
};

}  // namespace SvrQuelva
