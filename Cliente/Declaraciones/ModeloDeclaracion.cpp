#include "ModeloDeclaracion.h"

#include <algorithm>
#include <cstring>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConSeleccion.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Declaraciones/ListasDeclaraciones.h"
#include "Declaraciones/generalDeclaraciones.h"
#include "General/Compartido.h"
#include "General/cFecha.h"
#include "Presentadores/Instancias.h"
#include "Presentadores/cPreSeleccion.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerDatos.h"
#include "Terceros/cTerLista.h"
#include "ui/Mensajes.h"

template <class Registro>
QString ModeloDeclaracion<Registro>::Devolver() const {
    return VolverAListaDeclaraciones(d_.LISTA(), claveEntregada_);
}

template <class Registro>
void ModeloDeclaracion<Registro>::Entregar(const QString& pantalla) {
    d_.LISTA(d_.LISTA() + QLatin1Char('T'));
    const QString& modelo = d_.MODELO();
    if (pantalla == QLatin1String("FrmTerDatos")) {
        // The party form opens ready for a first party and comes back here.
        cTerDatos& t = oTerDatos();
        t.ENTRADA(QStringLiteral("D"));
        t.MODO(QStringLiteral("A"));
        t.NUEVO(QString());
        t.LISTA(QString());
        t.MODELO(modelo);
    } else if (pantalla == QLatin1String("FrmTerLista")) {
        // The party list starts afresh, with the header of this model.
        oTerLista().ENTRADA(QStringLiteral("A"));
        oTerLista().MODELO(modelo);
    } else if (pantalla == QLatin1String("FrmPreSeleccion")) {
        // The presenter chosen comes back into this model's record.
        oPreSeleccion().MODELO(modelo);
    } else if (pantalla == QLatin1String("FrmImOf")) {
        // The declaration on the screen, saved by Imprimir when it had changed; the print window
        // names this form by "A" (60X) or "B" (620) to hand it back.
        EntregarImpresion(d_.CSDE(), modelo, modelo == QLatin1String("620") ? QStringLiteral("B") : QStringLiteral("A"));
    }
}

template <class Registro>
QString ModeloDeclaracion<Registro>::PantallaTerceros() const {
    return d_.P_SUJ() != 0 || d_.P_TRA() != 0 ? QStringLiteral("FrmTerLista") : QStringLiteral("FrmTerDatos");
}

template <class Registro>
void ModeloDeclaracion<Registro>::CargarMoneda() {
    moneda_.monedaHabilitada = false;
    moneda_.pesetas = d_.Moneda() == dinero::Moneda::Pesetas;
}

template <class Registro>
std::vector<FormatoCaja> ModeloDeclaracion<Registro>::Formatos(std::span<const ImporteRegistro<Registro>> importes,
                                                               const QString& moneda) {
    std::vector<FormatoCaja> formatos;
    for (const ImporteRegistro<Registro>& i : importes) formatos.push_back(reglas::CajaImporte(i.caja, moneda, i.larga));
    return formatos;
}

template <class Registro>
void ModeloDeclaracion<Registro>::FormatosMoneda() {
    // Only pesetas have formats of their own: any other currency is shown as euros.
    moneda_.monedaFormatos = dinero::LetraDe(d_.Moneda());
}

template <class Registro>
void ModeloDeclaracion<Registro>::CopiaEnEuros() {
    for (const ImporteRegistro<Registro>& i : Importes()) {
        if (i.tecleado && d_.Moneda() == dinero::Moneda::Pesetas) std::invoke(i.poner, d_, std::invoke(i.leer, d_).EnEuros());
    }
    d_.MONEDA(dinero::LetraDe(dinero::Moneda::Euros));
}

template <class Registro>
void ModeloDeclaracion<Registro>::ElegirMoneda(bool pesetas) {
    modificado_ = true;
    d_.MONEDA(dinero::LetraDe(pesetas ? dinero::Moneda::Pesetas : dinero::Moneda::Euros));
    FormatosMoneda();
    // The amounts typed in the other currency are discarded, not converted.
    RestaurarDatos();
    PresentaDatosDeclaracion();
}

template <class Registro>
void ModeloDeclaracion<Registro>::RestaurarDatos() {
    for (const ImporteRegistro<Registro>& i : Importes()) {
        if (i.tecleado) std::invoke(i.poner, d_, d_.Cero());
    }
    CalcularValores();
}

template <class Registro>
CajaRegistro ModeloDeclaracion<Registro>::Fila(CajaImporte caja) {
    const char* nombre = caja.caja;
    // A box the layout may close is shown closed while it is: grey, locked and passed over.
    std::function<bool()> abierta;
    if (caja.cerrada) abierta = [cerrada = caja.cerrada] { return !cerrada(); };
    return {nombre, [this, caja](const QString& texto) { return TomarImporte(caja, texto); },
            [this, caja = std::move(caja)](bool tomada) { ComprobarImporte(caja, tomada); },
            [this, nombre] { return std::invoke(CampoDe(nombre).leer, d_).Texto(dinero::Uso::Caja); }, std::move(abierta)};
}

template <class Registro>
const ImporteRegistro<Registro>& ModeloDeclaracion<Registro>::CampoDe(const char* caja) const {
    const std::span<const ImporteRegistro<Registro>> importes = Importes();
    return *std::find_if(importes.begin(), importes.end(),
                         [caja](const ImporteRegistro<Registro>& i) { return std::strcmp(i.caja, caja) == 0; });
}

template <class Registro>
bool ModeloDeclaracion<Registro>::TomarImporte(const CajaImporte& caja, const QString& texto) {
    rechazada_ = caja.caja;
    rechazo_ = 0;
    if (caja.cerrada && caja.cerrada()) return false;
    const ImporteRegistro<Registro>& campo = CampoDe(caja.caja);
    const dinero::Importe importe = LeerCaja(texto);
    // Through std::invoke: GCC's check of dynamic types misreads `(d_.*leer)` on this reference
    // member, and would stop the sanitized build on a sound call.
    if (importe == std::invoke(campo.leer, d_)) return false;
    rechazo_ = caja.rechazo(importe);
    if (rechazo_ != 0) return false;
    std::invoke(campo.poner, d_, importe);
    modificado_ = true;
    if (caja.calcula) CalcularValores();
    PresentaDatosDeclaracion();
    return true;
}

template <class Registro>
void ModeloDeclaracion<Registro>::ComprobarImporte(const CajaImporte& caja, bool tomada) {
    if (tomada) {
        if (caja.seguir) caja.seguir();
        return;
    }
    if (rechazada_ != caja.caja || rechazo_ == 0) return;
    ui::MsgBox(reglas::Texto(std::exchange(rechazo_, 0)), ui::mb::Exclamation, reglas::Texto(141));
    // The box shows the record's amount again.
    PresentaDatosDeclaracion();
    foco_ = QString::fromLatin1(caja.caja);
}

template <class Registro>
void ModeloDeclaracion<Registro>::ContarTerceros() {
    d_.P_SUJ(colSujetosPasivos().NumeroVivos());
    d_.P_TRA(colTransmitentes().NumeroVivos());
}

template <class Registro>
void ModeloDeclaracion<Registro>::SoltarTerceros() {
    colSujetosPasivos().Nothing();
    colTransmitentes().Nothing();
    // A taxpayer search kept for the parties of one declaration ends with it.
    oConSeleccion().CRITERIO(QString());
}

template <class Registro>
void ModeloDeclaracion<Registro>::MarcarConPresentador(bool marcado) {
    modificado_ = true;
    if (!marcado) {
        d_.CSPR(0);
        d_.NOMBREPR(QString());
        d_.DNIPR(QString());
    }
    PresentaDatosDeclaracion();
}

template <class Registro>
void ModeloDeclaracion<Registro>::ComprobarMoneda() {
    const QString& fecha = FechaMostrada();
    if (fecha == oFecha().FecVacia()) return;
    reglas::OpcionesMoneda opciones{moneda_.pesetas, moneda_.monedaHabilitada};
    const bool antes = oFecha().StringToLong(fecha) < reglas::kInicioEuro;
    switch (reglas::ReglaMoneda(d_.MODO(), d_.MONEDA(), antes, opciones)) {
    case reglas::Moneda::Nada: break;
    case reglas::Moneda::Formatos: FormatosMoneda(); break;
    case reglas::Moneda::AEuros: ElegirMoneda(false); break;
    case reglas::Moneda::ForzarEuros:
        d_.MONEDA(dinero::LetraDe(dinero::Moneda::Euros));
        ElegirMoneda(false);
        RestaurarDatos();
        break;
    }
    // The display selects the option of the record's currency.
    moneda_.monedaHabilitada = opciones.habilitadas;
    PresentaDatosDeclaracion();
}

template <class Registro>
bool ModeloDeclaracion<Registro>::Aceptar() {
    claveEntregada_ = 0;
    if (!ValidarCampos()) return false;
    if (!ValidarTerceros()) {
        foco_ = QStringLiteral("CmdTerceros");
        return false;
    }
    // An unchanged declaration closes once it passes the checks.
    if (!modificado_) return true;
    if (!ValidarNifIntervinientes(d_.MODELO())) return false;
    int32_t clave = 0;
    if (!Guardar(clave)) return false;
    const QString& modo = d_.MODO();
    const QString& lista = d_.LISTA();
    if ((modo == QLatin1String("A") || modo == QLatin1String("D")) &&
        (lista == QLatin1String("D") || lista == QLatin1String("C") || lista == QLatin1String("P")))
        claveEntregada_ = clave;
    return true;
}

template <class Registro>
bool ModeloDeclaracion<Registro>::Imprimir() {
    // Nothing is printed for a presenter whom a save would refuse, changed or not.
    if (nifAlImprimir_ || modificado_) {
        if (!ValidarNifIntervinientes(d_.MODELO())) return false;
    } else if (!ValidarPresentadorDeclaracion(d_.MODELO())) {
        return false;
    }
    if (!modificado_) return true;
    const int respuesta = ui::MsgBox(reglas::Texto(169) + QLatin1Char('\r') + reglas::Texto(170),
                                     ui::mb::Information + ui::mb::YesNo + ui::mb::DefaultButton1, reglas::Texto(98));
    if (respuesta != ui::mb::Yes) {
        foco_ = QStringLiteral("cmdimprimir");
        return false;
    }
    if (!ValidarCampos()) return false;
    if (!ValidarTerceros()) {
        foco_ = QStringLiteral("CmdTerceros");
        return false;
    }
    int32_t clave = 0;
    if (!Guardar(clave)) return false;
    // Saved: from now on it is the stored declaration, which a later save rewrites.
    d_.CSDE(clave);
    d_.MODO(QStringLiteral("C"));
    return true;
}

// The declaration, then its parties, as one unit of the user database: either everything is
// stored or nothing is, and the user is told when nothing was. The record and the parties in
// memory stay as typed.
template <class Registro>
bool ModeloDeclaracion<Registro>::Guardar(int32_t& clave) {
    return reglas::GuardarConTerceros(d_, [this] { return GuardarDeclaracion(); }, clave, [this] { Recargar(); });
}

template <class Registro>
void ModeloDeclaracion<Registro>::Recargar() {
    d_.ENTRADA(QStringLiteral("A"));
    Abrir();
}

template class ModeloDeclaracion<cDecDatos60x>;
template class ModeloDeclaracion<cDecDatos620>;
