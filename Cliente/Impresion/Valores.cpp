/*
 * Turns record values into the texts the printed forms show: signed numbers, and province and
 * municipality names either looked up by code or taken as typed.
 */
#include "Valores.h"

#include "General/Compartido.h"
#include "General/general.h"
#include "Presentadores/cPreDatos.h"
#include "Terceros/cTerDatos.h"

namespace {

constexpr QLatin1String kProvinciaPropia("20");

}  // namespace

QString NumeroConSigno(int32_t numero) {
    // A number not below 0 gets a leading blank where the sign would stand: 12 gives " 12", and -3
    // gives "-3".
    return numero >= 0 ? QLatin1Char(' ') + QString::number(numero) : QString::number(numero);
}

QString NumeroCasa(int32_t numero) { return numero == 0 ? QString() : NumeroConSigno(numero); }

QString NombreProvincia(const QString& codigo) {
    std::string nombre;
    CrearDatosGeneral(RutaBDLec())->ObtenerNombreProvincia(codigo.toStdString(), nombre);
    return QString::fromStdString(nombre);
}

QString NombreMunicipio(const QString& codigo) {
    std::string nombre;
    CrearDatosGeneral(RutaBDLec())->ObtenerNombreMunicipio(codigo.toStdString(), nombre);
    return QString::fromStdString(nombre);
}

Lugar LugarTercero(const cTerDatos& t) {
    Lugar l;
    l.provincia = t.TIPODOMI() == QLatin1String("N") ? NombreProvincia(t.CODPROVT()) : t.NOMPROVT();
    // The municipality is looked up only for codes under province "20"; any other province prints
    // the typed name.
    l.municipio = t.CODPROVT() == kProvinciaPropia ? NombreMunicipio(t.CODMUN()) : t.NOMMUN();
    return l;
}

Lugar LugarPresentador(const cPreDatos& p) {
    Lugar l;
    l.provincia = NombreProvincia(p.CODPROVP());
    l.municipio = p.CODPROVP() == kProvinciaPropia ? NombreMunicipio(p.CODMUNP()) : p.NOMMUNP();
    return l;
}
