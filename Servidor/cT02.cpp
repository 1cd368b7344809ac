/*
 * Maps the taxpayer table's columns onto the class's fields and builds from them the SQL text of
 * every operation, which the operations send through the shared connection, either directly or
 * through helpers such as CuentaMayorQueCero, LeerPrimeraFila and EjecutarConClave. Columnas() is
 * the one list that the insert, the update, the row load, the whole-row list and SentenciaHuella
 * all walk, so its order decides their column order. The three searches share one filter builder
 * and one ordering rule, so the count always matches the lists. The table is registered with
 * counter numbering and an index on the identity number.
 */
#include "cT02.h"

#include "Columnas.h"
#include "Registros.h"
#include "Reglas.h"
#include "ValidaNifCif.h"
#include "dao/Recordset.h"
#include "general.h"
#include "vb/Cadenas.h"
#include "vb/Conversion.h"

namespace svr {

namespace {

// The identity number is looked up at every save and import.
REGISTRAR_TABLA(
    [] { return TablaDe<cT02>("T02_CONTRIBUYENTES", Numeracion::Contador, {{"IX_T02_DNIC", "T02_DNIC"}}); });

std::string Texto(const std::string& v) { return TextoSQL(v); }

// Keys go into statements as bare decimal text, so 42 gives "42" and needs no quoting.
std::string Clave(int32_t v) { return std::to_string(v); }

std::string FiltrosNombreDni(const vb::Variant& arrayValores) {
    namespace F = SvrQuelva::arrayValoresNombreDni;
    // The name goes in as a Like prefix and the identity number through the indexed prefix form;
    // because SQLBusqueda, SQLBusquedaTodo and SQLCuentaBusqueda all call this, the count agrees
    // with both lists.
    return FiltroPrefijo(arrayValores(F::NOMBRE), " And T02_NOMBREC Like ") +
           FiltroPrefijoIndexado(arrayValores(F::DNI), "T02_DNIC");
}

// Any order but the identity number's is the name's.
std::string Orden(int16_t iorder) {
    // For example, the DNI constant gives " Order by T02_DNIC", while 0, 1 or any other value
    // gives " Order by T02_NOMBREC".
    return std::string(" Order by ") +
           (iorder == SvrQuelva::OrdenNombreDni::DNI ? "T02_DNIC" : "T02_NOMBREC");
}

// Val reads the leading number of the text, so an empty code and "abc" both count as zero, while
// "08" gives 8.
bool EsCero(const std::string& codigo) { return vb::Val(codigo) == 0; }

// The punctuation the shared builders place between names, values and assignments; cT03 passes its
// own, spaced differently.
const Formato kFormato = {", ", ") Values (", ",", ")", "=", ", "};

}  // namespace

// The list holds the whole row in the table's order but for the postal code, which comes last,
// where the tables of the first installations held it (vBufferListaContribuyentesTodo).
std::string cT02::ColumnasListaTodo() {
    namespace B = SvrQuelva::vBufferContribuyente;
    std::string columnas, ultima;
    for (const auto& c : Columnas()) {
        // The postal code is held back and appended after the loop, so columns A, CODPOSC, B come
        // out as "A,B,CODPOSC".
        if (c.posicion == B::CODPOSC) {
            ultima = c.columna.nombre;
            continue;
        }
        // A comma goes only between names, so the first name has none.
        if (!columnas.empty()) columnas += ',';
        columnas += c.columna.nombre;
    }
    return columnas + ',' + ultima;
}

const std::vector<ColumnaDe<cT02>>& cT02::Columnas() {
    namespace B = SvrQuelva::vBufferContribuyente;
    using E = Escritura;
    using L = Lectura;
    // The list is built once on first call and shared by every instance; the three code fields are
    // texts stored in numeric columns and are written with Escritura::Codigo, while the address
    // number and the two counters are read back with Lectura::DeTexto.
    static const std::vector<ColumnaDe<cT02>> columnas = {
        {{"T02_CSCO", "INTEGER"}, B::CSCO, &cT02::KeyT02_CSCO_, E::Propia, L::Propia, true},
        {{"T02_TIPODNI", "TEXT(1)", {Rotulo::DNI_EXTRANJERO}}, B::TIPODNI, &cT02::datT02_TIPODNI_},
        {{"T02_DNIC", "TEXT(9)", {Rotulo::DNI}}, B::DNIC, &cT02::datT02_DNIC_},
        {{"T02_NOMBREC", "TEXT(40)", {Rotulo::NOMBRE}}, B::NOMBREC, &cT02::datT02_NOMBREC_},
        {{"T02_VIAC", "TEXT(2)", {Rotulo::VIA}}, B::VIAC, &cT02::datT02_VIAC_},
        {{"T02_DOMICILIOC", "TEXT(20)", {Rotulo::DOMICILIO}}, B::DOMICILIOC, &cT02::datT02_DOMICILIOC_},
        {{"T02_NUMEROC", "INTEGER"}, B::NUMEROC, &cT02::datT02_NUMEROC_, E::Propia, L::DeTexto},
        {{"T02_LETRAC", "TEXT(2)", {Rotulo::LETRA}}, B::LETRAC, &cT02::datT02_LETRAC_},
        {{"T02_ESCALERAC", "TEXT(2)", {Rotulo::ESCALERA}}, B::ESCALERAC, &cT02::datT02_ESCALERAC_},
        {{"T02_PISOC", "TEXT(2)", {Rotulo::PISO}}, B::PISOC, &cT02::datT02_PISOC_},
        {{"T02_MANOC", "TEXT(3)", {Rotulo::MANO}}, B::MANOC, &cT02::datT02_MANOC_},
        {{"T02_TIPODOMI", "TEXT(1)", {Rotulo::DOMICILIO_EXTRANJERO}}, B::TIPODOMI, &cT02::datT02_TIPODOMI_},
        {{"T02_PAIS", "TEXT(20)", {Rotulo::PAIS}}, B::PAIS, &cT02::datT02_PAIS_},
        {{"T02_CODPROVC", "SMALLINT"}, B::CODPROVC, &cT02::datT02_CODPROVC_, E::Codigo},
        {{"T02_NOMPROVC", "TEXT(20)", {Rotulo::PROVINCIA}}, B::NOMPROVC, &cT02::datT02_NOMPROVC_},
        {{"T02_CODPOSC", "INTEGER"}, B::CODPOSC, &cT02::datT02_CODPOSC_, E::Codigo},
        {{"T02_CODMUNC", "SMALLINT"}, B::CODMUNC, &cT02::datT02_CODMUNC_, E::Codigo},
        {{"T02_NOMMUNC", "TEXT(25)", {Rotulo::MUNICIPIO}}, B::NOMMUNC, &cT02::datT02_NOMMUNC_},
        {{"T02_NUMSP", "DOUBLE"}, B::NUMSP, &cT02::datT02_NUMSP_, E::Propia, L::DeTexto},
        {{"T02_NUMTR", "DOUBLE"}, B::NUMTR, &cT02::datT02_NUMTR_, E::Propia, L::DeTexto},
    };
    return columnas;
}

int32_t cT02::PrimeraClave() {
    // An empty identity number answers 0 without querying the table.
    if (datT02_DNIC_.empty()) return 0;
    // When several rows share the number, the lowest key is the one returned.
    const auto clave = MenorValorRepetible(SentenciaExisteContribAlta());
    return clave ? vb::CLng(*clave) : 0;
}

// A key of 0 or below answers False without sending anything.
bool cT02::Existe() { return KeyT02_CSCO_ > 0 && CuentaMayorQueCero(SentenciaExiste()); }

bool cT02::DniDuplicado() { return !datT02_DNIC_.empty() && CuentaMayorQueCero(SentenciaDniDuplicado()); }

bool cT02::ExisteClave() { return KeyT02_CSCO_ > 0 && CuentaMayorQueCero(SentenciaExisteClave()); }

bool cT02::EnDeclaraciones() { return KeyT02_CSCO_ > 0 && CuentaMayorQueCero(SentenciaEnDeclaraciones()); }

// True whenever at least one row has the identity number; an empty number answers False without a
// query.
bool cT02::ExisteContribAlta() { return !datT02_DNIC_.empty() && MenorValorRepetible(SentenciaExisteContribAlta()); }

int32_t cT02::ObtenerCodigoContribuyente() { return PrimeraClave(); }

int32_t cT02::ExisteContribAltaCSCO() { return PrimeraClave(); }

// btraspaso is only read. Normal mode refuses an empty identity number; transfer mode sends the
// row whatever it holds.
bool cT02::Insertar(bool& btraspaso) {
    if (!btraspaso && datT02_DNIC_.empty()) return false;
    Conexion().execute(SentenciaInsertar(btraspaso), 0);
    return true;
}

bool cT02::Modificar() {
    // A key of 0 or below sends nothing and answers False.
    if (KeyT02_CSCO_ <= 0) return false;
    Conexion().execute(SentenciaModificar(), 0);
    return true;
}

void cT02::RecontarContadores() { Conexion().execute(SentenciaRecontar(), 0); }

bool cT02::Borrar() { return EjecutarConClave(KeyT02_CSCO_, SentenciaBorrar()); }

// Assigning a default-built object empties every text and zeroes every number, the key included.
void cT02::Limpiar() { *this = cT02(); }

bool cT02::Seleccionar() {
    const bool hay =
        LeerPrimeraFila(SentenciaSeleccionar(), [&](const auto& valor) { CargarFila(*this, Columnas(), valor); });
    // A miss also sets the key to 0, so a later Modificar or Borrar on this object no longer
    // refers to the old row.
    if (!hay) Limpiar();
    return hay;
}

std::string cT02::SentenciaExiste() const {
    // Both the key and the identity number must match for the count to be above zero.
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO=" + Clave(KeyT02_CSCO_) +
           " And T02_DNIC=" + Texto(datT02_DNIC_);
}

std::string cT02::SentenciaDniDuplicado() const {
    // Counts rows with the same identity number under any other key, so the row being edited never
    // counts against itself.
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO<>" + Clave(KeyT02_CSCO_) + " And " +
           IgualdadIndexada("T02_DNIC", datT02_DNIC_);
}

// Several rows may share an identity number (the data copy checks none): the lowest key answers.
std::string cT02::SentenciaExisteContribAlta() const {
    return SeleccionIndexada("Select T02_CSCO From T02_CONTRIBUYENTES Where ", "T02_DNIC", datT02_DNIC_);
}

std::string cT02::SentenciaExisteClave() const {
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaEnDeclaraciones() const {
    return "Select count(*) From T06_TERCEROS Where T06_CSCO=" + Clave(KeyT02_CSCO_);
}

// One statement, which the index on the parties' taxpayer key serves once for each taxpayer: both
// counters from one look at his parties (0 when he has none).
std::string cT02::SentenciaRecontar() {
    // total() gives 0.0 over no rows, where sum() would give Null. A party whose T06_CLAVEST is
    // Null counts in neither column. For example, parties S, S and X give NUMSP 2 and NUMTR 1.
    return "Update T02_CONTRIBUYENTES Set (T02_NUMSP,T02_NUMTR)=(Select total(T06_CLAVEST='S'),"
           "total(T06_CLAVEST<>'S') From T06_TERCEROS Where T06_CSCO=T02_CSCO)";
}

std::string cT02::SentenciaSeleccionar() const {
    return "Select * From T02_CONTRIBUYENTES WHERE T02_CSCO=" + Clave(KeyT02_CSCO_);
}

// The columns the party service loads and changes, those up to the municipality's name.
std::string cT02::SentenciaHuella() const {
    std::string r = "Select ";
    for (const auto& c : Columnas()) {
        // Columns whose buffer position is past UltimoTercero, the counters among them, are left
        // out.
        if (c.posicion > SvrQuelva::vBufferContribuyente::UltimoTercero) continue;
        // The comma goes before every column but the one at position 0, so the list is only well
        // formed while that column is the first one kept.
        if (c.posicion > 0) r += ',';
        r += c.columna.nombre;
    }
    return r + " From T02_CONTRIBUYENTES WHERE T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaBorrar() const {
    return "Delete From T02_CONTRIBUYENTES Where T02_CSCO=" + Clave(KeyT02_CSCO_);
}

std::string cT02::SentenciaModificar() const {
    return SentenciaModificarDe("Update T02_CONTRIBUYENTES Set ", kFormato, Columnas(), *this) +
           " WHERE T02_CSCO=" + Clave(KeyT02_CSCO_);
}

// The statement is written into one text: the import saves one row per line of its file.
std::string cT02::SentenciaInsertar(bool btraspaso) const {
    return SentenciaInsertarDe("Insert into T02_CONTRIBUYENTES (", kFormato, Columnas(), *this, btraspaso);
}

std::string cT02::SQLBusqueda(const vb::Variant& arrayValores, const int16_t& iorder) const {
    // T02_CSCO >= 1 leaves out any row with a key below 1. The columns are a fixed subset, unlike
    // SQLBusquedaTodo.
    return "Select T02_CSCO,T02_NOMBREC,T02_DNIC,T02_DOMICILIOC,T02_CODMUNC,T02_NOMMUNC,"
           "T02_NUMSP,T02_NUMTR From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
           FiltrosNombreDni(arrayValores) + Orden(iorder);
}

std::string cT02::SQLBusquedaTodo(const vb::Variant& arrayValores, const int16_t& iorder) const {
    return "Select " + ColumnasListaTodo() + " From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
           FiltrosNombreDni(arrayValores) + Orden(iorder);
}

std::string cT02::SQLCuentaBusqueda(const vb::Variant& arrayValores) const {
    // Same filters but no ordering, since only the number of rows is needed.
    return "Select count(*) From T02_CONTRIBUYENTES Where T02_CSCO >= 1 " +
           FiltrosNombreDni(arrayValores);
}

int16_t cT02::ValidarDatosContribuyente() {
    namespace R = SvrQuelva::ReglaPersona;
    // Type O is checked by ValidaNifCif, and "000000" and "0000000" are rejected as well.
    if (datT02_TIPODNI_ == "O") {
        bool valido = ValidaNifCif(datT02_DNIC_);
        if (!valido || datT02_DNIC_ == "000000" || datT02_DNIC_ == "0000000") return R::DniNoValido;
    } else if (datT02_DNIC_.empty() ||
               (vb::IsNumeric(vb::Variant(datT02_DNIC_)) && vb::Val(datT02_DNIC_) == 0)) {
        return R::SinDocumento;
    }
    if (datT02_NOMBREC_.empty()) return R::SinNombre;
    if (datT02_DOMICILIOC_.empty()) return R::SinDomicilio;
    // A foreign address needs a province name, a municipality name and a country, and skips every
    // code check.
    if (datT02_TIPODOMI_ == "E") {
        if (datT02_NOMPROVC_.empty()) return R::SinProvinciaExtranjera;
        if (datT02_NOMMUNC_.empty()) return R::SinNombreMunicipio;
        if (datT02_PAIS_.empty()) return R::SinPais;
        return R::Ninguna;
    }
    if (EsCero(datT02_CODPROVC_)) return R::SinProvincia;
    if (EsCero(datT02_CODPOSC_)) return R::SinCodigoPostal;
    // The texts are compared as they stand, so province "8" with postal code "08001" fails here;
    // "28" with "28001" passes.
    if (vb::Left(datT02_CODPOSC_, 2) != datT02_CODPROVC_) return R::CodigoPostalDeOtraProvincia;
    // Runs after the province check, so "2800" passes that check and fails here on its length.
    if (vb::Len(datT02_CODPOSC_) != 5) return R::CodigoPostalSinCincoCifras;
    if (vb::Right(datT02_CODPOSC_, 3) == "000") return R::CodigoPostalEnCeros;
    // Province 20 needs a municipality code, and every other province needs a municipality name.
    if (vb::Val(datT02_CODPROVC_) == 20) return EsCero(datT02_CODMUNC_) ? R::SinCodigoMunicipio : R::Ninguna;
    return datT02_NOMMUNC_.empty() ? R::SinNombreMunicipio : R::Ninguna;
}

}  // namespace svr
