#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

#include "_cDatosGeneral.h"
#include "dinero/Importe.h"
#include "vb/Variant.h"

// Shared procedures of the program that hold no state of their own. Those that act on
// controls are in generalControles.h; the start-up is in generalInicio.h.

// Rounding halves away from zero (Redondear, RedondearUnidad) is the money type's.
using dinero::Redondear;
using dinero::RedondearUnidad;

// The text of the value with its first comma turned into a point; a value without a comma
// comes back unchanged (a number keeps its type). Numbers are written with a decimal comma.
vb::Variant ComaAPunto(const vb::Variant& valor);
QString ComaAPunto(const QString& valor);
// 0 for an empty text, otherwise the value as a double.
double ValorNumerico(const vb::Variant& valor);
// A value as the lists and combos show it: its text, numbers with a decimal comma.
QString TextoLista(const vb::Variant& valor);
// The first text in Spanish, the second in Basque.
QString SegunIdioma(const QString& castellano, const QString& euskera);
// A value as a cell or a box shows it: text as it is, numbers with a decimal comma, and nothing for
// a value that is Empty or Null.
QString TextoCampo(const vb::Variant& valor);
// Field `campo` of row `fila` of a (field, row) list the data server answered, read where it lies:
// a list of packed rows is not unpacked for it.
vb::Variant ValorCampo(const vb::Variant& lista, int32_t campo, int32_t fila);
QString TextoCampo(const vb::Variant& lista, int32_t campo, int32_t fila);
// A text as the data server takes it in the vectors of a record.
vb::Variant Variante(const QString& texto);
// A province or postal code of a stored record as the forms show and check it, in the pattern
// `formato` ("00" gives "01" for "1"): the server keeps the codes as numbers, without their leading
// zeros. An empty value stays empty.
QString CodigoConCeros(const vb::Variant& valor, const QString& formato);
// The postal code of a stored address as the forms show and print it: a Spanish one (`tipodomi`
// other than "E") in five digits with the zeros of its province ("1001" gives "01001"); a foreign
// one as it was typed ("1900" stays "1900"), for other countries' codes have no such zeros.
QString CodigoPostal(const vb::Variant& valor, const QString& tipodomi);

// Key filters of the numeric boxes (the code is set to 0 when the key is refused).
void SoloDigitos(int16_t& codigo);
void SoloDigitosYBarra(int16_t& codigo);

// SELECT texts of the reference lists, in the current language.
QString SqlVias();
QString SqlProvincias();
QString SqlMunicipios();
QString SqlTiposImpositivos(int32_t fechaConceptos, const QString& codigoConcepto);

// A fresh general-data object of the server, set to open the database `mdbname`.
std::shared_ptr<SvrQuelva::_cDatosGeneral> CrearDatosGeneral(const QString& mdbname);

// Reference lists from the reference database, each through its own server call.
void LeerVias(const QString& sql, vb::Variant& resultado);
void LeerProvincias(const QString& sql, vb::Variant& resultado);
void LeerMunicipios(const QString& sql, vb::Variant& resultado);
void LeerTiposImpositivos(const QString& sql, vb::Variant& resultado);

// The first data row (from 1; row 0 is the heading) whose cell starts with the number
// `codigo`; 1 when none does or the code is 0.
int32_t BuscarFilaGrid(int32_t filas, const std::function<QString(int32_t fila)>& celda, int32_t codigo);
template <class Grid>
int32_t BuscarFilaGrid(const Grid& grid, int16_t columna, int32_t codigo) {
    return BuscarFilaGrid(grid.Rows(), [&](int32_t fila) { return grid.TextMatrix(fila, columna); }, codigo);
}

// Items of a combo box searched as BuscarEnCombo and SeleccionarEnCombo search them: the
// index of the item to select, -1 for none.
// By the body of a concept: the item and the text each without their last five characters
// (the code part), compared in capitals, the item beginning with the text.
int32_t IndiceComboPorInicio(const QStringList& elementos, const QString& texto);
// The first item equal to the text in capitals.
int32_t IndiceComboIgual(const QStringList& elementos, const QString& texto);

// A path split at its last "/": the folder with its "/", or "" when there is none; and the
// name after it, or the whole text when there is none.
QString ObtenerRuta(const QString& ruta);
QString ObtenerNombreFichero(const QString& ruta);
