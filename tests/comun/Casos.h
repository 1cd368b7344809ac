#pragma once
// A table of cases written as changes to one valid record: Con(Campos{}, [](Campos& c) { c.dni = ""; })
// is the valid record with an empty identity number.
template <class Registro, class Cambio>
Registro Con(Registro registro, Cambio cambio) {
    cambio(registro);
    return registro;
}
