/*
 * Keeps the parties of a declaration in T06_TERCEROS, each row keyed by the declaration, the role
 * ("S" or "T") and the number within that role, and links each party to a taxpayer through
 * T06_CSCO. Each method checks only the key parts it uses before reaching the database, so the
 * caller sets those properties first. Cargar reads rows into the object and trims their texts, and
 * SeleccionarContribuyente fills the party's taxpayer fields from T02_CONTRIBUYENTES by position.
 * CargaTemporal and BorrarTemporal fill and empty the working table TERCEROS, and the rest build
 * list and search statements or check a party.
 */
#include "cT06.h"

#include <utility>
#include <vector>

#include "Columnas.h"
#include "Registros.h"
#include "Reglas.h"
#include "ValidaNifCif.h"
#include "cT02.h"
#include "cT03.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// The key is the declaration, the role ("S" or "T") and the number within the role. The screens look
// up the parties of a taxpayer.
REGISTRAR_TABLA([] { return TablaDe<cT06>("T06_TERCEROS", Numeracion::Dada, {{"IX_T06_CSCO", "T06_CSCO"}}); });

std::string Numero(int32_t v) { return std::to_string(v); }

// Maps the list's order choice to a column; any value outside 0 to 3 gives an empty text, which
// SQLBusqueda replaces with its default order.
std::string ColumnaTerceros(int16_t iorder) {
    switch (iorder) {
    case 0: return "T06_CLAVEST DESC";
    case 1: return "T06_DNIT";
    case 2: return "T06_NOMBRET";
    case 3: return "T06_PPARTI";
    default: return "";
    }
}

const Formato kFormato = {", ", ") Values (", ",", ")", "=", ", "};

}  // namespace

const std::vector<ColumnaDe<cT06>>& cT06::Columnas() {
    namespace B = SvrQuelva::vBufferTercero;
    using E = Escritura;
    using L = Lectura;
    // The first three entries, each with its trailing flag set, make the key, and Cargar leaves
    // their texts untrimmed. The house number is read from text. The province, postal code and
    // municipality are written as codes, and the municipality is also read as it stands.
    static const std::vector<ColumnaDe<cT06>> columnas = {
        {{"T06_CSDE", "INTEGER", {}, nullptr, kPrimeraVersion, true}, B::CSDE, &cT06::KeyT06_CSDE_, E::Propia, L::Propia, true},
        {VaciaEnBlanco({"T06_CLAVEST", "TEXT(1)", {Rotulo::CLAVE_INTERVINIENTE}, nullptr, kPrimeraVersion, true}), B::CLAVEST, &cT06::keyT06_CLAVEST_, E::Propia, L::Propia, true},
        {{"T06_CST", "INTEGER", {}, nullptr, kPrimeraVersion, true}, B::CST, &cT06::keyT06_CST_, E::Propia, L::Propia, true},
        {{"T06_CSCO", "INTEGER"}, B::CSCO, &cT06::datT06_CSCO_},
        {VaciaEnBlanco({"T06_TIPODNI", "TEXT(1)", {Rotulo::DNI_EXTRANJERO}}), B::TIPODNI, &cT06::datT06_TIPODNI_},
        {VaciaEnBlanco({"T06_DNIT", "TEXT(9)", {Rotulo::DNI}}), B::DNIT, &cT06::datT06_DNIT_},
        {VaciaEnBlanco({"T06_NOMBRET", "TEXT(40)", {Rotulo::NOMBRE}}), B::NOMBRET, &cT06::datT06_NOMBRET_},
        {VaciaEnBlanco({"T06_VIAT", "TEXT(2)", {Rotulo::VIA}}), B::VIAT, &cT06::datT06_VIAT_},
        {VaciaEnBlanco({"T06_DOMICILIOT", "TEXT(20)", {Rotulo::DOMICILIO}}), B::DOMICILIOT, &cT06::datT06_DOMICILIOT_},
        {{"T06_NUMEROT", "INTEGER"}, B::NUMEROT, &cT06::datT06_NUMEROT_, E::Propia, L::DeTexto},
        {VaciaEnBlanco({"T06_LETRAT", "TEXT(2)", {Rotulo::LETRA}}), B::LETRAT, &cT06::datT06_LETRAT_},
        {VaciaEnBlanco({"T06_ESCALERAT", "TEXT(2)", {Rotulo::ESCALERA}}), B::ESCALERAT, &cT06::datT06_ESCALERAT_},
        {VaciaEnBlanco({"T06_PISOT", "TEXT(2)", {Rotulo::PISO}}), B::PISOT, &cT06::datT06_PISOT_},
        {VaciaEnBlanco({"T06_MANOT", "TEXT(3)", {Rotulo::MANO}}), B::MANOT, &cT06::datT06_MANOT_},
        {VaciaEnBlanco({"T06_TIPODOMI", "TEXT(1)", {Rotulo::DOMICILIO_EXTRANJERO}}), B::TIPODOMI, &cT06::datT06_TIPODOMI_},
        {VaciaEnBlanco({"T06_PAIS", "TEXT(20)", {Rotulo::PAIS}}), B::PAIS, &cT06::datT06_PAIS_},
        {{"T06_CODPROVT", "SMALLINT"}, B::CODPROVT, &cT06::datT06_CODPROVT_, E::Codigo},
        {VaciaEnBlanco({"T06_NOMPROVT", "TEXT(20)", {Rotulo::PROVINCIA}}), B::NOMPROVT, &cT06::datT06_NOMPROVT_},
        {{"T06_CODPOST", "INTEGER"}, B::CODPOST, &cT06::datT06_CODPOST_, E::Codigo},
        {{"T06_CODMUN", "SMALLINT"}, B::CODMUN, &cT06::datT06_CODMUN_, E::Codigo, L::Tal},
        {VaciaEnBlanco({"T06_NOMMUN", "TEXT(25)", {Rotulo::MUNICIPIO}}), B::NOMMUN, &cT06::datT06_NOMMUN_},
        {{"T06_PPARTI", "SINGLE"}, B::PPARTI, &cT06::datT06_PPARTI_},
    };
    return columnas;
}

namespace {

// The party's members from CSCO to NOMMUN, each with the taxpayer's column of the same place: the
// party's entries from CSCO on stand where the taxpayer's from 0 do.
const std::vector<std::pair<Miembro<cT06>, const char*>>& ColumnasDelContribuyente() {
    static const auto pares = [] {
        namespace B = SvrQuelva::vBufferTercero;
        namespace C = SvrQuelva::vBufferContribuyente;
        std::vector<std::pair<Miembro<cT06>, const char*>> r;
        // A party column at position CSCO + n, with n up to C::UltimoTercero, pairs with the
        // taxpayer column at position n: the one at CSCO itself with the taxpayer's position 0,
        // CSCO + 3 with position 3. Columns without a position, and offsets that no taxpayer
        // column holds, give no pair.
        for (const auto& c : cT06::Columnas())
            if (c.posicion != kSinPosicion && c.posicion >= B::CSCO && c.posicion - B::CSCO <= C::UltimoTercero)
                for (const auto& d : cT02::Columnas())
                    if (d.posicion == c.posicion - B::CSCO) r.emplace_back(c.miembro, d.columna.nombre);
        return r;
    }();
    return pares;
}

}  // namespace

// The statement is sent with option 0 and nothing is read back, so the callers' true means only
// that their key checks passed.
void cT06::Ejecutar(const std::string& sentencia) { Conexion().execute(sentencia, 0); }

bool cT06::Existe() {
    // Needs a non-empty DNI and a positive declaration key; otherwise false without a query.
    return !datT06_DNIT_.empty() && KeyT06_CSDE_ > 0 && CuentaMayorQueCero(SentenciaExiste());
}

// Counts the parties of one role in the current declaration; 0 for a key of 0 or less or when the
// count query returns no row.
int16_t cT06::NumeroTerceros(const std::string& sclavest) {
    if (KeyT06_CSDE_ <= 0) return 0;
    auto rs = AbrirConsulta(SentenciaNumeroTerceros(sclavest));
    const int16_t n = rs->Eof() ? 0 : vb::CInt(rs->Fields(0).Value());
    rs->Close();
    return n;
}

// All three key parts must be set: a role, and declaration and party numbers above 0.
bool cT06::TieneClave() const { return !keyT06_CLAVEST_.empty() && KeyT06_CSDE_ > 0 && keyT06_CST_ > 0; }

bool cT06::Insertar() {
    if (!TieneClave()) return false;
    Ejecutar(SentenciaInsertar());
    return true;
}

bool cT06::Borrar() {
    if (!TieneClave()) return false;
    Ejecutar(SentenciaBorrar());
    return true;
}

bool cT06::BorrarPorDeclaracion() {
    if (KeyT06_CSDE_ <= 0) return false;
    Ejecutar(SentenciaBorrarPorDeclaracion());
    return true;
}

bool cT06::BorrarTemporal() {
    if (KeyT06_CSDE_ <= 0) return false;
    // Empties the whole working table, not only this declaration's rows; the key only guards the
    // call.
    Ejecutar("DELETE From TERCEROS");
    return true;
}

void cT06::CargaTemporal() {
    if (KeyT06_CSDE_ <= 0) return;
    // Copies the declaration's parties into TERCEROS in role and number order. Rows already there
    // stay, so the table holds this declaration alone only after BorrarTemporal.
    Ejecutar("INSERT INTO TERCEROS SELECT * From T06_TERCEROS Where T06_CSDE = " +
             Numero(KeyT06_CSDE_) + " ORDER BY T06_CLAVEST, T06_CST");
    // Clears T06_CLAVEOPE on every row of TERCEROS, including any left from before.
    Ejecutar("UPDATE TERCEROS SET T06_CLAVEOPE =''");
}

bool cT06::Modificar() { return false; }

std::string cT06::SQLDeclaracion() {
    // An empty text when the role or declaration key is missing; otherwise the role's parties in
    // number order.
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ <= 0) return "";
    return "Select * from T06_TERCEROS where T06_CSDE=" + Numero(KeyT06_CSDE_) +
           " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) + " ORDER BY T06_CST";
}

bool cT06::MinimoCST() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ < 1) return false;
    // The statement orders by T06_CST and Cargar keeps the first row, so this loads the role's
    // lowest-numbered party.
    return Cargar(SentenciaMinimoCST());
}

bool cT06::SeleccionarPorDNI() {
    if (datT06_DNIT_.empty() || KeyT06_CSDE_ < 1) return false;
    // The statement has no order, so when two parties of the declaration share a DNI, the row
    // loaded is whichever the database returns first.
    return Cargar(SentenciaSeleccionarPorDNI());
}

bool cT06::Seleccionar() {
    if (keyT06_CLAVEST_.empty() || KeyT06_CSDE_ < 1 || keyT06_CST_ < 1) return false;
    return Cargar(SentenciaSeleccionar());
}

// The first row fills the data properties straight, not through the setters: texts trimmed
// (a stored blank comes back empty), the municipality code as stored. No row empties them.
bool cT06::Cargar(const std::string& consulta) {
    const bool encontrado = LeerPrimeraFila(consulta, [&](const auto& valor) {
        CargarFila(*this, Columnas(), valor);
        // Only the non-key text members are trimmed, after CargarFila has filled every column.
        for (const auto& c : Columnas())
            if (!c.clave && std::holds_alternative<std::string cT06::*>(c.miembro)) {
                std::string& texto = this->*std::get<std::string cT06::*>(c.miembro);
                texto = vb::Trim(texto);
            }
        // Replaces what CargarFila read for the municipality with the stored value as text.
        datT06_CODMUN_ = vb::CStr(valor("T06_CODMUN"));
    });
    // Even without a row the municipality code becomes "0", so a later ValidarDatosTercero for
    // province 20 fails SinCodigoMunicipio.
    if (!encontrado) datT06_CODMUN_ = "0";
    return encontrado;
}

bool cT06::EsValorCorrecto(int32_t& csde, std::string& dni) {
    KeyT06_CSDE_ = csde;
    datT06_DNIT_ = dni;
    return Existe();
}

std::string cT06::ConjuntoDeclaraciones() {
    auto rs = AbrirConsulta(SentenciaConjuntoDeclaraciones());
    std::string conjunto;
    // Example: a taxpayer named in declarations 12 and 15 gives "(12,15)". One named twice in a
    // declaration repeats that key, which an IN list tolerates.
    for (; !rs->Eof(); rs->MoveNext())
        conjunto += (conjunto.empty() ? "" : ",") + vb::CStr(Leido(rs->Fields("T06_CSDE")));
    rs->Close();
    // With no row the list is "(0)", which keeps the IN clause valid while matching no declaration
    // with a positive key.
    return "(" + (conjunto.empty() ? std::string("0") : conjunto) + ")";
}

std::string cT06::SQLDeclaracionesContribuyente(const vb::Variant& arrayValores,
                                                const std::string& sCjtoDeclaraciones,
                                                int16_t iorder,
                                                const std::string& TipoOrden) const {
    // The join yields one row per party row, so a taxpayer holding both roles in one declaration
    // lists it twice, once with each T06_CLAVEST. The filters and the order come from
    // cT03::Filtros.
    return "Select T03_CSDE,T03_MODELO,T03_FECHADT,T03_REFERENCIA,T03_NOMBRESP,T03_DNISP,"
           "T03_MONEDA,T03_TOTAL,T06_CLAVEST From T03_COMUNDECLA,T06_TERCEROS Where T03_CSDE in " +
           sCjtoDeclaraciones + " And T03_CSDE = T06_CSDE And T06_CSCO = " + Numero(datT06_CSCO_) +
           cT03::Filtros(arrayValores, iorder, TipoOrden);
}

std::string cT06::SQLBusqueda(const vb::Variant& arrayValores,
                              std::optional<int16_t> iorder) const {
    // arrayValores holds the role, DNI and name texts at 0 to 2 and the participation at 3.
    std::string sql = "Select T06_CLAVEST,T06_DNIT,T06_NOMBRET,T06_PPARTI From T06_TERCEROS Where "
                      "T06_CSDE = " + Numero(KeyT06_CSDE_);
    // Without an order, each filter that applies chooses one, the later replacing the earlier.
    std::string columna;
    struct Prefijo {
        const char* condicion;
        const char* orden;
    };
    const Prefijo prefijos[] = {{" And T06_CLAVEST Like ", "T06_CLAVEST"},
                                {" And T06_DNIT Like ", "T06_NOMBRET"},
                                {" And T06_NOMBRET Like ", "T06_DNIT"}};
    // Each non-empty text adds a Like on its trimmed value followed by "*". Emptiness is tested
    // before trimming, so a value of only blanks adds a condition on "*" alone. A DNI filter
    // orders by name and a name filter by DNI.
    for (int32_t i = 0; i < 3; ++i) {
        const std::string texto = vb::CStr(arrayValores(i));
        if (texto.empty()) continue;
        sql += prefijos[i].condicion + TextoSQL(vb::Trim(texto) + "*");
        // Example: ("", "123", "ANA") with a participation that adds nothing gives the DNI and
        // name conditions and leaves the order on T06_DNIT, from the last filter applied.
        columna = prefijos[i].orden;
    }
    // A participation filter, when FiltroNumerico gives one, wins over any text filter for the
    // order.
    const std::string parte = FiltroNumerico(arrayValores(3), " And T06_PPARTI = ");
    if (!parte.empty()) {
        sql += parte;
        columna = "T06_PPARTI";
    }
    // A given order replaces the filters' choice; an order outside 0 to 3 empties it, and the
    // default order by role and number follows.
    if (iorder) columna = ColumnaTerceros(*iorder);
    return sql + " Order by " + (columna.empty() ? "T06_CLAVEST, T06_CST" : columna);
}

int16_t cT06::ValidarDatosTercero() {
    namespace R = SvrQuelva::ReglaPersona;
    namespace T = SvrQuelva::ReglaTercero;
    // A party in role "S" must have TIPODNI "O" and TIPODOMI "N"; these come before any document
    // check.
    if (keyT06_CLAVEST_ == "S") {
        if (datT06_TIPODNI_ != "O") return T::SujetoConDniExtranjero;
        if (datT06_TIPODOMI_ != "N") return T::SujetoConDomicilioExtranjero;
    }
    if (datT06_TIPODNI_ == "O") {
        const bool valido = ValidaNifCif(datT06_DNIT_);
        if (!valido || datT06_DNIT_ == "000000" || datT06_DNIT_ == "0000000") return R::DniNoValido;
    } else if (EnBlanco(datT06_DNIT_) ||
               (vb::IsNumeric(vb::Variant(datT06_DNIT_)) && vb::Val(datT06_DNIT_) == 0)) {
        // Without TIPODNI "O", the document only needs to be non-blank and, if numeric, non-zero:
        // "00000000" fails.
        return R::SinDocumento;
    }
    if (EnBlanco(datT06_NOMBRET_)) return R::SinNombre;
    if (EnBlanco(datT06_DOMICILIOT_)) return R::SinDomicilio;
    // A foreign address ("E") needs a province name, a municipality name and a country; any other
    // value takes the domestic checks below.
    if (datT06_TIPODOMI_ == "E") {
        if (EnBlanco(datT06_NOMPROVT_)) return R::SinProvinciaExtranjera;
        if (EnBlanco(datT06_NOMMUN_)) return R::SinNombreMunicipio;
        if (EnBlanco(datT06_PAIS_)) return R::SinPais;
    } else {
        const double provincia = vb::Val(datT06_CODPROVT_);
        if (provincia == 0) return R::SinProvincia;
        if (vb::Val(datT06_CODPOST_) == 0) return R::SinCodigoPostal;
        // A text comparison: postal code "08001" fails with province "8", since its first two
        // characters are "08".
        if (vb::Left(datT06_CODPOST_, 2) != datT06_CODPROVT_) return R::CodigoPostalDeOtraProvincia;
        // The length check follows the prefix check, so "2000" with province "20" fails
        // CodigoPostalSinCincoCifras.
        if (vb::Len(datT06_CODPOST_) != 5) return R::CodigoPostalSinCincoCifras;
        if (vb::Right(datT06_CODPOST_, 3) == "000") return R::CodigoPostalEnCeros;
        // Example: province "20" with postal code "20001" passes every postal check and then needs
        // a non-zero municipality code; other provinces need a municipality name instead.
        if (provincia == 20) {
            if (vb::Val(datT06_CODMUN_) == 0) return R::SinCodigoMunicipio;
        } else if (EnBlanco(datT06_NOMMUN_)) {
            return R::SinNombreMunicipio;
        }
    }
    if (datT06_PPARTI_ == 0) return T::SinParticipacion;
    return R::Ninguna;
}

bool cT06::SeleccionarContribuyente() {
    // Without a DNI, or with no taxpayer row, answers false and leaves the members as they were.
    if (datT06_DNIT_.empty()) return false;
    auto rs = AbrirConsulta(SentenciaSeleccionarContribuyente());
    const bool encontrado = !rs->Eof();
    if (encontrado)
        for (const auto& [miembro, columna] : ColumnasDelContribuyente())
            std::visit([&](auto m) { AsignarLeido(this->*m, Leido(rs->Fields(columna))); }, miembro);
    rs->Close();
    return encontrado;
}

// Statement texts only; nothing is sent.
std::string cT06::SQLTodas() { return "Select * From T06_TERCEROS"; }
std::string cT06::BorrarTodas() { return "Delete From T06_TERCEROS"; }

std::string cT06::SentenciaExiste() const {
    return "Select count(*) From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_) +
           " AND T06_DNIT=" + TextoSQL(datT06_DNIT_);
}

std::string cT06::SentenciaNumeroTerceros(const std::string& sclavest) const {
    return "Select count(*) From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_) +
           " AND T06_CLAVEST=" + TextoSQL(sclavest);
}

// The statement is written into one text: a declaration saves several parties, a data copy
// every party of every declaration.
std::string cT06::SentenciaInsertar() const {
    return SentenciaInsertarDe("Insert into T06_TERCEROS (", kFormato, Columnas(), *this, true);
}

std::string cT06::SentenciaBorrar() const {
    return "DELETE From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_) +
           " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) + " AND T06_CST=" + Numero(keyT06_CST_);
}

std::string cT06::SentenciaBorrarPorDeclaracion() const {
    return "DELETE From T06_TERCEROS Where T06_CSDE = " + Numero(KeyT06_CSDE_);
}

std::string cT06::SentenciaMinimoCST() const {
    return std::string("SELECT * FROM T06_TERCEROS WHERE ") + "T06_CSDE = " +
           Numero(KeyT06_CSDE_) + " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) +
           " ORDER BY T06_CST";
}

std::string cT06::SentenciaSeleccionarPorDNI() const {
    return std::string("SELECT * FROM T06_TERCEROS WHERE ") + "T06_CSDE = " +
           Numero(KeyT06_CSDE_) + " AND T06_DNIT=" + TextoSQL(datT06_DNIT_);
}

std::string cT06::SentenciaSeleccionar() const {
    return std::string("SELECT * FROM T06_TERCEROS WHERE ") + "T06_CSDE = " +
           Numero(KeyT06_CSDE_) + " AND T06_CLAVEST=" + TextoSQL(keyT06_CLAVEST_) +
           " AND T06_CST=" + Numero(keyT06_CST_);
}

std::string cT06::SentenciaConjuntoDeclaraciones() const {
    return "Select T06_CSDE From T06_TERCEROS Where T06_CSCO=" + Numero(datT06_CSCO_);
}

// Several taxpayers may share an identity number: the one with the lowest key answers.
std::string cT06::SentenciaSeleccionarContribuyente() const {
    return "Select * From T02_CONTRIBUYENTES WHERE " + IgualdadIndexada("T02_DNIC", datT06_DNIT_) +
           " Order by T02_CSCO";
}

}  // namespace svr
