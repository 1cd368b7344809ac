#pragma once
#include <cstdint>

#include <QString>
#include <QStringList>

#include "vb/Variant.h"

// What the two declaration records share when they load a stored declaration.
namespace carga {

QString Texto(const vb::Variant& v);
// The entries of a one-dimensional list of the server, as texts.
QStringList Lista(const vb::Variant& lista);
QString SinBlancosFinales(const QString& texto);
// A number written with at least two digits ("05"); a text that is no number as it is.
QString DosCifras(const vb::Variant& v);
// A percentage or rate the database keeps in single precision, with its two decimals: 33.33 comes
// back as 33.3300018, which would change the amounts computed from it.
double DosDecimales(const vb::Variant& v);
// The identity number and name of presenter `cspr`; both "" without a presenter (0), and then
// the server is not asked.
void Presentador(int32_t cspr, QString& dni, QString& nombre);
// The stored parties of declaration `csde` into the two party collections, which lose what
// they held (a role without parties leaves its collection Nothing), and the live count of each.
void Terceros(int32_t csde, int32_t& pSuj, int32_t& pTra);

}  // namespace carga
