#pragma once
#include <cstdint>
#include <string>

#include "_cTerceroSvr.h"

namespace svr {

// Adds cambio (1 or -1) to one counter of the taxpayer csco on the open database: NUMSP for
// the role "S", NUMTR for any other. A counter never goes below 0; a key that no taxpayer has
// changes nothing.
void CambiarContador(int32_t csco, const std::string& clavest, int cambio);

// Every member that writes runs in one transaction: it takes effect whole or not at all.
class cTerceroSvr : public SvrQuelva::_cTerceroSvr {
public:
    void mdbname(const std::string& path) override { mdbname_ = path; }
    void ModificarContribuyente(const vb::Variant& vBufferResultado) override;
    bool ModificarContribuyenteCargado(std::string& shuella, const vb::Variant& vBufferResultado) override;
    void CargarTablasMemoria(const int32_t& csde, vb::Variant& vBufferResultadoSP,
                             vb::Variant& vBufferResultadoTR) override;
    bool dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado,
                               const int32_t& csde, const vb::Variant* iorder = nullptr) override;
    int16_t ValidarDatosTercero(const vb::Variant& vBufferResultado) override;
    bool CargarTercero(const std::string& dni, vb::Variant& vBufferResultado) override;
    void CargarTerceroDec(const int32_t& csde, const std::string& dni,
                          vb::Variant& vBufferResultado) override;
    bool ExisteTercero(const vb::Variant& vBufferResultado) override;
    bool InsertarTercero(const vb::Variant& vBufferResultado, const bool& btraspaso = false,
                         const int32_t& i = 0) override;
    vb::Variant TraspasarTerceros(const std::string& anterior) override;
    int32_t InsertarContribuyente(const vb::Variant& vBufferResultado) override;
    int32_t NumeroTerceros(const int32_t& csde, const std::string& sclavest) override;
    bool EnlacesVigentes(vb::Variant& vBufferEnlacesTerceros) override;

private:
    std::string mdbname_;
};

}  // namespace svr
