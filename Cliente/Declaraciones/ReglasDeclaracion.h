#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <QString>

#include "Declaraciones/Guardado.h"
#include "General/general.h"
#include "Registros.h"
#include "dinero/Importe.h"
#include "vb/Variant.h"

class ColeccionTerceros;

// The rules the entry forms of both models (60A/60S/60T and 620) share: amounts and currencies,
// the shares of the parties, the message of a rule of the data server, and the save of a
// declaration with its parties as one unit.
// How an amount box shows its amount in a currency.
struct FormatoCaja {
    const char* caja;  // the box's name
    dinero::Moneda moneda;  // the currency the box writes its amount in (CajaNum::setImporte)
    int16_t decimales;
    int16_t enteros;
    QString formato;
};

// The currency part of what an entry form shows.
struct PantallaMoneda {
    bool pesetas = false;           // optmoneda(0) "Ptas." selected, else optmoneda(1) "Eur."
    bool monedaHabilitada = false;  // both currency options enabled
    // The currency whose formats the amount boxes have (FormatosMoneda): "E" or "P".
    QString monedaFormatos = QStringLiteral("E");
};

namespace reglas {

// Accrual or transfer dates from this day on are in euros.
constexpr int32_t kInicioEuro = 20020101;

// A string of the table in the current language.
QString Texto(int id);
// The range message of a date, in the current language: `castellano` and `euskera` name the
// date ("La Fecha de Devengo", "Sortzapen data") and the limits come from the settings.
QString MensajeRango(const QString& castellano, const QString& euskera);

// An amount box in a currency ("P" pesetas, any other euros): whole pesetas or cents with two
// decimals, with 11 whole digits (the total and the tax boxes) or 12 (`larga`, the others).
FormatoCaja CajaImporte(const char* caja, const QString& moneda, bool larga);

// The shares of the live parties of a role in whole hundredths (each share holds two decimals).
int64_t SumaCentesimas(const ColeccionTerceros& col);
// The sum of the shares of n parties as the rule accepts it: 100 for one or two, also 99.99 for
// three (three thirds of 33.33), from 99.96 to 100.04 for four or more; any for none.
bool SumaAceptada(int32_t n, int64_t centesimas);
// The message of the shares of the subjects liable (154) or of the transferors (155) when they
// fail, 0 when both pass.
int MensajeSumas(int32_t pSuj, int32_t pTra);

// The parties against the rules of the declaration: `mensaje` is the message of the model's own
// rule on their numbers, 0 when they pass it; then the shares of both roles. True when all pass;
// otherwise the message is shown with the form's caption as its title.
bool TercerosAceptados(int mensaje, int32_t pSuj, int32_t pTra);

// A rule of the data server's check: the message it shows, whether the user may go on, and the
// box that takes the focus when the check stops.
struct Regla {
    int16_t numero;
    int mensaje;
    bool aviso;
    const char* foco;
};
// The answer of the check to the user: true when the declaration may be saved (no rule failed,
// or the user goes on past a warning); otherwise the message is shown with the form's caption as
// title and `foco` names the box. A number without a rule stops too, with a message that names it.
bool AtenderRegla(int16_t regla, std::span<const Regla> tabla, QString& foco);

// The currency options after a date was accepted, by the declaration's mode: a new declaration
// is in euros, a copy dated before 2002 may choose, a stored one keeps its currency until it is
// dated from 2002. The options' state is updated; the answer is what the form does next.
enum class Moneda {
    Nada,
    Formatos,     // the boxes take the formats of the currency
    AEuros,       // the euro option is selected: the switch runs (amounts cleared)
    ForzarEuros,  // MONEDA becomes "E", the switch runs, and the amounts are cleared
};
struct OpcionesMoneda {
    bool pesetas = false;      // "Ptas." selected, else "Eur."
    bool habilitadas = false;  // both options enabled
};
Moneda ReglaMoneda(const QString& modo, const QString& moneda, bool antes2002, OpcionesMoneda& opciones);

// The save of a declaration with its parties in one scope of the data server: `guardar` stores
// the declaration and answers its key; a new declaration or a copy (MODO "A" or "D") inserts its
// live parties, a stored one (`cargada`) replaces them (`ponerClave` gives the record the answered
// key first). Before anything is written the save checks that the stored declaration is still the
// one loaded (`recargar` loads it again if the user wants), that its presenter `cspr` is still
// stored and that the parties' taxpayer keys still name their people
// (guardado::ComprobarDeclaracion, ComprobarEnlaces). Any failure stores
// nothing, tells the user and answers false; `clave` is the key the declaration was saved under,
// and the fingerprint of `cargada` becomes that of what was saved.
bool GuardarConTerceros(const QString& modo, guardado::Cargada& cargada, int32_t cspr,
                        const std::function<int32_t()>& guardar, const std::function<void(int32_t)>& ponerClave,
                        int32_t& clave, const std::function<void()>& recargar);
// The same on a declaration record, whose key is put back when nothing was saved.
template <class Registro>
bool GuardarConTerceros(Registro& d, const std::function<int32_t()>& guardar, int32_t& clave,
                        const std::function<void()>& recargar) {
    const int32_t antes = d.CSDE();
    guardado::Cargada cargada{antes, d.MODELO(), d.HUELLA()};
    const bool hecho =
        GuardarConTerceros(d.MODO(), cargada, d.CSPR(), guardar, [&](int32_t k) { d.CSDE(k); }, clave, recargar);
    if (hecho) d.HUELLA(cargada.huella);
    else d.CSDE(antes);
    return hecho;
}

}  // namespace reglas
