/*
 * Hands a declaration record back to its form after a party screen, and fills a party list's
 * header from the shared 620 or 60X record. Es620 picks the record, and any model other than "620"
 * goes to the 60X one.
 */
#include "Intervinientes.h"

#include "Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "Terceros/cTerLista.h"
#include "cDecDatos60x.h"
#include "cDecDatos620.h"

namespace {

bool Es620(const QString& modelo) { return modelo == QLatin1String("620"); }

template <class Registro>
void Devolver(Registro& d, bool primerSujeto) {
    d.ENTRADA(QStringLiteral("P"));
    const QString lista = d.LISTA();
    // Drops the last character only when at least two remain. Examples: "DT" becomes "D", while
    // "T" or "D" becomes empty.
    d.LISTA(lista.size() < 2 ? QString() : lista.left(1));
    if (!primerSujeto) return;
    QString dni, nombre;
    // Both values are filled by the call and then written as they come.
    ObtenerPrimerSujetoPasivo(dni, nombre);
    d.DNISP(dni);
    d.NOMBRESP(nombre);
}

}  // namespace

QString VolverADeclaracion(const QString& modelo, bool primerSujeto) {
    if (Es620(modelo)) {
        Devolver(oDecDatos620(), primerSujeto);
        return QStringLiteral("FrmDeclaracion620");
    }
    Devolver(oDecDatos60x(), primerSujeto);
    return QStringLiteral("FrmDeclaracion60X");
}

void CabeceraTerLista(cTerLista& lista) {
    // The fields the other model does not use are cleared, so nothing left from a list of the
    // other model stays in the header.
    if (Es620(lista.MODELO())) {
        const cDecDatos620& d = oDecDatos620();
        lista.FECHADT(d.FECHATRA());
        lista.CONCEPTO(QString());
        lista.IDENTIFICACION(QString());
        lista.MARCA(d.MARCA());
        lista.NMATRICULA(d.NMATRICULA());
    } else {
        const cDecDatos60x& d = oDecDatos60x();
        lista.FECHADT(d.FECHADEV());
        lista.CONCEPTO(d.CODCON());
        lista.IDENTIFICACION(d.IDENTIFICACION(0));
        lista.MARCA(QString());
        lista.NMATRICULA(QString());
    }
}
