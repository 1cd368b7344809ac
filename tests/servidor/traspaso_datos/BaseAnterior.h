#pragma once
// The user database of an earlier installation: the built empty user database under its usual
// name, in a folder of its own inside a test's temporary folder, filled in plain SQL as that
// installation left it.
//
//   BasesPrueba bases;
//   BaseAnterior anterior(bases);
//   anterior.Ejecutar("INSERT INTO T03_COMUNDECLA ...");
//   general.mdbname(anterior.Ruta());
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "comun/BasesPrueba.h"
#include "comun/Sqlite.h"

class BaseAnterior {
public:
    explicit BaseAnterior(const BasesPrueba& bases)
        : ruta_((std::filesystem::path(bases.Carpeta()) / "anterior" / "QuelvaMod.mdb").string()) {
        std::filesystem::create_directory(std::filesystem::path(ruta_).parent_path());
        std::filesystem::copy_file(BasesPrueba::UsuarioVacia(), ruta_);
    }
    // The empty user database that `sql` makes, as an earlier version shipped it.
    BaseAnterior(const BasesPrueba& bases, const std::string& sql)
        : ruta_((std::filesystem::path(bases.Carpeta()) / "anterior" / "QuelvaMod.mdb").string()) {
        std::filesystem::create_directory(std::filesystem::path(ruta_).parent_path());
        Ejecutar(sql);
    }

    const std::string& Ruta() const { return ruta_; }
    void Ejecutar(const std::string& sql) const { Sqlite(ruta_, true).Ejecutar(sql); }

    // The file as another program or damage may leave it: text in place of the database, or the
    // database cut after its first pages (its structure whole, its tables' pages gone).
    void Basura() const { std::ofstream(ruta_, std::ios::trunc) << "esto no es una base de datos\n"; }
    void Truncar() const {
        const auto pagina = std::stoul(Sqlite(ruta_).Valor("PRAGMA page_size"));
        std::filesystem::resize_file(ruta_, 3 * pagina);
    }

    // Every row of a table in key order, each value with its storage class ("integer 7",
    // "text  ", "null "), so that an empty text, a blank and a missing value all differ.
    static std::vector<Sqlite::Fila> Tabla(const std::string& ruta, const std::string& tabla,
                                           const std::string& orden) {
        Sqlite base(ruta);
        std::string columnas;
        for (const auto& c : base.Filas("SELECT name FROM pragma_table_info('" + tabla + "')"))
            columnas += (columnas.empty() ? "" : ", ") + ("typeof(" + c[0] + ") || ' ' || ifnull(" + c[0] + ", '')");
        return base.Filas("SELECT " + columnas + " FROM " + tabla + " ORDER BY " + orden);
    }

private:
    std::string ruta_;
};

// The SELECT texts the data copy hands to the loaders, one per table.
namespace consultas_traspaso {
inline const std::string kComunDecla =
    "SELECT T03_CSDE,T03_REFERENCIA,T03_CSPR,T03_MODELO,T03_DNISP,T03_NOMBRESP,T03_FECHADT,T03_TOTAL,"
    "T03_MONEDA FROM T03_COMUNDECLA";
inline const std::string k60xDecla =
    "SELECT T04_CSDE,T04_CODCON,T04_TIPODOC,T04_NOTFED,T04_NUMPRO,T04_IDENTIFICACION,T04_CODPROV,"
    "T04_CODMUN,T04_REFCAT1,T04_RECIBI1,T04_REFCAT2,T04_RECIBI2,T04_REFCAT3,T04_RECIBI3,T04_VALORD,"
    "T04_EXENTO,T04_NOSUJETO,T04_BENEFICIO,T04_BASEI,T04_PORRED,T04_IMPRED,T04_BASEL,T04_TIPOIMP,"
    "T04_CUOTA,T04_PORBON,T04_IMPBON FROM T04_60XDECLA";
inline const std::string k620Decla =
    "SELECT T05_CSDE,T05_MARCA,T05_POTENCIA,T05_GASOLINA,T05_DIESEL,T05_CILINDRADA,T05_NBASTIDOR,"
    "T05_NMATRICULA,T05_FECHAM,T05_ANOS,T05_PRECIOCV,T05_EXENTO,T05_BASEI,T05_TIPOIMP FROM T05_620DECLA";
inline const std::string kTerceros =
    "SELECT T06_CSDE,T06_CLAVEST,T06_CST,T06_CSCO,T06_TIPODNI,T06_DNIT,T06_NOMBRET,T06_VIAT,"
    "T06_DOMICILIOT,T06_NUMEROT,T06_LETRAT,T06_ESCALERAT,T06_PISOT,T06_MANOT,T06_TIPODOMI,T06_PAIS,"
    "T06_CODPROVT,T06_NOMPROVT,T06_CODPOST,T06_CODMUN,T06_NOMMUN,T06_PPARTI FROM T06_TERCEROS";
inline const std::string kPresentadores =
    "SELECT T01_CSPR,T01_DNIP,T01_NOMBREP,T01_VIAP,T01_DOMICILIOP,T01_NUMEROP,T01_LETRAP,T01_ESCALERAP,"
    "T01_PISOP,T01_MANOP,T01_CODPROVP,T01_CODPOSP,T01_CODMUNP,T01_NOMMUNP,T01_TELEFONOP FROM "
    "T01_PRESENTADORES";
inline const std::string kContribuyentes =
    "SELECT T02_CSCO,T02_TIPODNI,T02_DNIC,T02_NOMBREC,T02_VIAC,T02_DOMICILIOC,T02_NUMEROC,T02_LETRAC,"
    "T02_ESCALERAC,T02_PISOC,T02_MANOC,T02_TIPODOMI,T02_PAIS,T02_CODPROVC,T02_NOMPROVC,T02_CODPOSC,"
    "T02_CODMUNC,T02_NOMMUNC,T02_NUMSP,T02_NUMTR FROM T02_CONTRIBUYENTES";
}  // namespace consultas_traspaso
