#pragma once
#include <functional>
#include <vector>

#include <QString>

// One entry box of a form's record as the form's model maps it, the one row of that box: the
// control (its name in the form's table of controls), its take, its check and what it shows.
//
// The take puts what the box shows into the record whichever way the box is left (closing too):
// it tells the user nothing, calls nobody and answers whether the record took something new. The
// check, told that answer, runs only while the form is the user's (FormularioDatos::AlSalir): it
// reads the record and what the take could not put there, never another box's text, says why a
// value was refused and asks the focus back for its box.
//
// A box whose layout opens or closes it to the user says so (`abierta`): a closed box is grey,
// locked and out of the tab order, and passes the focus on when a click puts it there. A number
// box whose display pattern follows the record gives it (`formato`).
struct CajaRegistro {
    const char* caja;
    std::function<bool(const QString& texto)> tomar;  // none: the box only shows
    std::function<void(bool tomada)> comprobar = {};  // none: the take is the whole leave
    std::function<QString()> mostrado = {};           // the record's value as the box shows it
    std::function<bool()> abierta = {};               // none: the box stays as its table made it
    std::function<QString()> formato = {};
};

using CajasRegistro = std::vector<CajaRegistro>;

// What a row shows: the text the model keeps for its box, which outlives the row.
inline std::function<QString()> Mostrar(const QString& mostrado) {
    return [&mostrado] { return mostrado; };
}

// The row of a box that only shows what the model keeps for it.
inline CajaRegistro CajaMostrada(const char* caja, const QString& mostrado) { return {caja, {}, {}, Mostrar(mostrado)}; }

// The row of a box of a person form's model, whose take (`Salir`) and display (`Mostrado`) go by
// the box's name.
template <class Modelo>
CajaRegistro CajaPorNombre(Modelo& modelo, const char* caja) {
    return {caja, [&modelo, caja](const QString& texto) { return modelo.Salir(QLatin1String(caja), texto); }, {},
            [&modelo, caja] { return modelo.Mostrado(QLatin1String(caja)); }};
}
