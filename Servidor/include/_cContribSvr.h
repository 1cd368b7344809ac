#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"
#include "vb/Variant.h"

namespace SvrQuelva {

// Taxpayers. `mdbnameM` names the user database, `mdbnameL` the reference database (municipality
// names of the list, look-ups of the import check); `mdbname` sets both.
// Layouts of the records: Registros.h.
class _cContribSvr : public com::Object {
public:
    // vErroresImportar: every failed code of one import line (vBufferDatosImportar).
    virtual vb::Variant ValidarDatosImportar(const vb::Variant& vBufferResultado) = 0;
    // Key of the taxpayer with this identity number; 0 when none.
    virtual int32_t ObtenerCodigoContribuyente(const std::string& sdni) = 0;
    // vNumspNumtr.
    virtual vb::Variant ObtenerNumspNumtr(const int32_t& csco) = 0;
    virtual void mdbname(const std::string& path) = 0;
    virtual void mdbnameL(const std::string& path) = 0;
    virtual void mdbnameM(const std::string& path) = 0;
    // 0 valid, else the first failed rule. vBufferValidacionContribuyente.
    virtual int16_t ValidarDatosContribuyentes(const vb::Variant& vBufferResultado) = 0;
    // vBufferContribuyente.
    virtual void CargarContribuyente(const int32_t& csco, vb::Variant& vBufferResultado) = 0;
    // Answers of GuardarContribuyente.
    static constexpr int16_t Guardado = 0;
    static constexpr int16_t DniExistente = 1;  // new taxpayer whose identity number exists
    static constexpr int16_t DniDeOtro = 2;     // changed identity number another taxpayer has
    static constexpr int16_t NoGuardado = 3;    // nothing written: see GuardarContribuyente
    static constexpr int16_t CambiadoPorOtro = 4;  // see GuardarContribuyenteCargado

    // Saves vBufferContribuyente, or in transfer mode row i of vBufferContribuyentesTraspaso.
    // Answers Guardado (0) once the row is written; DniExistente (1) or DniDeOtro (2), writing
    // nothing; NoGuardado (3) when nothing could be written although the identity number is
    // free: the taxpayer's key names a row that no longer exists (another copy of the program
    // deleted it), or a new taxpayer has no identity number. The program tells the user the
    // taxpayer was not saved. Transfer mode answers 0.
    virtual int16_t GuardarContribuyente(const vb::Variant& vBufferResultado,
                                         const bool& btraspaso = false, const int32_t& i = 0) = 0;
    // Data copy, streamed: every row of the table in the earlier installation's database
    // `anterior`, read through its column table (see CopiaTabla), stored as GuardarContribuyente stores it in transfer mode, all of it one piece of
    // work on the user database. Answers as vRechazoTraspaso says: Empty once every row is stored
    // as it came; the rows left out, listed; or why the copy stopped, with nothing of it to keep.
    // No two taxpayers may hold one identity number: of those that do, the lowest key is stored.
    // A row with a text longer than its column is left out.
    virtual vb::Variant TraspasarContribuyentes(const std::string& anterior) = 0;
    // -1 when the delete was sent, 0 for a key of 0 or less, EnDeclaraciones when a party of some
    // declaration names the taxpayer at the moment of the delete (whatever his counters say, and
    // although another copy of the program put him there after the list was read): then nothing
    // is deleted. The check and the delete are one piece of work.
    static constexpr int16_t EnDeclaraciones = 1;
    virtual int16_t BorrarContribuyente(const int32_t& csco) = 0;
    // vBufferListaContribuyentes filtered by arrayValoresNombreDni; answers the row count.
    virtual int32_t dameResultadoBusqueda(const vb::Variant& arrayValores,
                                          vb::Variant& vBufferResultado, const int16_t& iorder) = 0;
    // Key of the taxpayer with this identity number; 0 when none.
    virtual int32_t ExisteContribuyente(const std::string& sdni) = 0;
    // vBufferListaContribuyentesTodo; answers the row count.
    virtual int32_t dameResultadoBusquedaTodo(const vb::Variant& arrayValores,
                                              vb::Variant& vBufferResultado,
                                              const int16_t& iorder) = 0;
    virtual bool ValidarNifInterv(const std::string& strDNI) = 0;

    // The fingerprint of the stored taxpayer's own data (not its counters, which the saves of
    // declarations change), "" when there is none: taken when the entry form loads the taxpayer.
    virtual std::string HuellaContribuyente(const int32_t& csco) = 0;
    // The entry form's save of vBufferContribuyente over the taxpayer it loaded with the
    // fingerprint shuella: as GuardarContribuyente, except that a stored taxpayer whose data are
    // no longer those loaded (another copy of the program saved it meanwhile) is left as it is and
    // the answer is CambiadoPorOtro, and that a stored taxpayer keeps its stored counters.
    virtual int16_t GuardarContribuyenteCargado(const std::string& shuella, const vb::Variant& vBufferResultado) = 0;
};

}  // namespace SvrQuelva
