#pragma once
#include <cstdint>

#include <QString>

class cPreDatos;
class cTerDatos;

// The values of the printed pages as the forms print them, worked out from the records.

// A number as the number-to-text conversion writes it: a blank in the sign position of a number
// not below 0 (" 12", " 0"), the minus sign otherwise.
QString NumeroConSigno(int32_t numero);

// A house number as the number-to-text conversion writes it, a blank in the sign position
// (" 12"); the cell stays empty for 0.
QString NumeroCasa(int32_t numero);

// Names from the reference database, each through a data server object of its own: the
// province's Spanish name in capitals, the municipality's name as stored; empty for a code
// that no row has.
QString NombreProvincia(const QString& codigo);
QString NombreMunicipio(const QString& codigo);

// The municipality and province names a person block prints, the province worked out first.
struct Lugar {
    QString municipio;
    QString provincia;
};
// A party: a national address ("N") prints the province of its code, a foreign one the typed
// province; the home province "20" prints the municipality of its code, any other the typed
// one. A party that is not stored has no kind of address and no province, so nothing is
// looked up for it.
Lugar LugarTercero(const cTerDatos& t);
// A presenter, whose address is always national.
Lugar LugarPresentador(const cPreDatos& p);
