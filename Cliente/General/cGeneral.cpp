/*
 * Moves the run's settings between the shared cGeneral and the data server: the counts and the
 * language live in the user database, the date bounds in the reference database, and each call
 * works on a fresh object from CrearDatosGeneral. LeerIdioma passes through IDI, so reading the
 * language also writes it back and resets the date order.
 */
#include "cGeneral.h"

#include "Compartido.h"
#include "Registros.h"
#include "cFecha.h"
#include "general.h"
#include "vb/Conversion.h"

void cGeneral::InicializarContadores() {
    auto datos = CrearDatosGeneral(RutaBDMod());
    NUMDECLA(datos->NumeroDeclaraciones());
    NUMCONTRI(datos->NumeroContribuyentes());
    NUMPRESEN(datos->NumeroPresentadores());
}

void cGeneral::ModificarIdioma(const QString& codigo) {
    CrearDatosGeneral(RutaBDMod())->CambiarIdioma(codigo.toStdString());
}

void cGeneral::LeerIdioma() {
    const std::string codigo = CrearDatosGeneral(RutaBDMod())->DameIdioma();
    IDI(QString::fromStdString(codigo));
}

void cGeneral::LeerFechaMinimaMaxima() {
    namespace campo = SvrQuelva::vBufferFechaMinimaMaxima;
    vb::Variant limites;
    // The server fills one variant, read by the field constants of vBufferFechaMinimaMaxima; CLng
    // turns each into a yyyymmdd bound.
    CrearDatosGeneral(RutaBDLec())->DameFechaMinimaMaxima(limites);
    FECMIN(vb::CLng(limites(campo::FECMIN)));
    FECMAX(vb::CLng(limites(campo::FECMAX)));
}

void cGeneral::IDI(const QString& codigo) {
    // Stored first: a language the user database did not take is not the run's either.
    ModificarIdioma(codigo);
    idi_ = codigo;
    Valores().Idioma = codigo == QLatin1String("E") ? 10000 : 0;
    oFecha().fecidioma(codigo);
}
