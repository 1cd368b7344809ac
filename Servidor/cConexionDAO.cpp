/*
 * Opens report failure by storing the error in falloBd_ or falloBdAux_, not by throwing. execute
 * raises that stored error, and a query stores it in falloConsulta_ or falloConsultaAux_. Every
 * close goes through cerrarBase, which empties the member before anything can throw. A cycle runs
 * InicializaBD, then the work, then either Cerrar, or Terminar and Reanudar.
 */
#include "cConexionDAO.h"

#include "vb/Error.h"

namespace svr {

cConexionDAO::~cConexionDAO() {
    // The destructor closes without committing, so an unfinished cycle is rolled back.
    cerrarBase(bd_, false);
    cerrarBase(bdAux_, false);
    if (ws_) ws_->Close();
}

void cConexionDAO::CrearWorkSpace() {
    // The databases of the old workspace close with it; an uncommitted cycle is rolled back.
    cerrarBase(bd_, false);
    cerrarBase(bdAux_, false);
    if (ws_) ws_->Close();
    ws_.reset();
    try {
        // A failure here is swallowed. ws_ stays null, and AbrirBD then leaves falloBd_ at 91.
        ws_ = dao::DBEngine::CreateWorkspace("wrk1", "admin", "", dao::dbUseJet);
    } catch (const std::exception&) {
    }
}

void cConexionDAO::InicializaBD(const std::string& ruta, bool lectura) {
    CrearWorkSpace();
    AbrirBD(ruta, lectura);
}

vb::Error cConexionDAO::sinBase() {
    return vb::Error(vb::err::ObjectVariableNotSet, "svrQuelva", vb::DescriptionOf(vb::err::ObjectVariableNotSet));
}

void cConexionDAO::AbrirBD(const std::string& ruta, bool lectura) {
    cerrarBase(bd_, false);
    // Reset to 91 before the try, so an earlier open's error never outlives a later attempt.
    falloBd_ = sinBase();
    if (!ws_) return;
    try {
        // The result is held in a local until its transaction has begun. An open whose begin fails
        // therefore leaves bd_ null.
        auto bd = ws_->OpenDatabase(ruta, false, false, "");
        if (lectura) bd->BeginReadTrans();
        else bd->BeginTrans();
        bd_ = bd;
    } catch (const vb::Error& e) {
        falloBd_ = e;  // reported by the member's first statement
    } catch (const std::exception&) {
    }
}

void cConexionDAO::AbrirBDAux(const std::string& ruta) {
    cerrarBase(bdAux_, false);
    // As in AbrirBD, the old error is cleared and 91 stands until the open succeeds or records its
    // own error.
    falloBdAux_ = sinBase();
    if (!ws_) return;
    try {
        bdAux_ = ws_->OpenDatabase(ruta, false, false, "");
    } catch (const vb::Error& e) {
        falloBdAux_ = e;
    } catch (const std::exception&) {
    }
}

void cConexionDAO::cerrarConsultas(dao::Database& bd) {
    try {
        auto rs = bd.Recordsets();
        // The count is taken once and bounds the loop, so the loop ends even if a Close throws and
        // leaves its recordset in the list.
        int32_t n = rs.Count();
        // Closing removes each from the list: the first one is always the next to close.
        for (int32_t i = 0; i < n; ++i) {
            try {
                rs.Item(0)->Close();
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
}

void cConexionDAO::CerrarConsultas() {
    if (bd_) cerrarConsultas(*bd_);
}

void cConexionDAO::cerrarBase(std::shared_ptr<dao::Database>& bd, bool confirmar) {
    if (!bd) return;
    // The member is emptied first, so even if a later step throws, the caller never holds a
    // half-closed database.
    auto base = std::move(bd);
    bd.reset();
    cerrarConsultas(*base);
    bool fallo = false;
    vb::Error error(0, "", "");
    // Commit only when asked and when a transaction is open. A commit error is held until Close
    // has run, so a failed commit still closes the database.
    if (confirmar && base->InTransaction()) {
        try {
            base->CommitTrans();
        } catch (const vb::Error& e) {
            fallo = true;
            error = e;
        }
    }
    try {
        base->Close();  // rolls back what was not committed
    } catch (const std::exception&) {
    }
    if (fallo) throw error;
}

void cConexionDAO::Cerrar() {
    // The main database is about to close, so its absence is reported as 91.
    falloBd_ = sinBase();
    cerrarBase(bd_, true);
}

void cConexionDAO::Terminar() {
    if (!bd_) return;
    cerrarConsultas(*bd_);
    // After this the database stays open with no transaction until Reanudar begins one.
    if (!bd_->InTransaction()) return;
    try {
        bd_->CommitTrans();
    } catch (const vb::Error&) {
        // A failed commit closes the database without committing and rethrows the engine's error.
        falloBd_ = sinBase();
        cerrarBase(bd_, false);
        throw;
    }
}

bool cConexionDAO::Reanudar(bool lectura) {
    if (!bd_) return false;
    try {
        if (lectura) bd_->BeginReadTrans();
        else bd_->BeginTrans();
        return true;
    } catch (const std::exception&) {
        // A begin that fails closes the database, so bd_ is null whenever this returns false.
        cerrarBase(bd_, false);
        return false;
    }
}

void cConexionDAO::CerrarAux() {
    falloBdAux_ = sinBase();
    cerrarBase(bdAux_, false);
}

void cConexionDAO::ejecutar(const std::shared_ptr<dao::Database>& bd, const std::string& sql, int16_t opciones,
                            const vb::Error& sinBase) {
    // The stored error is the failed open's own error, or 91 when no open was tried.
    if (!bd) throw sinBase;
    bd->Execute(sql, opciones);
}

std::shared_ptr<dao::Recordset> cConexionDAO::abrir(const std::shared_ptr<dao::Database>& bd, const std::string& sql,
                                                    const vb::Error& sinBase, vb::Error& fallo) {
    if (!bd) {
        fallo = sinBase;
        return nullptr;
    }
    try {
        return bd->OpenRecordset(sql);
    } catch (const vb::Error& e) {
        fallo = e;
    } catch (const std::exception& e) {
        // Other exceptions are reported as 91, carrying their what() text.
        fallo = vb::Error(vb::err::ObjectVariableNotSet, "svrQuelva", e.what());
    }
    return nullptr;
}

void cConexionDAO::execute(const std::string& sql, int16_t opciones) { ejecutar(bd_, sql, opciones, falloBd_); }

void cConexionDAO::executeAux(const std::string& sql, int16_t opciones) {
    ejecutar(bdAux_, sql, opciones, falloBdAux_);
}

// The type argument is ignored; every query opens with the engine's default.
std::shared_ptr<dao::Recordset> cConexionDAO::openRecordset(const std::string& sql, int16_t) {
    return abrir(bd_, sql, falloBd_, falloConsulta_);
}

std::shared_ptr<dao::Recordset> cConexionDAO::openRecordsetAux(const std::string& sql, int16_t) {
    return abrir(bdAux_, sql, falloBdAux_, falloConsultaAux_);
}

}  // namespace svr
