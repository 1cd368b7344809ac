/*
 * Turns the variants a stored declaration comes back in into the texts and numbers the two
 * declaration records keep, and asks the servers for the presenter and the parties a declaration
 * names. The helpers share no state of their own, so they may be called in any order.
 */
#include "Carga.h"

#include <cmath>
#include <string>

#include "Declaraciones/Servidores.h"
#include "General/general.h"
#include "Terceros/Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "vb/Conversion.h"

namespace carga {

QString Texto(const vb::Variant& v) { return QString::fromStdString(vb::CStr(v)); }

QStringList Lista(const vb::Variant& lista) {
    QStringList textos;
    // Anything that is not an array gives an empty list; the bounds come from the variant itself,
    // so a list starting at 1 reads as well as one starting at 0.
    if (!lista.isArray()) return textos;
    for (int32_t i = lista.LBound(); i <= lista.UBound(); ++i) textos << Texto(lista(i));
    return textos;
}

QString SinBlancosFinales(const QString& texto) {
    qsizetype n = texto.size();
    while (n > 0 && texto[n - 1] == QLatin1Char(' ')) --n;
    return texto.left(n);
}

QString DosCifras(const vb::Variant& v) {
    if (!vb::IsNumeric(v) || v.isEmpty()) return Texto(v);
    const double numero = vb::CDbl(v);
    // The magnitude is rounded to whole units and padded to two digits, and the sign goes back in
    // front: -5 gives "05", then "-05"; 123 stays "123".
    QString texto = QString::number(std::abs(numero), 'f', 0).rightJustified(2, QLatin1Char('0'));
    return numero < 0 ? QLatin1Char('-') + texto : texto;
}

double DosDecimales(const vb::Variant& v) { return Redondear(vb::CDbl(v), 2); }

void Presentador(int32_t cspr, QString& dni, QString& nombre) {
    dni.clear();
    nombre.clear();
    if (cspr == 0) return;
    std::string d, n;
    servidores::Presentadores()->ObtenerDNINombrePresentador(cspr, d, n);
    dni = QString::fromStdString(d);
    nombre = QString::fromStdString(n);
}

void Terceros(int32_t csde, int32_t& pSuj, int32_t& pTra) {
    // The collections must be filled before they are counted; the counts are taken after the load.
    CargarColeccionesTerceros(csde);
    pSuj = colSujetosPasivos().NumeroVivos();
    pTra = colTransmitentes().NumeroVivos();
}

}  // namespace carga
