#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"
#include "vb/Variant.h"

namespace SvrQuelva {

// Declarations: checks, saves and loads, lists and deletion, the saves of the data copy, and the
// tax concepts. `mdbname` names the user database, or the reference database for the concepts.
// Layouts of the records: Registros.h.
class _cDeclaSvr : public com::Object {
public:
    // Identity number of the declaration's first transferor, "" when it has none.
    virtual void ObtenerDNIPrimerTransmitente(const int32_t& csde, std::string& sdni) = 0;
    // 0 valid, else the first failed rule. vBufferValidacion60X / vBufferValidacion620.
    virtual int16_t ValidarDatosDeclaraciones60X(const vb::Variant& vBufferResultado) = 0;
    virtual int16_t ValidarDatosDeclaraciones620(const vb::Variant& vBufferResultado) = 0;
    // Data copy: every row of the buffer stored with its key; answers the last row's key.
    virtual int32_t GuardarComunDeclaTraspaso(const vb::Variant& vBufferResultado) = 0;
    virtual int32_t Guardar60xDeclaTraspaso(const vb::Variant& vBufferResultado) = 0;
    virtual int32_t Guardar620DeclaTraspaso(const vb::Variant& vBufferResultado) = 0;
    // Data copy, streamed: every row of the table in the earlier installation's database
    // `anterior`, read through its column table (see CopiaTabla), stored as the saves above store it, all of it one piece of work on the
    // user database. Answers as vRechazoTraspaso says: Empty once every row is stored as it came;
    // the rows stored in another form or left out, listed; or why the copy stopped, with nothing of
    // it to keep. A declaration whose presenter is not stored is stored without one; a model part
    // whose declaration is not stored is left out; a row with a text longer than its column is left
    // out with everything of its declaration.
    virtual vb::Variant TraspasarComunDecla(const std::string& anterior) = 0;
    virtual vb::Variant Traspasar60xDecla(const std::string& anterior) = 0;
    virtual vb::Variant Traspasar620Decla(const std::string& anterior) = 0;
    // Saves vBufferDeclaracion60X / vBufferDeclaracion620; answers the CSDE (0 or less: not saved).
    virtual int32_t GuardarDeclaracion60X(const vb::Variant& vBufferResultado) = 0;
    virtual int32_t GuardarDeclaracion620(const vb::Variant& vBufferResultado) = 0;
    virtual void CargarDeclaracion60X(const int32_t& csde, vb::Variant& vBufferResultado) = 0;
    virtual void CargarDeclaracion620(const int32_t& csde, vb::Variant& vBufferResultado) = 0;
    // vBufferListaDeclaraciones of one presenter; answers the row count.
    virtual int32_t dameDeclaracionesPresentador(const vb::Variant& arrayValores,
                                                 vb::Variant& vBufferResultado, const int32_t& cspr,
                                                 const int16_t& iorder,
                                                 const std::string& TipoOrden) = 0;
    virtual void mdbname(const std::string& path) = 0;
    // vBufferUltimasDeclaraciones, indexed (row, column).
    virtual void ObtenerUltimasDeclaraciones(vb::Variant& vBufferResultado) = 0;

    // Version date of the concept table in force at the accrual date; 0 when there is none.
    virtual int32_t ObtenerFechaConcepto(const std::string& smodelo, const int32_t& fechadev) = 0;
    // vBufferConceptosModelo: the display texts of the model's concepts of that version.
    // iidioma is the program's string-table offset: 0 Spanish, otherwise Basque.
    virtual void ObtenerConceptosModelo(const std::string& smodelo, const int32_t& lfechacon,
                                        vb::Variant& vBufferResultado, const int16_t& iidioma) = 0;
    // vBufferDatosConcepto; False when the concept does not exist.
    virtual bool ObtenerDatosConcepto(const std::string& smodelo, const std::string& scodcon,
                                      const int32_t& lfechacon, vb::Variant& vBufferResultado,
                                      const int16_t& iidioma) = 0;
    // The concept code of a display text of the concept list; Empty when none.
    virtual vb::Variant DameConceptoporDescripcion(const std::string& smodelo,
                                                   const std::string& sdescri,
                                                   const int32_t& lfechacon,
                                                   const int16_t& iidioma) = 0;

    // The whole concept table of a model, for a client that keeps it while a form is open:
    // vBufferCatalogoConceptos, every concept of every version of the model, and
    // vBufferTiposConceptos, the rates offered at each version date.
    virtual void ObtenerCatalogoConceptos(const std::string& smodelo, vb::Variant& vBufferConceptos,
                                          vb::Variant& vBufferTipos) = 0;

    // Deletion: BorrarTerceros, BorrarDatosNoComunes, BorrarDeclaracion, in this order.
    virtual void BorrarTerceros(const int32_t& csde) = 0;
    virtual void BorrarDeclaracion(const int32_t& csde) = 0;
    virtual void BorrarDatosNoComunes(const int32_t& csde, const std::string& smodelo) = 0;
    // vBufferListaDeclaraciones filtered by arrayValoresDeclaracion; answers the row count.
    virtual int32_t dameResultadoBusqueda(const vb::Variant& arrayValores,
                                          vb::Variant& vBufferResultado, const int16_t& iorder,
                                          const std::string& TipoOrden) = 0;
    // vBufferDeclaracionesContribuyente of one taxpayer; answers the row count.
    virtual int32_t dameDeclaracionesContribuyente(const vb::Variant& arrayValores,
                                                   vb::Variant& vBufferResultado,
                                                   const int32_t& csco, const int16_t& iorder,
                                                   const std::string& TipoOrden) = 0;

    // What a save of the declaration checks first (inside the scope that holds the save): the
    // fingerprint of declaration csde as stored, common part, model parts and parties (whom their
    // taxpayer keys name is checked apart, _cTerceroSvr::EnlacesVigentes); "" when it is not stored. Taken when the declaration is loaded,
    // it is the same at the save unless another copy of the program changed any of it meanwhile
    // (or restored a backup under it): then the save must write nothing.
    virtual std::string HuellaDeclaracion(const int32_t& csde) = 0;
};

}  // namespace SvrQuelva
