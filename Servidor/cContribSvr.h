/*
 * Declares cContribSvr, the taxpayer server that overrides SvrQuelva::_cContribSvr, and the
 * ConsultasImportar interface. ComprobarLineaImportar uses that interface to reach the reference
 * database and the identity-number check while it tests one import line. The server keeps two
 * database paths: mdbname sets both together, while mdbnameL and mdbnameM set one each.
 */
#pragma once
#include <string>

#include "_cContribSvr.h"

namespace svr {

// What the import check asks beyond the line itself: the names the reference database holds
// for a street-type, province and municipality code ("" for a code it does not hold), and the
// identity-number component's answer.
class ConsultasImportar {
public:
    // Virtual so that an implementation can be destroyed through a pointer to this interface.
    virtual ~ConsultasImportar() = default;
    virtual std::string DescriVia(const std::string& scod) = 0;
    virtual std::string NombreProvincia(const std::string& scod) = 0;
    virtual std::string NombreMunicipio(const std::string& scod) = 0;
    virtual bool ValidaNifCif(const std::string& dni) = 0;
};

// vErroresImportar of one line of the interchange file (vBufferDatosImportar).
vb::Variant ComprobarLineaImportar(const vb::Variant& linea, ConsultasImportar& consultas);

class cContribSvr : public SvrQuelva::_cContribSvr {
public:
    vb::Variant ValidarDatosImportar(const vb::Variant& vBufferResultado) override;
    int32_t ObtenerCodigoContribuyente(const std::string& sdni) override;
    vb::Variant ObtenerNumspNumtr(const int32_t& csco) override;
    // Sets both paths to one file; a later mdbnameL or mdbnameM call then changes only its own
    // path.
    void mdbname(const std::string& path) override { mdbnameL_ = mdbnameM_ = path; }
    void mdbnameL(const std::string& path) override { mdbnameL_ = path; }
    void mdbnameM(const std::string& path) override { mdbnameM_ = path; }
    int16_t ValidarDatosContribuyentes(const vb::Variant& vBufferResultado) override;
    void CargarContribuyente(const int32_t& csco, vb::Variant& vBufferResultado) override;
    // A call made through the base class takes the base declaration's default arguments, not
    // these.
    int16_t GuardarContribuyente(const vb::Variant& vBufferResultado, const bool& btraspaso = false,
                                 const int32_t& i = 0) override;
    vb::Variant TraspasarContribuyentes(const std::string& anterior) override;
    int16_t BorrarContribuyente(const int32_t& csco) override;
    int32_t dameResultadoBusqueda(const vb::Variant& arrayValores, vb::Variant& vBufferResultado,
                                  const int16_t& iorder) override;
    int32_t ExisteContribuyente(const std::string& sdni) override;
    int32_t dameResultadoBusquedaTodo(const vb::Variant& arrayValores,
                                      vb::Variant& vBufferResultado,
                                      const int16_t& iorder) override;
    bool ValidarNifInterv(const std::string& strDNI) override;
    std::string HuellaContribuyente(const int32_t& csco) override;
    int16_t GuardarContribuyenteCargado(const std::string& shuella, const vb::Variant& vBufferResultado) override;

private:
    // Empty until mdbname or mdbnameL is called; likewise mdbnameM_ until mdbname or mdbnameM is
    // called.
    std::string mdbnameL_;
    std::string mdbnameM_;
};

}  // namespace svr
