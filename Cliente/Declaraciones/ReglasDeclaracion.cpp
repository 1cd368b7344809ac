/*
 * Shared rules for saving a declaration: resource texts in the current language, checks that party
 * shares add up, the date-range message and amount box formats. It also covers the lookup of a
 * failed check in a rule table, the currency handling for each mode, and the all-or-nothing save
 * of a declaration together with its parties.
 */
#include "ReglasDeclaracion.h"

#include <cmath>

#include "Declaraciones/Guardado.h"
#include "General/Compartido.h"
#include "General/Recursos.h"
#include "General/cFecha.h"
#include "General/cGeneral.h"
#include "General/general.h"
#include "Terceros/ColeccionTerceros.h"
#include "Terceros/Instancias.h"
#include "Terceros/TercerosDeclaracion.h"
#include "dinero/Importe.h"
#include "ui/Mensajes.h"

namespace reglas {

// Resource ids are offset by Idioma(), so one base id serves every language.
QString Texto(int id) { return LoadResString(id + Idioma()); }

// A nonzero mensaje is shown as given; with zero the share sums decide, and true means there is
// nothing to report.
bool TercerosAceptados(int mensaje, int32_t pSuj, int32_t pTra) {
    if (mensaje == 0) mensaje = MensajeSumas(pSuj, pTra);
    if (mensaje == 0) return true;
    ui::MsgBox(Texto(mensaje), ui::mb::Information, Texto(98));
    return false;
}

QString MensajeRango(const QString& castellano, const QString& euskera) {
    const QString minimo = oFecha().LongToString(oGeneral().FECMIN());
    const QString maximo = oFecha().LongToString(oGeneral().FECMAX());
    const QString crlf = QStringLiteral("\r\n");
    return SegunIdioma(castellano + QStringLiteral(" no puede ser anterior al ") + minimo + crlf +
                           QStringLiteral(" ni posterior al ") + maximo,
                       euskera + QStringLiteral(" ezin da ") + minimo + crlf + QStringLiteral(" baino lehenagokoa izan, ez eta ") +
                           maximo + crlf + QStringLiteral(" baino beranduagokoa ere"));
}

FormatoCaja CajaImporte(const char* caja, const QString& moneda, bool larga) {
    // Only pesetas have formats of their own: any other currency is shown as euros.
    const dinero::Moneda m = dinero::MonedaDe(moneda) == dinero::Moneda::Pesetas ? dinero::Moneda::Pesetas : dinero::Moneda::Euros;
    const int16_t enteros = larga ? 12 : 11;
    return {caja, m, dinero::Decimales(m), enteros, dinero::Patron(dinero::Uso::Caja, m, enteros)};
}

// Each live party's share is rounded to hundredths: three shares of 33.33 give 3333 × 3 = 9999.
int64_t SumaCentesimas(const ColeccionTerceros& col) {
    int64_t suma = 0;
    for (const cTerceros* t : col.Vivos()) suma += std::llround(t->PORCEN() * 100);
    return suma;
}

// The tolerance grows with the count: up to two parties need exactly 10000, three may also give
// 9999, and four or more may give anything from 9996 to 10004. A count of zero or less always
// passes.
bool SumaAceptada(int32_t n, int64_t centesimas) {
    if (n <= 0) return true;
    if (n <= 2) return centesimas == 10000;
    if (n == 3) return centesimas == 10000 || centesimas == 9999;
    return centesimas >= 9996 && centesimas <= 10004;
}

// Subjects liable are checked before transferors, so only the first failing message is returned.
int MensajeSumas(int32_t pSuj, int32_t pTra) {
    if (!SumaAceptada(pSuj, SumaCentesimas(colSujetosPasivos()))) return 154;
    if (!SumaAceptada(pTra, SumaCentesimas(colTransmitentes()))) return 155;
    return 0;
}

// Rule 0 passes. Only the first entry with that number is used: a warning asks Yes/No, and Yes
// lets the save go on. Any other answer, or a plain message, sets foco to the entry's control and
// stops the save.
bool AtenderRegla(int16_t regla, std::span<const Regla> tabla, QString& foco) {
    if (regla == 0) return true;
    for (const Regla& r : tabla) {
        if (r.numero != regla) continue;
        const QString titulo = Texto(98);
        if (r.aviso) {
            const int respuesta = ui::MsgBox(Texto(r.mensaje) + QLatin1Char('\r') + Texto(163),
                                             ui::mb::YesNo + ui::mb::Information + ui::mb::DefaultButton1, titulo);
            if (respuesta == ui::mb::Yes) return true;
        } else {
            ui::MsgBox(Texto(r.mensaje), ui::mb::Information, titulo);
        }
        foco = QString::fromLatin1(r.foco);
        return false;
    }
    // A rule the program has no words of its own for still stops the save, and says which.
    ui::MsgBox(SegunIdioma(QStringLiteral("La declaración no cumple la regla %1 de la comprobación de sus datos."),
                           QStringLiteral("Aitorpenak ez du bere datuen egiaztapenaren %1. araua betetzen."))
                   .arg(regla),
               ui::mb::Information, Texto(98));
    return false;
}

// Mode A always returns Formatos; D decides whether to convert and whether the options are usable;
// C disables them; other modes change nothing. Example: mode D, not before 2002, amount in pesetas
// gives AEuros.
Moneda ReglaMoneda(const QString& modo, const QString& moneda, bool antes2002, OpcionesMoneda& opciones) {
    const dinero::Moneda m = dinero::MonedaDe(moneda);
    const bool pesetas = m == dinero::Moneda::Pesetas;
    if (modo == QLatin1String("A")) return Moneda::Formatos;
    if (modo == QLatin1String("D")) {
        opciones.habilitadas = antes2002;
        const bool aEuros = !antes2002 && (pesetas || (m == dinero::Moneda::Euros && opciones.pesetas));
        return aEuros ? Moneda::AEuros : Moneda::Nada;
    }
    if (modo == QLatin1String("C")) {
        opciones.habilitadas = false;
        // Moved into the euro for good: nothing typed in pesetas is read as cents.
        if (!antes2002 && pesetas) return Moneda::ForzarEuros;
        // Euros selected without the switch running.
        if (!pesetas) opciones.pesetas = false;
    }
    return Moneda::Nada;
}

bool GuardarConTerceros(const QString& modo, guardado::Cargada& cargada, int32_t cspr,
                        const std::function<int32_t()>& guardar, const std::function<void(int32_t)>& ponerClave,
                        int32_t& clave, const std::function<void()>& recargar) {
    // Modes A and D save a new declaration, so it is not checked against a loaded one and its
    // parties are saved as additions.
    const bool nueva = modo == QLatin1String("A") || modo == QLatin1String("D");
    std::string guardada;
    const bool hecho = guardado::TodoONada(guardado::NoGuardada(), Texto(98), [&] {
        if (!nueva) guardado::ComprobarDeclaracion(cargada, recargar);
        guardado::ComprobarEnlaces(cspr);
        clave = guardar();
        if (clave <= 0) guardado::Rechazar(guardado::DeclaracionDesaparecida());
        if (nueva) {
            GuardarTercerosAlta(clave);
        } else {
            ponerClave(clave);
            GuardarTercerosModificacion(clave);
        }
        guardada = guardado::HuellaDeclaracion(clave);
    });
    // The fingerprint is stored only after a full success, so a failed save leaves the previous
    // one in place.
    if (hecho) cargada.huella = guardada;
    return hecho;
}

}  // namespace reglas
