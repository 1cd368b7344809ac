#pragma once
#include <cstdint>
#include <string>

#include "com/Objeto.h"
#include "vb/Variant.h"

namespace SvrQuelva {

// Presenters. `mdbnameM` names the user database, `mdbnameL` the reference database (municipality
// names of the list); `mdbname` sets both. Layouts of the records: Registros.h.
class _cPresenSvr : public com::Object {
public:
    // Answers of GuardarPresentador and GuardarPresentadorCargado.
    static constexpr int16_t Guardado = 0;
    static constexpr int16_t DniExistente = 1;     // new presenter whose identity number exists
    static constexpr int16_t DniDeOtro = 2;        // changed identity number another presenter has
    static constexpr int16_t NoGuardado = 3;       // nothing written: see GuardarPresentador
    static constexpr int16_t CambiadoPorOtro = 4;  // see GuardarPresentadorCargado

    virtual void mdbname(const std::string& path) = 0;
    virtual void mdbnameL(const std::string& path) = 0;
    virtual void mdbnameM(const std::string& path) = 0;
    // Saves vBufferPresentador, or in transfer mode row i of vBufferPresentadoresTraspaso:
    // Guardado, DniExistente, DniDeOtro, or NoGuardado when nothing was written (the key's row is
    // gone, or a new presenter without an identity number).
    virtual int16_t GuardarPresentador(const vb::Variant& vBufferResultado,
                                       const bool& btraspaso = false, const int32_t& i = 0) = 0;
    // Data copy, streamed: every row of the table in the earlier installation's database
    // `anterior`, read through its column table (see CopiaTabla), stored as GuardarPresentador stores it in transfer mode, all of it one piece of
    // work on the user database. Answers as vRechazoTraspaso says: Empty once every row is stored
    // as it came; the rows left out (a text longer than its column), listed; or why the copy
    // stopped, with nothing of it to keep.
    virtual vb::Variant TraspasarPresentadores(const std::string& anterior) = 0;
    // vBufferPresentador.
    virtual void CargarPresentador(const int32_t& cspr, vb::Variant& vBufferResultado) = 0;
    // 0 valid, else the first failed rule. vBufferValidacionPresentador.
    virtual int16_t ValidarDatosPresentador(const vb::Variant& vBufferResultado) = 0;
    // vBufferListaPresentadores filtered by arrayValoresNombreDni; answers the row count.
    virtual int32_t dameResultadoBusqueda(const vb::Variant& arrayValores,
                                          vb::Variant& vBufferResultado, const int16_t& iorder) = 0;
    // -1 when the delete was sent, 0 for a key of 0 or less, EnDeclaraciones when some declaration
    // names the presenter at the moment of the delete (also when another copy of the program put
    // him there after the list was read): then nothing is deleted. The check and the delete are
    // one piece of work.
    static constexpr int16_t EnDeclaraciones = 1;
    virtual int16_t BorrarPresentador(const int32_t& cspr) = 0;
    // Key of the presenter with this identity number; 0 when none.
    virtual int32_t ObtenerCodigoPresentador(const std::string& sdni) = 0;
    virtual void ObtenerDNINombrePresentador(const int32_t& cspr, std::string& sdni,
                                             std::string& snombre) = 0;
    virtual int32_t NumDeclaPresentador(const int32_t& cspr) = 0;

    // The fingerprint of the stored presenter, "" when there is none: taken when the entry form
    // loads the presenter.
    virtual std::string HuellaPresentador(const int32_t& cspr) = 0;
    // The entry form's save of vBufferPresentador over the presenter it loaded with the
    // fingerprint shuella: as GuardarPresentador, except that a stored presenter that is no longer
    // as loaded (another copy of the program saved it meanwhile) is left as it is and the answer is
    // CambiadoPorOtro.
    virtual int16_t GuardarPresentadorCargado(const std::string& shuella, const vb::Variant& vBufferResultado) = 0;
};

}  // namespace SvrQuelva
