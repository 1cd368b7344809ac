#pragma once
#include <string>

#include "_cContribSvr.h"

namespace svr {

class cContribSvr : public SvrQuelva::_cContribSvr {
public:
    vb::Variant ValidarDatosImportar(const vb::Variant& vBufferResultado) override;
    int32_t ObtenerCodigoContribuyente(const std::string& sdni) override;
    vb::Variant ObtenerNumspNumtr(const int32_t& csco) override;
    void mdbname(const std::string& path) override { mdbnameL_ = mdbnameM_ = path; }
    void mdbnameL(const std::string& path) override { mdbnameL_ = path; }
    void mdbnameM(const std::string& path) override { mdbnameM_ = path; }
    int16_t ValidarDatosContribuyentes(const vb::Variant& vBufferResultado) override;
    void CargarContribuyente(const int32_t& csco, vb::Variant& vBufferResultado) override;
    int16_t GuardarContribuyente(const vb::Variant& vBufferResultado, const bool& btraspaso,
                                 const int32_t& i) override;
    int16_t BorrarContribuyente(const int32_t& csco) override;
    int32_t dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado,
                                  const int16_t& iorder) override;
    int32_t ExisteContribuyente(const std::string& sdni) override;
    int32_t dameResultadoBusquedaTodo(const vb::Variant& arrayValores,
                                      vb::Variant& vBufferResultado,
                                      const int16_t& iorder) override;
    bool ValidarNifInterv(const std::string& strDNI) override;

private:
    std::string mdbnameL_;
    std::string mdbnameM_;
};

}  // namespace svr
