#pragma once
#include <cstdint>

// Positions of the records that cross between the program and the data server. Records are
// vb::Variant arrays from 0; a result set is indexed (column, row) unless its namespace says
// otherwise. Each namespace names the positions of one layout and its last position (Ultimo).
namespace SvrQuelva {

// ---------------------------------------------------------------------------------------------
// General data (cDatosGeneral)

// DameFechaMinimaMaxima: one dimension, the date limits yyyymmdd.
namespace vBufferFechaMinimaMaxima {
inline constexpr int32_t FECMIN = 0;
inline constexpr int32_t FECMAX = 1;
inline constexpr int32_t Ultimo = 1;
}  // namespace vBufferFechaMinimaMaxima

// CargarVias, CargarProvincias, CargarMunicipios: (column, row). CODIGO is the key of a pick-list
// item ("c" and the number for provinces and municipalities), NOMBRE its text.
namespace vBufferVias {
inline constexpr int32_t CODIGO = 0;
inline constexpr int32_t NOMBRE = 1;
inline constexpr int32_t Ultimo = 1;
}  // namespace vBufferVias
namespace vBufferProvincias = vBufferVias;
namespace vBufferMunicipios = vBufferVias;

// ---------------------------------------------------------------------------------------------
// Declarations (cDeclaSvr)

// One 60A, 60S or 60T declaration: the common part, then the 60X part.
namespace vBufferDeclaracion60X {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t REFERENCIA = 1;
inline constexpr int32_t CSPR = 2;
inline constexpr int32_t MODELO = 3;
inline constexpr int32_t DNISP = 4;
inline constexpr int32_t NOMBRESP = 5;
inline constexpr int32_t FECHADT = 6;
inline constexpr int32_t TOTAL = 7;
inline constexpr int32_t MONEDA = 8;
inline constexpr int32_t CODCON = 9;
inline constexpr int32_t TIPODOC = 10;
inline constexpr int32_t NOTFED = 11;
inline constexpr int32_t NUMPRO = 12;
inline constexpr int32_t IDENTIFICACION = 13;  // two lines of 50 characters
inline constexpr int32_t CODPROV = 14;
inline constexpr int32_t CODMUN = 15;
inline constexpr int32_t REFCAT1 = 16;
inline constexpr int32_t RECIBI1 = 17;
inline constexpr int32_t REFCAT2 = 18;
inline constexpr int32_t RECIBI2 = 19;
inline constexpr int32_t REFCAT3 = 20;
inline constexpr int32_t RECIBI3 = 21;
inline constexpr int32_t VALORD = 22;
inline constexpr int32_t EXENTO = 23;
inline constexpr int32_t NOSUJETO = 24;
inline constexpr int32_t BENEFICIO = 25;
inline constexpr int32_t BASEI = 26;
inline constexpr int32_t PORRED = 27;
inline constexpr int32_t IMPRED = 28;
inline constexpr int32_t BASEL = 29;
inline constexpr int32_t TIPOIMP = 30;
inline constexpr int32_t CUOTA = 31;
inline constexpr int32_t PORBON = 32;
inline constexpr int32_t IMPBON = 33;
inline constexpr int32_t Ultimo = 33;
}  // namespace vBufferDeclaracion60X

// One 620 declaration: the common part (as in vBufferDeclaracion60X), then the vehicle part.
namespace vBufferDeclaracion620 {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t REFERENCIA = 1;
inline constexpr int32_t CSPR = 2;
inline constexpr int32_t MODELO = 3;
inline constexpr int32_t DNISP = 4;
inline constexpr int32_t NOMBRESP = 5;
inline constexpr int32_t FECHADT = 6;  // transfer date
inline constexpr int32_t TOTAL = 7;
inline constexpr int32_t MONEDA = 8;
inline constexpr int32_t MARCA = 9;
inline constexpr int32_t POTENCIA = 10;
inline constexpr int32_t GASOLINA = 11;
inline constexpr int32_t DIESEL = 12;
inline constexpr int32_t CILINDRADA = 13;
inline constexpr int32_t NBASTIDOR = 14;
inline constexpr int32_t NMATRICULA = 15;
inline constexpr int32_t FECHAM = 16;
inline constexpr int32_t ANOS = 17;
inline constexpr int32_t PRECIOCV = 18;
inline constexpr int32_t EXENTO = 19;
inline constexpr int32_t BASEI = 20;
inline constexpr int32_t TIPOIMP = 21;
inline constexpr int32_t Ultimo = 21;
}  // namespace vBufferDeclaracion620

// The values the rules of a 60A, 60S or 60T declaration need. T_CAT, T_VAL and T_PRO are the
// flags of the chosen tax concept.
namespace vBufferValidacion60X {
inline constexpr int32_t CODCON = 0;
inline constexpr int32_t NOTFED = 1;
inline constexpr int32_t NUMPRO = 2;
inline constexpr int32_t IDENTIFICACION = 3;
inline constexpr int32_t CODPROV = 4;
inline constexpr int32_t CODMUN = 5;
inline constexpr int32_t REFCAT1 = 6;
inline constexpr int32_t REFCAT2 = 7;
inline constexpr int32_t REFCAT3 = 8;
inline constexpr int32_t RECIBI1 = 9;
inline constexpr int32_t RECIBI2 = 10;
inline constexpr int32_t RECIBI3 = 11;
inline constexpr int32_t BENEFICIO = 12;
inline constexpr int32_t EXENTO = 13;
inline constexpr int32_t IMPRED = 14;
inline constexpr int32_t IMPBON = 15;
inline constexpr int32_t T_CAT = 16;
inline constexpr int32_t TIPODOC = 17;
inline constexpr int32_t VALORD = 18;
inline constexpr int32_t T_VAL = 19;
inline constexpr int32_t BASEI = 20;
inline constexpr int32_t NOSUJETO = 21;
inline constexpr int32_t T_PRO = 22;
inline constexpr int32_t Ultimo = 22;
}  // namespace vBufferValidacion60X

// The values the rules of a 620 declaration need.
namespace vBufferValidacion620 {
inline constexpr int32_t MARCA = 0;
inline constexpr int32_t POTENCIA = 1;
inline constexpr int32_t CILINDRADA = 2;
inline constexpr int32_t NBASTIDOR = 3;
inline constexpr int32_t NMATRICULA = 4;
inline constexpr int32_t FECHAM = 5;  // date of first registration
inline constexpr int32_t FECHAT = 6;  // transfer date
inline constexpr int32_t ANOS = 7;
inline constexpr int32_t PRECIOCV = 8;
inline constexpr int32_t EXENTO = 9;
inline constexpr int32_t BASEI = 10;
inline constexpr int32_t Ultimo = 10;
}  // namespace vBufferValidacion620

// Search criteria of the three declaration lists; an entry left at its start value (0 or "")
// adds no condition.
namespace arrayValoresDeclaracion {
inline constexpr int32_t CSDE = 0;      // lowest key
inline constexpr int32_t MODELO = 1;    // prefix
inline constexpr int32_t FECHADT = 2;   // earliest accrual date yyyymmdd
inline constexpr int32_t REFERENCIA = 3;
inline constexpr int32_t NOMBRESP = 4;
inline constexpr int32_t DNISP = 5;
inline constexpr int32_t MONEDA = 6;
inline constexpr int32_t Ultimo = 6;
}  // namespace arrayValoresDeclaracion

// Order codes of the declaration lists (iorder); TipoOrden is "ASC" or "DESC".
namespace OrdenDeclaraciones {
inline constexpr int16_t CSDE = 1;
inline constexpr int16_t MODELO = 2;
inline constexpr int16_t FECHADT = 3;
inline constexpr int16_t REFERENCIA = 4;
inline constexpr int16_t NOMBRESP = 5;
inline constexpr int16_t DNISP = 6;
inline constexpr int16_t MONEDA = 7;  // then the amount
}  // namespace OrdenDeclaraciones

// dameResultadoBusqueda, dameDeclaracionesPresentador: (column, row).
namespace vBufferListaDeclaraciones {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t MODELO = 1;
inline constexpr int32_t FECHADT = 2;
inline constexpr int32_t REFERENCIA = 3;
inline constexpr int32_t NOMBRESP = 4;
inline constexpr int32_t DNISP = 5;
inline constexpr int32_t MONEDA = 6;
inline constexpr int32_t TOTAL = 7;
inline constexpr int32_t Ultimo = 7;
}  // namespace vBufferListaDeclaraciones

// dameDeclaracionesContribuyente: (column, row), the declaration list and the taxpayer's role.
namespace vBufferDeclaracionesContribuyente {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t MODELO = 1;
inline constexpr int32_t FECHADT = 2;
inline constexpr int32_t REFERENCIA = 3;
inline constexpr int32_t NOMBRESP = 4;
inline constexpr int32_t DNISP = 5;
inline constexpr int32_t MONEDA = 6;
inline constexpr int32_t TOTAL = 7;
inline constexpr int32_t CLAVEST = 8;
inline constexpr int32_t Ultimo = 8;
}  // namespace vBufferDeclaracionesContribuyente

// ObtenerUltimasDeclaraciones: indexed (row, column), rows 0 to UltimaFila, highest key first.
namespace vBufferUltimasDeclaraciones {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t MODELO = 1;
inline constexpr int32_t NOMBRESP = 2;
inline constexpr int32_t Ultimo = 2;
inline constexpr int32_t UltimaFila = 3;
}  // namespace vBufferUltimasDeclaraciones

// ObtenerDatosConcepto: one tax concept. DESCRIPCION is the whole description in the language
// asked for; TIPOIMP is a number; the others are texts ("" for a column without a value).
namespace vBufferDatosConcepto {
inline constexpr int32_t DESCRIPCION = 0;
inline constexpr int32_t SUJETOP = 1;
inline constexpr int32_t TRANSMI = 2;
inline constexpr int32_t TIPODOC = 3;
inline constexpr int32_t PROVINCIA = 4;
inline constexpr int32_t REFCAT = 5;
inline constexpr int32_t VALORD = 6;
inline constexpr int32_t EXENTO = 7;
inline constexpr int32_t TIPOIMP = 8;
inline constexpr int32_t CODEXT = 9;
inline constexpr int32_t Ultimo = 9;
}  // namespace vBufferDatosConcepto

// ObtenerCatalogoConceptos: indexed (column, row), by version date, then in the pick list's
// order; no row when the model has no concept. LISTAC and LISTAE are the concept's display texts
// of the pick list, DESCC and DESCE its whole descriptions, in Spanish and Basque; the rules
// follow as vBufferDatosConcepto has them.
namespace vBufferCatalogoConceptos {
inline constexpr int32_t FECHA = 0;
inline constexpr int32_t CODIGO = 1;
inline constexpr int32_t LISTAC = 2;
inline constexpr int32_t LISTAE = 3;
inline constexpr int32_t DESCC = 4;
inline constexpr int32_t DESCE = 5;
inline constexpr int32_t SUJETOP = 6;
inline constexpr int32_t TRANSMI = 7;
inline constexpr int32_t TIPODOC = 8;
inline constexpr int32_t PROVINCIA = 9;
inline constexpr int32_t REFCAT = 10;
inline constexpr int32_t VALORD = 11;
inline constexpr int32_t EXENTO = 12;
inline constexpr int32_t TIPOIMP = 13;
inline constexpr int32_t CODEXT = 14;
inline constexpr int32_t Ultimo = 14;
}  // namespace vBufferCatalogoConceptos

// ObtenerCatalogoConceptos: the rates a rate list offers, indexed (column, row), each rate of a
// concept of any model once per version date, by date and rate, without the two markers and 0.
namespace vBufferTiposConceptos {
inline constexpr int32_t FECHA = 0;
inline constexpr int32_t TIPOIMP = 1;
inline constexpr int32_t Ultimo = 1;
}  // namespace vBufferTiposConceptos

// Language argument of the concept members: the program's string-table offset.
namespace Idioma {
inline constexpr int16_t Castellano = 0;
inline constexpr int16_t Euskera = 10000;
}  // namespace Idioma

// ---------------------------------------------------------------------------------------------
// Taxpayers (cContribSvr)

// One taxpayer, in the column order of T02_CONTRIBUYENTES.
namespace vBufferContribuyente {
inline constexpr int32_t CSCO = 0;
inline constexpr int32_t TIPODNI = 1;
inline constexpr int32_t DNIC = 2;
inline constexpr int32_t NOMBREC = 3;
inline constexpr int32_t VIAC = 4;
inline constexpr int32_t DOMICILIOC = 5;
inline constexpr int32_t NUMEROC = 6;
inline constexpr int32_t LETRAC = 7;
inline constexpr int32_t ESCALERAC = 8;
inline constexpr int32_t PISOC = 9;
inline constexpr int32_t MANOC = 10;
inline constexpr int32_t TIPODOMI = 11;
inline constexpr int32_t PAIS = 12;
inline constexpr int32_t CODPROVC = 13;
inline constexpr int32_t NOMPROVC = 14;
inline constexpr int32_t CODPOSC = 15;
inline constexpr int32_t CODMUNC = 16;
inline constexpr int32_t NOMMUNC = 17;
inline constexpr int32_t NUMSP = 18;
inline constexpr int32_t NUMTR = 19;
inline constexpr int32_t Ultimo = 19;
// The party service loads and changes only the entries up to NOMMUNC.
inline constexpr int32_t UltimoTercero = 17;
}  // namespace vBufferContribuyente

// The fields of the taxpayer check, all texts.
namespace vBufferValidacionContribuyente {
inline constexpr int32_t TIPODNI = 0;
inline constexpr int32_t DNIC = 1;
inline constexpr int32_t NOMBREC = 2;
inline constexpr int32_t DOMICILIOC = 3;
inline constexpr int32_t TIPODOMI = 4;
inline constexpr int32_t PAIS = 5;
inline constexpr int32_t CODPROVC = 6;
inline constexpr int32_t CODPOSC = 7;
inline constexpr int32_t NOMPROVC = 8;
inline constexpr int32_t NOMMUNC = 9;
inline constexpr int32_t CODMUNC = 10;
inline constexpr int32_t Ultimo = 10;
}  // namespace vBufferValidacionContribuyente

// ObtenerNumspNumtr: the two counters of a taxpayer.
namespace vNumspNumtr {
inline constexpr int32_t NUMSP = 0;
inline constexpr int32_t NUMTR = 1;
inline constexpr int32_t Ultimo = 1;
}  // namespace vNumspNumtr

// Filter of the taxpayer and presenter lists; "" adds no condition. Entry 0 is not read.
namespace arrayValoresNombreDni {
inline constexpr int32_t NoLeido = 0;
inline constexpr int32_t NOMBRE = 1;  // name prefix
inline constexpr int32_t DNI = 2;     // identity-number prefix
inline constexpr int32_t Ultimo = 2;
}  // namespace arrayValoresNombreDni

// Order codes of the taxpayer and presenter lists.
namespace OrdenNombreDni {
inline constexpr int16_t NOMBRE = 1;
inline constexpr int16_t DNI = 2;
}  // namespace OrdenNombreDni

// cContribSvr.dameResultadoBusqueda: (column, row).
namespace vBufferListaContribuyentes {
inline constexpr int32_t CSCO = 0;
inline constexpr int32_t NOMBREC = 1;
inline constexpr int32_t DNIC = 2;
inline constexpr int32_t DOMICILIOC = 3;
inline constexpr int32_t NOMMUN = 4;  // the reference name when the municipality has a code
inline constexpr int32_t NUMSP = 5;
inline constexpr int32_t NUMTR = 6;
inline constexpr int32_t Ultimo = 6;
}  // namespace vBufferListaContribuyentes

// cContribSvr.dameResultadoBusquedaTodo: (column, row); the postal code comes last.
namespace vBufferListaContribuyentesTodo {
inline constexpr int32_t CSCO = 0;
inline constexpr int32_t TIPODNI = 1;
inline constexpr int32_t DNIC = 2;
inline constexpr int32_t NOMBREC = 3;
inline constexpr int32_t VIAC = 4;
inline constexpr int32_t DOMICILIOC = 5;
inline constexpr int32_t NUMEROC = 6;
inline constexpr int32_t LETRAC = 7;
inline constexpr int32_t ESCALERAC = 8;
inline constexpr int32_t PISOC = 9;
inline constexpr int32_t MANOC = 10;
inline constexpr int32_t TIPODOMI = 11;
inline constexpr int32_t PAIS = 12;
inline constexpr int32_t CODPROVC = 13;
inline constexpr int32_t NOMPROVC = 14;
inline constexpr int32_t CODMUNC = 15;
inline constexpr int32_t NOMMUNC = 16;
inline constexpr int32_t NUMSP = 17;
inline constexpr int32_t NUMTR = 18;
inline constexpr int32_t CODPOSC = 19;
inline constexpr int32_t Ultimo = 19;
}  // namespace vBufferListaContribuyentesTodo

// One line of the taxpayer interchange file, each field as cut from the line.
namespace vBufferDatosImportar {
inline constexpr int32_t TIPODNI = 0;
inline constexpr int32_t DNI = 1;
inline constexpr int32_t NOMBRE = 2;
inline constexpr int32_t DOMICILIO = 3;
inline constexpr int32_t TIPODOMICILIO = 4;
inline constexpr int32_t PAIS = 5;
inline constexpr int32_t CODPROVINCIA = 6;
inline constexpr int32_t CODPOSTAL = 7;
inline constexpr int32_t NOMPROVINCIA = 8;
inline constexpr int32_t NOMMUNICIPIO = 9;
inline constexpr int32_t CODMUNICIPIO = 10;
inline constexpr int32_t NUMERO = 11;
inline constexpr int32_t NUMSP = 12;
inline constexpr int32_t NUMTR = 13;
inline constexpr int32_t SIGLAS = 14;
inline constexpr int32_t Ultimo = 14;
}  // namespace vBufferDatosImportar

// ValidarDatosImportar answers e(0 To 0, 0 To n): e(CODIGO, k) is the k-th failed code, n the
// number of codes (the upper bound of the second dimension), e(CODIGO, n) Empty.
namespace vErroresImportar {
inline constexpr int32_t CODIGO = 0;
}  // namespace vErroresImportar

// ---------------------------------------------------------------------------------------------
// Presenters (cPresenSvr)

// One presenter, in the column order of T01_PRESENTADORES.
namespace vBufferPresentador {
inline constexpr int32_t CSPR = 0;
inline constexpr int32_t DNIP = 1;
inline constexpr int32_t NOMBREP = 2;
inline constexpr int32_t VIAP = 3;
inline constexpr int32_t DOMICILIOP = 4;
inline constexpr int32_t NUMEROP = 5;
inline constexpr int32_t LETRAP = 6;
inline constexpr int32_t ESCALERAP = 7;
inline constexpr int32_t PISOP = 8;
inline constexpr int32_t MANOP = 9;
inline constexpr int32_t CODPROVP = 10;
inline constexpr int32_t CODPOSP = 11;
inline constexpr int32_t CODMUNP = 12;
inline constexpr int32_t NOMMUNP = 13;
inline constexpr int32_t TELEFONOP = 14;
inline constexpr int32_t Ultimo = 14;
}  // namespace vBufferPresentador

// The fields of the presenter check, all texts (the postal code after the municipality).
namespace vBufferValidacionPresentador {
inline constexpr int32_t DNIP = 0;
inline constexpr int32_t NOMBREP = 1;
inline constexpr int32_t DOMICILIOP = 2;
inline constexpr int32_t CODPROVP = 3;
inline constexpr int32_t CODMUNP = 4;
inline constexpr int32_t NOMMUNP = 5;
inline constexpr int32_t CODPOSP = 6;
inline constexpr int32_t TELEFONOP = 7;
inline constexpr int32_t Ultimo = 7;
}  // namespace vBufferValidacionPresentador

// cPresenSvr.dameResultadoBusqueda: (column, row).
namespace vBufferListaPresentadores {
inline constexpr int32_t CSPR = 0;
inline constexpr int32_t NOMBREP = 1;
inline constexpr int32_t DNIP = 2;
inline constexpr int32_t DOMICILIOP = 3;
inline constexpr int32_t NOMMUN = 4;  // the reference name when the municipality has a code
inline constexpr int32_t NUMDECLA = 5;  // declarations that name the presenter
inline constexpr int32_t Ultimo = 5;
}  // namespace vBufferListaPresentadores

// ---------------------------------------------------------------------------------------------
// Parties (cTerceroSvr)

// One party to store, in the column order of T06_TERCEROS.
namespace vBufferTercero {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t CLAVEST = 1;
inline constexpr int32_t CST = 2;
inline constexpr int32_t CSCO = 3;
inline constexpr int32_t TIPODNI = 4;
inline constexpr int32_t DNIT = 5;
inline constexpr int32_t NOMBRET = 6;
inline constexpr int32_t VIAT = 7;
inline constexpr int32_t DOMICILIOT = 8;
inline constexpr int32_t NUMEROT = 9;
inline constexpr int32_t LETRAT = 10;
inline constexpr int32_t ESCALERAT = 11;
inline constexpr int32_t PISOT = 12;
inline constexpr int32_t MANOT = 13;
inline constexpr int32_t TIPODOMI = 14;
inline constexpr int32_t PAIS = 15;
inline constexpr int32_t CODPROVT = 16;
inline constexpr int32_t NOMPROVT = 17;
inline constexpr int32_t CODPOST = 18;
inline constexpr int32_t CODMUN = 19;
inline constexpr int32_t NOMMUN = 20;
inline constexpr int32_t PPARTI = 21;
inline constexpr int32_t Ultimo = 21;
}  // namespace vBufferTercero

// The party's entries from CSCO on, named in the layouts below that hold them shifted down by
// their Primera.
#define QUELVA_TERCERO_DESDE_CSCO(X)                                                                      \
    X(CSCO) X(TIPODNI) X(DNIT) X(NOMBRET) X(VIAT) X(DOMICILIOT) X(NUMEROT) X(LETRAT) X(ESCALERAT) X(PISOT) \
    X(MANOT) X(TIPODOMI) X(PAIS) X(CODPROVT) X(NOMPROVT) X(CODPOST) X(CODMUN) X(NOMMUN) X(PPARTI)
#define QUELVA_DESPLAZADA(n) inline constexpr int32_t n = vBufferTercero::n - Primera;

// CargarTablasMemoria: (column, row), the subjects liable or the transferors of a declaration
// in ascending CST; the entries of vBufferTercero from CST on, each shifted by Primera, then the
// identity number and name that the party's taxpayer key names in the register as the party is
// loaded ("" when none).
namespace vBufferResultadoSP {
inline constexpr int32_t Primera = vBufferTercero::CST;  // the first entry of vBufferTercero held
inline constexpr int32_t CST = vBufferTercero::CST - Primera;
QUELVA_TERCERO_DESDE_CSCO(QUELVA_DESPLAZADA)
inline constexpr int32_t DNIC = vBufferTercero::Ultimo - Primera + 1;
inline constexpr int32_t NOMBREC = DNIC + 1;
inline constexpr int32_t Ultimo = NOMBREC;
}  // namespace vBufferResultadoSP
namespace vBufferResultadoTR = vBufferResultadoSP;

// The fields of the party check (province, postal code and municipality in an order of their own).
namespace vBufferValidacionTercero {
inline constexpr int32_t CLAVEST = 0;
inline constexpr int32_t TIPODNI = 1;
inline constexpr int32_t DNIT = 2;
inline constexpr int32_t NOMBRET = 3;
inline constexpr int32_t DOMICILIOT = 4;
inline constexpr int32_t TIPODOMI = 5;
inline constexpr int32_t PAIS = 6;
inline constexpr int32_t CODPROVT = 7;
inline constexpr int32_t CODPOST = 8;
inline constexpr int32_t NOMPROVT = 9;
inline constexpr int32_t NOMMUN = 10;
inline constexpr int32_t CODMUN = 11;
inline constexpr int32_t PPARTI = 12;
inline constexpr int32_t Ultimo = 12;
}  // namespace vBufferValidacionTercero

// ExisteTercero: a declaration key and an identity number.
namespace vBufferExisteTercero {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t DNIT = 1;
inline constexpr int32_t Ultimo = 1;
}  // namespace vBufferExisteTercero

// EnlacesVigentes: the parties of a declaration being saved, (column, row).
namespace vBufferEnlacesTerceros {
inline constexpr int32_t CSCO = 0;     // the taxpayer key the party holds
inline constexpr int32_t DNIC = 1;     // the identity number the key named when the party was linked
inline constexpr int32_t NOMBREC = 2;  // the name the key named then
inline constexpr int32_t VIGENTE = 3;  // answered: the key still names that person
inline constexpr int32_t Ultimo = 3;
}  // namespace vBufferEnlacesTerceros

// CargarTerceroDec: one stored party, the entries of vBufferTercero from CSCO on, each shifted by
// Primera; entries 0 to 17 stand where vBufferContribuyente has them.
namespace vBufferTerceroDec {
inline constexpr int32_t Primera = vBufferTercero::CSCO;  // the first entry of vBufferTercero held
QUELVA_TERCERO_DESDE_CSCO(QUELVA_DESPLAZADA)
inline constexpr int32_t Ultimo = vBufferTercero::Ultimo - Primera;
}  // namespace vBufferTerceroDec
#undef QUELVA_DESPLAZADA
#undef QUELVA_TERCERO_DESDE_CSCO

// Filter of the party list of a declaration.
namespace arrayValoresTerceros {
inline constexpr int32_t CLAVEST = 0;  // role prefix
inline constexpr int32_t DNIT = 1;     // identity-number prefix
inline constexpr int32_t NOMBRET = 2;  // name prefix
inline constexpr int32_t PPARTI = 3;   // share
inline constexpr int32_t Ultimo = 3;
}  // namespace arrayValoresTerceros

// cTerceroSvr.dameResultadoBusqueda: (column, row).
namespace vBufferListaTerceros {
inline constexpr int32_t CLAVEST = 0;
inline constexpr int32_t DNIT = 1;
inline constexpr int32_t NOMBRET = 2;
inline constexpr int32_t PPARTI = 3;
inline constexpr int32_t Ultimo = 3;
}  // namespace vBufferListaTerceros

// ---------------------------------------------------------------------------------------------
// Data copy from an earlier installation: (column, row), the columns of each table in the order of
// its column table in the data server (a test holds them so).

namespace vBufferComunDeclaTraspaso {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t REFERENCIA = 1;
inline constexpr int32_t CSPR = 2;
inline constexpr int32_t MODELO = 3;
inline constexpr int32_t DNISP = 4;
inline constexpr int32_t NOMBRESP = 5;
inline constexpr int32_t FECHADT = 6;
inline constexpr int32_t TOTAL = 7;
inline constexpr int32_t MONEDA = 8;
inline constexpr int32_t Ultimo = 8;
}  // namespace vBufferComunDeclaTraspaso

namespace vBuffer60xDeclaTraspaso {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t CODCON = 1;
inline constexpr int32_t TIPODOC = 2;
inline constexpr int32_t NOTFED = 3;
inline constexpr int32_t NUMPRO = 4;
inline constexpr int32_t IDENTIFICACION = 5;
inline constexpr int32_t CODPROV = 6;
inline constexpr int32_t CODMUN = 7;
inline constexpr int32_t REFCAT1 = 8;
inline constexpr int32_t RECIBI1 = 9;
inline constexpr int32_t REFCAT2 = 10;
inline constexpr int32_t RECIBI2 = 11;
inline constexpr int32_t REFCAT3 = 12;
inline constexpr int32_t RECIBI3 = 13;
inline constexpr int32_t VALORD = 14;
inline constexpr int32_t EXENTO = 15;
inline constexpr int32_t NOSUJETO = 16;
inline constexpr int32_t BENEFICIO = 17;
inline constexpr int32_t BASEI = 18;
inline constexpr int32_t PORRED = 19;
inline constexpr int32_t IMPRED = 20;
inline constexpr int32_t BASEL = 21;
inline constexpr int32_t TIPOIMP = 22;
inline constexpr int32_t CUOTA = 23;
inline constexpr int32_t PORBON = 24;
inline constexpr int32_t IMPBON = 25;
inline constexpr int32_t Ultimo = 25;
}  // namespace vBuffer60xDeclaTraspaso

namespace vBuffer620DeclaTraspaso {
inline constexpr int32_t CSDE = 0;
inline constexpr int32_t MARCA = 1;
inline constexpr int32_t POTENCIA = 2;
inline constexpr int32_t GASOLINA = 3;
inline constexpr int32_t DIESEL = 4;
inline constexpr int32_t CILINDRADA = 5;
inline constexpr int32_t NBASTIDOR = 6;
inline constexpr int32_t NMATRICULA = 7;
inline constexpr int32_t FECHAM = 8;
inline constexpr int32_t ANOS = 9;
inline constexpr int32_t PRECIOCV = 10;
inline constexpr int32_t EXENTO = 11;
inline constexpr int32_t BASEI = 12;
inline constexpr int32_t TIPOIMP = 13;
inline constexpr int32_t Ultimo = 13;
}  // namespace vBuffer620DeclaTraspaso

// The other three copy buffers have the columns of the one-record layouts.
namespace vBufferTercerosTraspaso = vBufferTercero;
namespace vBufferPresentadoresTraspaso = vBufferPresentador;
namespace vBufferContribuyentesTraspaso = vBufferContribuyente;

// Why a row of the data copy was not stored as it came, or why the copy of a table stopped (MOTIVO
// of vRechazoTraspaso).
namespace MotivoTraspaso {
// A row that breaks a rule the program's own saves keep: it is stored in the nearest sound form or
// left out, and the copy goes on. VALOR is the value that breaks the rule.
inline constexpr int16_t TextoLargo = 1;        // left out, with everything of its declaration: COLUMNA, CASILLA, VALOR its length, LIMITE the width
inline constexpr int16_t SinDeclaracion = 2;    // left out: its declaration VALOR does not exist
inline constexpr int16_t SinContribuyente = 3;  // a party stored with no taxpayer: its taxpayer VALOR does not exist
inline constexpr int16_t SinPresentador = 4;    // a declaration stored with no presenter: its presenter VALOR does not exist
inline constexpr int16_t DniRepetido = 5;       // a taxpayer stored as he came, told: his identity number VALOR is also that of taxpayer LIMITE
inline constexpr int16_t ConSuDeclaracion = 7;  // left out: its declaration VALOR was left out
inline constexpr int16_t ContribuyenteNoTraspasado = 8;  // a party stored with no taxpayer: its taxpayer VALOR was left out
inline constexpr int16_t PresentadorNoTraspasado = 9;    // a declaration stored with no presenter: its presenter VALOR was left out
// A row the user database refused: its key is stored already. The copy stops.
inline constexpr int16_t ClaveOcupada = 6;
// The earlier database could not be read: NUMERO and DESCRIPCION are the engine's error. The copy stops.
inline constexpr int16_t NoEsBase = 11;  // the file is no database
inline constexpr int16_t Danada = 12;    // the database is damaged
inline constexpr int16_t EnUso = 13;     // another program holds it locked
inline constexpr int16_t Ilegible = 14;  // any other failure
// The earlier database cannot be copied; nothing is read. The copy stops.
inline constexpr int16_t VersionPosterior = 15;  // its tables are of a later version: VALOR that version, LIMITE this program's
inline constexpr int16_t SinColumna = 16;        // it lacks a column every version of the tables has: TABLA, COLUMNA (none: the whole table)
}  // namespace MotivoTraspaso

// The answer of the streamed copy of a table (TraspasarContribuyentes and the like): Empty when
// every row was stored as it came; one dimension when the copy of the table stopped (nothing of it
// is to be kept), why and at which row; two, (field, row), listing every row stored in another form
// or left out. A row is told by its key (CLAVE: CSCO, CSPR or CSDE) and, for a party, its role and
// number.
namespace vRechazoTraspaso {
inline constexpr int32_t MOTIVO = 0;
inline constexpr int32_t TABLA = 1;
inline constexpr int32_t CLAVE = 2;
inline constexpr int32_t CLAVEST = 3;
inline constexpr int32_t CST = 4;
inline constexpr int32_t COLUMNA = 5;
inline constexpr int32_t VALOR = 6;
inline constexpr int32_t LIMITE = 7;
inline constexpr int32_t NUMERO = 8;
inline constexpr int32_t DESCRIPCION = 9;
inline constexpr int32_t CASILLA = 10;  // the caption of the box of COLUMNA (vCasilla); Empty when no box shows it
inline constexpr int32_t Ultimo = 10;
}  // namespace vRechazoTraspaso

// The caption of a box, as the ids of the program's Spanish texts, 0 for none: its line, the
// second line of a caption of two (read as one), and the number of a box repeated under one caption.
namespace vCasilla {
inline constexpr int32_t TEXTO = 0;
inline constexpr int32_t SEGUNDA = 1;
inline constexpr int32_t NUMERO = 2;
inline constexpr int32_t Ultimo = 2;
}  // namespace vCasilla

}  // namespace SvrQuelva
