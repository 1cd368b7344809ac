/*
 * Declares cPresenSvr, the server object behind _cPresenSvr, and the two database paths it keeps.
 */
#pragma once
#include <string>

#include "_cPresenSvr.h"

namespace svr {

class cPresenSvr : public SvrQuelva::_cPresenSvr {
public:
    // The single path points both databases at the same file; a later mdbnameL or mdbnameM call
    // can set them apart again.
    void mdbname(const std::string& path) override { mdbnameL_ = mdbnameM_ = path; }
    void mdbnameL(const std::string& path) override { mdbnameL_ = path; }
    void mdbnameM(const std::string& path) override { mdbnameM_ = path; }
    int16_t GuardarPresentador(const vb::Variant& vBufferResultado, const bool& btraspaso,
                               const int32_t& i) override;
    vb::Variant TraspasarPresentadores(const std::string& anterior) override;
    void CargarPresentador(const int32_t& cspr, vb::Variant& vBufferResultado) override;
    int16_t ValidarDatosPresentador(const vb::Variant& vBufferResultado) override;
    int32_t dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado,
                                  const int16_t& iorder) override;
    int16_t BorrarPresentador(const int32_t& cspr) override;
    int32_t ObtenerCodigoPresentador(const std::string& sdni) override;
    void ObtenerDNINombrePresentador(const int32_t& cspr, std::string& sdni,
                                     std::string& snombre) override;
    int32_t NumDeclaPresentador(const int32_t& cspr) override;
    std::string HuellaPresentador(const int32_t& cspr) override;
    int16_t GuardarPresentadorCargado(const std::string& shuella, const vb::Variant& vBufferResultado) override;

private:
    // Only dameResultadoBusqueda opens mdbnameL_, together with mdbnameM_; every other member
    // works on mdbnameM_ alone.
    std::string mdbnameL_;
    std::string mdbnameM_;
};

}  // namespace svr
