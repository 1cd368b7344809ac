#pragma once
#include <string>

#include "_cTerceroSvr.h"

namespace svr {

class cTerceroSvr : public SvrQuelva::_cTerceroSvr {
public:
    void mdbname(const std::string& path) override { mdbname_ = path; }
    void ModificarContribuyente(const vb::Variant& vBufferResultado) override;
    void CargarTablasMemoria(const int32_t& csde, vb::Variant& vBufferResultadoSP,
                             vb::Variant& vBufferResultadoTR) override;
    bool dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado,
                               const int32_t& csde, const vb::Variant* iorder) override;
    int16_t ValidarDatosTercero(const vb::Variant& vBufferResultado) override;
    bool CargarTercero(const std::string& dni, vb::Variant& vBufferResultado) override;
    void CargarTerceroDec(const int32_t& csde, const std::string& dni,
                          vb::Variant& vBufferResultado) override;
    bool ExisteTercero(const vb::Variant& vBufferResultado) override;
    bool InsertarTercero(const vb::Variant& vBufferResultado, const bool& btraspaso,
                         const int32_t& i) override;
    int32_t InsertarContribuyente(const vb::Variant& vBufferResultado) override;
    int32_t NumeroTerceros(const int32_t& csde, const std::string& sclavest) override;

private:
    std::string mdbname_;
};

}  // namespace svr
