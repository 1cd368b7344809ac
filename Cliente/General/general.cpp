#include "general.h"

#include <cmath>
#include <cstdio>
#include <string>

#include <QLocale>

#include "Clases.h"
#include "Compartido.h"
#include "com/Objeto.h"
#include "vb/Conversion.h"

double Redondear(double valor, int16_t decimales) {
    if (decimales >= 7) return valor;
    const double p = std::pow(10.0, decimales);
    const double s = valor < 0 ? -1.0 : 1.0;
    const double e = std::floor(std::fabs(valor)) * s;
    const double f = std::fabs(valor - e) * p;
    const double r = RedondearUnidad(f) * s;
    return r / p + e;
}

double RedondearUnidad(double valor) {
    const double i = std::floor(valor);
    return valor - i >= 0.5 ? i + 1 : i;
}

QString ComaAPunto(const QString& valor) {
    const qsizetype coma = valor.indexOf(QLatin1Char(','));
    if (coma < 0) return valor;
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
        return valor;
    }
    if (!texto.contains(QLatin1Char(','))) return valor;
    return vb::Variant(ComaAPunto(texto).toStdString());
}

namespace {
bool EsTextoVacio(const vb::Variant& valor) {
    return valor.isEmpty() || (valor.isString() && valor.str().empty());
}
}  // namespace

vb::Variant CeroSiVacio(const vb::Variant& valor) {
    return EsTextoVacio(valor) ? vb::Variant(int16_t{0}) : valor;
}

double ValorNumerico(const vb::Variant& valor) { return EsTextoVacio(valor) ? 0.0 : vb::CDbl(valor); }

double ValorMaximoSiCero(int16_t enteros, int16_t decimales, double valor) {
    if (valor != 0) return valor;
    QString texto(std::max<int16_t>(enteros, 0), QLatin1Char('9'));
    if (decimales > 0) texto += QLatin1Char('.') + QString(decimales, QLatin1Char('9'));
    return QLocale::c().toDouble(texto);
}

double Maximo(double a, double b) { return a > b ? a : b; }

QString SegunIdioma(const QString& castellano, const QString& euskera) {
    return Idioma() == 0 ? castellano : euskera;
}

void SoloDigitos(int16_t& codigo) {
    if (codigo != 8 && (codigo < '0' || codigo > '9')) codigo = 0;
}

void SoloDigitosYBarra(int16_t& codigo) {
    if (codigo != 8 && codigo != '/' && (codigo < '0' || codigo > '9')) codigo = 0;
}

// ---- Numbers with Spanish separators ----

namespace {

struct Patron {
    int decimales = 0;         // digit places after the point
    int decimalesFijos = 0;    // of them "0" places, always written
    int enterosFijos = 0;      // "0" places before the point
    bool miles = false;        // a "," among the whole places
};

Patron LeerPatron(const QString& formato) {
    Patron p;
    const qsizetype punto = formato.indexOf(QLatin1Char('.'));
    const QString enteros = punto < 0 ? formato : formato.left(punto);
    const QString decimales = punto < 0 ? QString() : formato.mid(punto + 1);
    p.enterosFijos = int(enteros.count(QLatin1Char('0')));
    p.miles = enteros.contains(QLatin1Char(','));
    p.decimales = int(decimales.count(QLatin1Char('0')) + decimales.count(QLatin1Char('#')));
    p.decimalesFijos = int(decimales.count(QLatin1Char('0')));
    return p;
}

// |valor| × 10^decimales rounded half up, as decimal digits, taken from the value's 15
// significant digits so that a value such as 2.345 is written as it reads.
std::string DigitosRedondeados(double valor, int decimales) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(valor));
    std::string mantisa;
    const char* c = buf;
    for (; *c && *c != 'e'; ++c) {
        if (*c >= '0' && *c <= '9') mantisa += *c;
    }
    const int exponente = std::atoi(c + 1);
    const int desplazamiento = exponente - 14 + decimales;  // result = mantisa × 10^desplazamiento
    if (desplazamiento >= 0) return mantisa + std::string(desplazamiento, '0');
    const int cortar = -desplazamiento;
    if (cortar > int(mantisa.size())) return "0";
    std::string entero = mantisa.substr(0, mantisa.size() - cortar);
    if (mantisa[mantisa.size() - cortar] >= '5') {
        int i = int(entero.size()) - 1;
        for (; i >= 0 && entero[i] == '9'; --i) entero[i] = '0';
        if (i < 0) entero.insert(entero.begin(), '1');
        else ++entero[i];
    }
    return entero.empty() ? "0" : entero;
}

QString AgruparMiles(const QString& digitos) {
    QString r;
    const qsizetype n = digitos.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += QLatin1Char('.');
        r += digitos[i];
    }
    return r;
}

}  // namespace

QString Formatear(double valor, const QString& formato) {
    const Patron p = LeerPatron(formato);
    std::string d = DigitosRedondeados(valor, p.decimales);
    if (int(d.size()) < p.decimales) d.insert(0, p.decimales - d.size(), '0');
    QString enteros = QString::fromStdString(d.substr(0, d.size() - p.decimales));
    QString decimales = QString::fromStdString(d.substr(d.size() - p.decimales));
    const bool cero = d.find_first_not_of('0') == std::string::npos;

    while (enteros.startsWith(QLatin1Char('0'))) enteros.remove(0, 1);
    if (enteros.size() < p.enterosFijos) enteros.prepend(QString(p.enterosFijos - enteros.size(), QLatin1Char('0')));
    while (decimales.size() > p.decimalesFijos && decimales.endsWith(QLatin1Char('0'))) decimales.chop(1);

    QString texto = p.miles ? AgruparMiles(enteros) : enteros;
    if (!decimales.isEmpty()) texto += QLatin1Char(',') + decimales;
    if (valor < 0 && !cero) texto.prepend(QLatin1Char('-'));
    return texto;
}

QString TextoImporte(double importe, const QString& moneda) {
    if (importe == 0) return QString();
    if (moneda == QLatin1String("P")) return Formatear(importe, QStringLiteral("###,###,###,##0"));
    return Formatear(importe / 100, QStringLiteral("###,###,###,##0.00"));
}

double LeerNumero(const QString& texto) {
    QString t = texto.trimmed();
    if (t.isEmpty()) return 0;
    t.remove(QLatin1Char('.'));
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = QLocale::c().toDouble(t, &ok);
    if (!ok) vb::Raise(vb::err::TypeMismatch);
    return valor;
}

double LeerImporte(const QString& texto, int decimales) {
    return std::round(LeerNumero(texto) * std::pow(10.0, decimales));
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
    if (codigoConcepto == QLatin1String("TP0")) sql += QStringLiteral(" AND T11_TIPOIMP<>0.5");
    return sql + QStringLiteral(" ORDER BY T11_TIPOIMP");
}

std::shared_ptr<SvrQuelva::_cDatosGeneral> CrearDatosGeneral(const QString& mdbname) {
    auto datos = com::CreateObject<SvrQuelva::_cDatosGeneral>(SvrQuelva::clsid::cDatosGeneral);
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
    if (codigo == 0) return 1;
    for (int32_t fila = 1; fila < filas; ++fila) {
        if (vb::Val(celda(fila).toStdString()) == codigo) return fila;
    }
    return 1;
}

int32_t IndiceComboPorInicio(const QStringList& elementos, const QString& texto) {
    // A text too short to hold a code part has no body to look for.
    constexpr int kCodigo = 5;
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
        if (elementos[i] == buscado) return i;
    }
    return -1;
}

QString ObtenerRuta(const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? QString() : ruta.left(barra + 1);
}

QString ObtenerNombreFichero(const QString& ruta) {
    const qsizetype barra = ruta.lastIndexOf(QLatin1Char('/'));
    return barra < 0 ? ruta : ruta.mid(barra + 1);
}
