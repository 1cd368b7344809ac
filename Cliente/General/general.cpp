/*
 * Shared helpers that hold no state: conversions between the server's variants and the texts the
 * forms show (numbers written with a decimal comma), key filters, SELECT texts chosen by language,
 * and reads of reference lists, each on a fresh server object from CrearDatosGeneral. Lists the
 * server answers are (field, row) variants that may be packed; ValorCampo and TextoCampo read them
 * where they lie. The grid, combo and path helpers only search or split texts.
 */
#include "general.h"

#include <string>

#include "Clases.h"
#include "Compartido.h"
#include "com/Objeto.h"
#include "dinero/FormatoNumero.h"
#include "vb/Conversion.h"
#include "vb/PackedArray.h"

QString ComaAPunto(const QString& valor) {
    const qsizetype coma = valor.indexOf(QLatin1Char(','));
    if (coma < 0) return valor;
    // Only the first comma changes: "1,234,5" gives "1.234,5".
    return valor.left(coma) + QLatin1Char('.') + valor.mid(coma + 1);
}

vb::Variant ComaAPunto(const vb::Variant& valor) {
    QString texto;
    if (valor.isString()) {
        texto = QString::fromStdString(valor.str());
    } else if (valor.isNumber() && valor.type() != vb::VarType::Boolean) {
        // A number is written as the program writes numbers, with a decimal comma.
        texto = QString::fromStdString(vb::CStr(valor)).replace(QLatin1Char('.'), QLatin1Char(','));
    } else {
        // Booleans, Null, Empty and any other value that is neither text nor number come back
        // untouched.
        return valor;
    }
    // A value with no comma keeps its type; one with a comma always comes back as a text.
    if (!texto.contains(QLatin1Char(','))) return valor;
    return vb::Variant(ComaAPunto(texto).toStdString());
}

namespace {
bool EsTextoVacio(const vb::Variant& valor) {
    return valor.isEmpty() || (valor.isString() && valor.str().empty());
}
}  // namespace

// An Empty value or "" gives 0 instead of going through CDbl.
double ValorNumerico(const vb::Variant& valor) { return EsTextoVacio(valor) ? 0.0 : vb::CDbl(valor); }

QString TextoCampo(const vb::Variant& valor) {
    // Null and Empty show as an empty box, not as the text CStr would write.
    if (valor.isNull() || valor.isEmpty()) return QString();
    if (valor.isString()) return QString::fromStdString(valor.str());
    QString texto = QString::fromStdString(vb::CStr(valor));
    if (valor.isNumber()) texto.replace(u'.', u',');
    return texto;
}

vb::Variant ValorCampo(const vb::Variant& lista, int32_t campo, int32_t fila) {
    const vb::PackedArray* filas = lista.Packed();
    // Packed rows are addressed by offsets from the list's lower bounds in each dimension; an
    // unpacked list is indexed by field and row as given.
    return filas ? filas->Value(campo - lista.LBound(1), fila - lista.LBound(2)) : lista(campo, fila);
}

QString TextoCampo(const vb::Variant& lista, int32_t campo, int32_t fila) {
    const vb::PackedArray* filas = lista.Packed();
    if (!filas) return TextoCampo(lista(campo, fila));
    const int32_t c = campo - lista.LBound(1), f = fila - lista.LBound(2);
    // Most fields are texts, taken as they lie in the packed rows.
    if (filas->Type(c, f) != vb::VarType::String) return TextoCampo(filas->Value(c, f));
    // The text is taken straight from the packed UTF-8 bytes, without building a Variant.
    const std::string_view t = filas->Text(c, f);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

vb::Variant Variante(const QString& texto) { return vb::Variant(texto.toStdString()); }

QString CodigoConCeros(const vb::Variant& valor, const QString& formato) {
    const std::string texto = vb::CStr(valor);
    // An empty value stays empty; otherwise Val reads the number and the pattern pads it: "1" with
    // "00" gives "01".
    return texto.empty() ? QString() : dinero::FormatearNumero(vb::Val(texto), formato);
}

QString CodigoPostal(const vb::Variant& valor, const QString& tipodomi) {
    if (tipodomi == QLatin1String("E")) return QString::fromStdString(vb::CStr(valor));
    return CodigoConCeros(valor, QStringLiteral("00000"));
}

QString TextoLista(const vb::Variant& valor) {
    QString t = QString::fromStdString(vb::CStr(valor));
    if (valor.isNumber()) t.replace(u'.', u',');
    return t;
}

QString SegunIdioma(const QString& castellano, const QString& euskera) {
    // Idioma() is 0 for Spanish; any other value (10000, set for "E") picks the Basque text.
    return Idioma() == 0 ? castellano : euskera;
}

void SoloDigitos(int16_t& codigo) {
    // Backspace (8) passes like a digit.
    if (codigo != 8 && (codigo < '0' || codigo > '9')) codigo = 0;
}

void SoloDigitosYBarra(int16_t& codigo) {
    if (codigo != 8 && codigo != '/' && (codigo < '0' || codigo > '9')) codigo = 0;
}

// ---- Reference lists ----

QString SqlVias() {
    return SegunIdioma(QStringLiteral("Select T09_CODIGO, T09_CAS From T09_SIGLASVIA ORDER BY T09_CAS"),
                       QStringLiteral("Select T09_CODIGO, T09_EUS From T09_SIGLASVIA ORDER BY T09_EUS"));
}

QString SqlProvincias() {
    return SegunIdioma(QStringLiteral("Select T07_PRO_ID, T07_PRO_CAS From T07_PROVINCIAS ORDER BY T07_PRO_CAS"),
                       QStringLiteral("Select T07_PRO_ID, T07_PRO_EUS From T07_PROVINCIAS ORDER BY T07_PRO_EUS"));
}

QString SqlMunicipios() {
    return QStringLiteral("Select T08_CODMUN, T08_NOMMUN From T08_MUNICIPIOS ORDER BY T08_NOMMUN");
}

QString SqlTiposImpositivos(int32_t fechaConceptos, const QString& codigoConcepto) {
    QString sql = QStringLiteral("Select DISTINCT T11_TIPOIMP From T11_CONCEPTOS WHERE T11_FECHA=") +
                  QString::number(fechaConceptos) +
                  QStringLiteral(" AND T11_TIPOIMP<>99.02 AND T11_TIPOIMP<>99.01 AND T11_TIPOIMP<>0");
    // Concept TP0 also leaves out the 0.5 rate.
    if (codigoConcepto == QLatin1String("TP0")) sql += QStringLiteral(" AND T11_TIPOIMP<>0.5");
    return sql + QStringLiteral(" ORDER BY T11_TIPOIMP");
}

std::shared_ptr<SvrQuelva::_cDatosGeneral> CrearDatosGeneral(const QString& mdbname) {
    auto datos = com::CreateObject<SvrQuelva::_cDatosGeneral>(SvrQuelva::clsid::cDatosGeneral);
    // Each caller gets its own object, so no database choice carries over between calls.
    datos->mdbname(mdbname.toStdString());
    return datos;
}

void LeerVias(const QString& sql, vb::Variant& resultado) {
    CrearDatosGeneral(RutaBDLec())->CargarVias(sql.toStdString(), resultado);
}

void LeerProvincias(const QString& sql, vb::Variant& resultado) {
    CrearDatosGeneral(RutaBDLec())->CargarProvincias(sql.toStdString(), resultado);
}

void LeerMunicipios(const QString& sql, vb::Variant& resultado) {
    CrearDatosGeneral(RutaBDLec())->CargarMunicipios(sql.toStdString(), resultado);
}

void LeerTiposImpositivos(const QString& sql, vb::Variant& resultado) {
    CrearDatosGeneral(RutaBDLec())->CargarTipos(sql.toStdString(), resultado);
}

// ---- Grids, combos and paths ----

int32_t BuscarFilaGrid(int32_t filas, const std::function<QString(int32_t)>& celda, int32_t codigo) {
    // A code of 0 selects the first data row at once.
    if (codigo == 0) return 1;
    for (int32_t fila = 1; fila < filas; ++fila) {
        // Val reads the leading number of the cell, so "12 Bilbao" matches 12.
        if (vb::Val(celda(fila).toStdString()) == codigo) return fila;
    }
    return 1;
}

int32_t IndiceComboPorInicio(const QStringList& elementos, const QString& texto) {
    // A text too short to hold a code part has no body to look for.
    constexpr int kCodigo = 5;
    // For "Cuota 0001" the body is "CUOTA", which "Cuota fija 0001" (body "CUOTA FIJA") begins
    // with; a text of exactly five characters has an empty body and matches the first item of five
    // or more.
    if (texto.size() < kCodigo) return -1;
    const QString cuerpo = texto.left(texto.size() - kCodigo).toUpper();
    for (int32_t i = 0; i < elementos.size(); ++i) {
        const QString& e = elementos[i];
        if (e.size() < kCodigo) continue;
        // Taken literally: a description may hold "?", "#", "*" or "[".
        if (e.left(e.size() - kCodigo).toUpper().startsWith(cuerpo)) return i;
    }
    return -1;
}

int32_t IndiceComboIgual(const QStringList& elementos, const QString& texto) {
    if (texto.isEmpty()) return -1;
    const QString buscado = texto.toUpper();
    for (int32_t i = 0; i < elementos.size(); ++i) {
        // Only the text is upper-cased: an item holding lower case never matches.
        if (elementos[i] == buscado) return i;
    }
    return -1;
}

QString ObtenerRuta(const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    // Only "/" splits: "/a/b.txt" gives "/a/" here and "b.txt" below, while a path with
    // backslashes alone has no folder.
    return barra < 0 ? QString() : ruta.left(barra + 1);
}

QString ObtenerNombreFichero(const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? ruta : ruta.mid(barra + 1);
}
