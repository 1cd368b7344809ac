#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"
#include "vb/Variant.h"

namespace SvrQuelva {

// Parties of declarations and the taxpayer rows behind them. `mdbname` names the user database.
// Layouts of the records: Registros.h.
class _cTerceroSvr : public com::Object {
public:
    virtual void mdbname(const std::string& path) = 0;
    // Entries 0 to 17 of vBufferContribuyente.
    virtual void ModificarContribuyente(const vb::Variant& vBufferResultado) = 0;
    // The party form's ModificarContribuyente over the taxpayer it loaded, whose fingerprint it
    // took then (_cContribSvr::HuellaContribuyente; "" for none): False, writing nothing, when the
    // stored taxpayer's data are no longer those (another copy of the program saved them
    // meanwhile). True otherwise, written or not as ModificarContribuyente writes, and shuella is
    // then the fingerprint of the taxpayer as stored now.
    virtual bool ModificarContribuyenteCargado(std::string& shuella, const vb::Variant& vBufferResultado) = 0;
    // vBufferResultadoSP and vBufferResultadoTR; a role without parties leaves its variable as
    // the caller passed it.
    virtual void CargarTablasMemoria(const int32_t& csde, vb::Variant& vBufferResultadoSP,
                                     vb::Variant& vBufferResultadoTR) = 0;
    // vBufferListaTerceros filtered by arrayValoresTerceros; True when a row was found.
    // iorder may be left out (nullptr), which is not the same as 0.
    virtual bool dameResultadoBusqueda(const vb::Variant& arrayValores,
                                       vb::Variant& vBufferResultado, const int32_t& csde,
                                       const vb::Variant* iorder = nullptr) = 0;
    // 0 valid, else the first failed rule. vBufferValidacionTercero.
    virtual int16_t ValidarDatosTercero(const vb::Variant& vBufferResultado) = 0;
    // Entries 0 to 17 of vBufferContribuyente of the taxpayer with this identity number; False
    // (and the variable untouched) when there is none.
    virtual bool CargarTercero(const std::string& dni, vb::Variant& vBufferResultado) = 0;
    // vBufferTerceroDec.
    virtual void CargarTerceroDec(const int32_t& csde, const std::string& dni,
                                  vb::Variant& vBufferResultado) = 0;
    // vBufferExisteTercero.
    virtual bool ExisteTercero(const vb::Variant& vBufferResultado) = 0;
    // Stores vBufferTercero, or in transfer mode row i of vBufferTercerosTraspaso.
    virtual bool InsertarTercero(const vb::Variant& vBufferResultado,
                                 const bool& btraspaso = false, const int32_t& i = 0) = 0;
    // Data copy, streamed: every row of the table in the earlier installation's database
    // `anterior`, read through its column table (see CopiaTabla), stored as InsertarTercero stores it in transfer mode, all of it one piece of
    // work on the user database. Answers as vRechazoTraspaso says: Empty once every row is stored
    // as it came; the rows stored in another form or left out, listed; or why the copy stopped,
    // with nothing of it to keep. A party whose declaration is not stored is left out; one whose
    // taxpayer is not stored is stored with no taxpayer (its own name and address kept), or linked
    // to the stored taxpayer of that taxpayer's identity number; a row with a text longer than its
    // column is left out with everything of its declaration. Then every stored taxpayer's counters
    // are the number of stored parties of each role that name him, whatever they arrived as.
    virtual vb::Variant TraspasarTerceros(const std::string& anterior) = 0;
    // Entries 0 to 19 of vBufferContribuyente; answers the key of the taxpayer row, 0 when none.
    virtual int32_t InsertarContribuyente(const vb::Variant& vBufferResultado) = 0;
    virtual int32_t NumeroTerceros(const int32_t& csde, const std::string& sclavest) = 0;
    // Whether the taxpayer key of each party of vBufferEnlacesTerceros still names the person it
    // named when the party was linked: a key 0 does; a stored taxpayer with that key does when he
    // still has the identity number or the name he had then (a correction of one of them keeps the
    // person; both changed, or the key gone, is another copy's deletion or a register restored
    // under it). Each row's VIGENTE is set; the answer is True when every row's is.
    virtual bool EnlacesVigentes(vb::Variant& vBufferEnlacesTerceros) = 0;
};

}  // namespace SvrQuelva
