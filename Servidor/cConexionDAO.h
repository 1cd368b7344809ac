#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "dao/DBEngine.h"
#include "vb/Error.h"

namespace svr {

// The server's one connection: a workspace, the main database and an auxiliary database.
// Every member of the server that reads or writes tables runs one cycle on it:
//   InicializaBD(path); statements and queries; Cerrar().
// The cycle is one transaction on the main database: InicializaBD begins it (taking the write
// lock, waiting for another process up to a few seconds) and Cerrar commits it. A cycle that only
// reads takes no write lock: it runs beside another copy of the program that is saving. A member that
// fails before its Cerrar leaves its work uncommitted; the next InicializaBD, or the end of
// the library, rolls it back. (The members reach it through the cycle guard of general.h,
// which also lets a scope hold one such transaction across several members.)
//
// Failures: a database that cannot be opened is reported by nobody; the member's first
// statement then raises the error of the open (a missing file, a file locked by another copy
// of the program past the wait: 91 when there is none) and its first query answers no
// recordset, keeping why (FalloConsulta). execute raises the engine's error (number, source,
// description).
class cConexionDAO {
public:
    cConexionDAO() = default;
    ~cConexionDAO();  // closes the databases and the workspace
    cConexionDAO(const cConexionDAO&) = delete;
    cConexionDAO& operator=(const cConexionDAO&) = delete;

    // A new workspace in place of the one held (which closes with its databases).
    void CrearWorkSpace();
    // CrearWorkSpace, then AbrirBD.
    void InicializaBD(const std::string& ruta, bool lectura = false);
    // Opens the main database and begins its transaction, one that only reads when `lectura`
    // (dao::Database::BeginReadTrans). Whatever was held before is released first, so a failed
    // open leaves no database: later work never reaches another file.
    void AbrirBD(const std::string& ruta, bool lectura = false);
    // The same for the auxiliary database, which is only read and takes no transaction.
    void AbrirBDAux(const std::string& ruta);
    // Closes each recordset open on the main database, commits, closes the database.
    // Closing errors are ignored; a commit that fails raises after everything is closed,
    // because the member's work did not take effect. With nothing open it does nothing.
    void Cerrar();
    // The same, but the database stays open for a later Reanudar; on a failed commit it is
    // closed, as by Cerrar.
    void Terminar();
    // Begins a new transaction on the main database held open by Terminar (one that only reads
    // when `lectura`); false, with nothing held, when there is none or it cannot be begun.
    bool Reanudar(bool lectura = false);
    void CerrarAux();
    // Closes each recordset open on the main database and leaves the database open.
    void CerrarConsultas();
    // Runs an action statement (options: 0, or dao::dbFailOnError).
    void execute(const std::string& sql, int16_t opciones = 0);
    void executeAux(const std::string& sql, int16_t opciones = 0);
    // The recordset of a query, or nullptr when the query cannot be opened. The type is not used.
    std::shared_ptr<dao::Recordset> openRecordset(const std::string& sql, int16_t tipo = 0);
    std::shared_ptr<dao::Recordset> openRecordsetAux(const std::string& sql, int16_t tipo = 0);
    // Why the last query of each database answered no recordset: the error of the open (the
    // file missing, no database, locked) or of the query itself; 91 when nothing was open.
    const vb::Error& FalloConsulta() const { return falloConsulta_; }
    const vb::Error& FalloConsultaAux() const { return falloConsultaAux_; }
    // Why the main database is not open: the error of its open, 91 when none was tried.
    const vb::Error& FalloBD() const { return falloBd_; }

    // What is held, for the few callers that must look (and for tests).
    std::shared_ptr<dao::Database> BaseDatos() const { return bd_; }
    std::shared_ptr<dao::Database> BaseDatosAux() const { return bdAux_; }

private:
    static void cerrarBase(std::shared_ptr<dao::Database>& bd, bool confirmar);
    static void cerrarConsultas(dao::Database& bd);
    static void ejecutar(const std::shared_ptr<dao::Database>& bd, const std::string& sql, int16_t opciones,
                         const vb::Error& sinBase);
    static std::shared_ptr<dao::Recordset> abrir(const std::shared_ptr<dao::Database>& bd, const std::string& sql,
                                                 const vb::Error& sinBase, vb::Error& fallo);

    std::shared_ptr<dao::Workspace> ws_;
    std::shared_ptr<dao::Database> bd_;
    std::shared_ptr<dao::Database> bdAux_;
    // Why the last open failed, raised by the first statement on the missing database.
    vb::Error falloBd_ = sinBase();
    vb::Error falloBdAux_ = sinBase();
    vb::Error falloConsulta_ = sinBase();
    vb::Error falloConsultaAux_ = sinBase();
    static vb::Error sinBase();
};

}  // namespace svr
