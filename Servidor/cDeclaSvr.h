/*
 * Declares cDeclaSvr, the declarations server that overrides SvrQuelva::_cDeclaSvr over the one
 * database whose path mdbname stores. The tax-concept members each open a read-only cycle on that
 * path, so it has to be set before they are called.
 */
#pragma once
#include <string>

#include "_cDeclaSvr.h"

namespace svr {

// The members are defined in one file per theme (check, save and load; lists and deletion;
// data copy; tax concepts).
class cDeclaSvr : public SvrQuelva::_cDeclaSvr {
public:
    void ObtenerDNIPrimerTransmitente(const int32_t& csde, std::string& sdni) override;
    int16_t ValidarDatosDeclaraciones60X(const vb::Variant& vBufferResultado) override;
    int16_t ValidarDatosDeclaraciones620(const vb::Variant& vBufferResultado) override;
    int32_t GuardarComunDeclaTraspaso(const vb::Variant& vBufferResultado) override;
    int32_t Guardar60xDeclaTraspaso(const vb::Variant& vBufferResultado) override;
    int32_t Guardar620DeclaTraspaso(const vb::Variant& vBufferResultado) override;
    vb::Variant TraspasarComunDecla(const std::string& anterior) override;
    vb::Variant Traspasar60xDecla(const std::string& anterior) override;
    vb::Variant Traspasar620Decla(const std::string& anterior) override;
    int32_t GuardarDeclaracion60X(const vb::Variant& vBufferResultado) override;
    int32_t GuardarDeclaracion620(const vb::Variant& vBufferResultado) override;
    void CargarDeclaracion60X(const int32_t& csde, vb::Variant& vBufferResultado) override;
    void CargarDeclaracion620(const int32_t& csde, vb::Variant& vBufferResultado) override;
    int32_t dameDeclaracionesPresentador(const vb::Variant& arrayValores,
                                         vb::Variant& vBufferResultado, const int32_t& cspr,
                                         const int16_t& iorder,
                                         const std::string& TipoOrden) override;
    // Only stores the path; nothing is opened here.
    void mdbname(const std::string& path) override { mdbname_ = path; }
    void ObtenerUltimasDeclaraciones(vb::Variant& vBufferResultado) override;
    // Gives the newest T11_FECHA of the model that is not after fechadev, or 0 when there is none:
    // versions 100 and 300 with fechadev 250 give 100.
    int32_t ObtenerFechaConcepto(const std::string& smodelo, const int32_t& fechadev) override;
    // lfechacon must be a stored version exactly, as ObtenerFechaConcepto returns it; iidioma 0
    // picks the Spanish texts and any other value the Basque ones.
    void ObtenerConceptosModelo(const std::string& smodelo, const int32_t& lfechacon,
                                vb::Variant& vBufferResultado, const int16_t& iidioma) override;
    // False when no row matches, and the buffer then keeps only Empty entries.
    bool ObtenerDatosConcepto(const std::string& smodelo, const std::string& scodcon,
                              const int32_t& lfechacon, vb::Variant& vBufferResultado,
                              const int16_t& iidioma) override;
    // sdescri must match a pick-list text of the same language and version in full; the result is
    // the concept's code, or Empty when none matches.
    vb::Variant DameConceptoporDescripcion(const std::string& smodelo, const std::string& sdescri,
                                           const int32_t& lfechacon,
                                           const int16_t& iidioma) override;
    // vBufferTipos is not limited to smodelo: it holds each distinct (version, rate) pair of the
    // table, leaving out rates 0, 99.01 and 99.02.
    void ObtenerCatalogoConceptos(const std::string& smodelo, vb::Variant& vBufferConceptos,
                                  vb::Variant& vBufferTipos) override;
    void BorrarTerceros(const int32_t& csde) override;
    void BorrarDeclaracion(const int32_t& csde) override;
    void BorrarDatosNoComunes(const int32_t& csde, const std::string& smodelo) override;
    int32_t dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado,
                                  const int16_t& iorder, const std::string& TipoOrden) override;
    int32_t dameDeclaracionesContribuyente(const vb::Variant& arrayValores,
                                           vb::Variant& vBufferResultado, const int32_t& csco,
                                           const int16_t& iorder,
                                           const std::string& TipoOrden) override;
    std::string HuellaDeclaracion(const int32_t& csde) override;

private:
    // Empty until mdbname is called.
    std::string mdbname_;
};

}  // namespace svr
