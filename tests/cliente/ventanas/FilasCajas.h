#pragma once
// Each box of an entry form the user can type in is a row of its model, so that it shows the
// record and what is typed there is taken; and each row of the model is a box of the form.
#include <set>
#include <string>

#include <gtest/gtest.h>

#include <QObject>
#include <QString>

#include "Formas/CajaRegistro.h"
#include "comun/CajaDe.h"
#include "ui/CajaTexto.h"

namespace prueba {

inline void CadaCajaConSuFila(const QObject* formulario, const CajasRegistro& filas) {
    std::set<QString> nombres;
    for (const CajaRegistro& fila : filas) {
        nombres.insert(QLatin1String(fila.caja));
        EXPECT_NO_THROW(CajaDe(formulario, fila.caja)) << fila.caja;
    }
    for (const ui::CajaTexto* caja : formulario->findChildren<ui::CajaTexto*>()) {
        if (caja->Locked()) continue;
        EXPECT_EQ(nombres.count(caja->objectName()), 1u) << caja->objectName().toStdString();
    }
}

}  // namespace prueba
