#pragma once
// A box of a form found by the name its model gives it, the name its table of controls builds it
// under: the tests reach the boxes the form itself does not keep.
#include <stdexcept>
#include <string>

#include <QObject>
#include <QString>

#include "ui/CajaTexto.h"

namespace prueba {

template <class T = ui::CajaTexto>
T* CajaDe(const QObject* formulario, const char* nombre) {
    T* caja = formulario ? formulario->findChild<T*>(QLatin1String(nombre)) : nullptr;
    if (!caja) throw std::logic_error(std::string("no box ") + nombre);
    return caja;
}

}  // namespace prueba
