#include "ModeloDeclaracion.h"

#include <cstring>
#include <functional>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConSeleccion.h"
#include "Declaraciones/Declaracion60X.h"
#include "Declaraciones/Declaracion620.h"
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

template <class Registro, class Vista, class Modelo>
QString ModeloDeclaracion<Registro, Vista, Modelo>::Devolver() const {
    return VolverAListaDeclaraciones(d_.LISTA(), claveEntregada_);
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::Entregar(const QString& pantalla) {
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

template <class Registro, class Vista, class Modelo>
QString ModeloDeclaracion<Registro, Vista, Modelo>::PantallaTerceros() const {
    return d_.P_SUJ() != 0 || d_.P_TRA() != 0 ? QStringLiteral("FrmTerLista") : QStringLiteral("FrmTerDatos");
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::CargarMoneda() {
    moneda_.monedaHabilitada = false;
    moneda_.pesetas = d_.Moneda() == dinero::Moneda::Pesetas;
}

template <class Registro, class Vista, class Modelo>
std::vector<FormatoCaja> ModeloDeclaracion<Registro, Vista, Modelo>::Formatos(const QString& moneda) {
    std::vector<FormatoCaja> formatos;
    for (const Importe& i : Registro::Importes()) formatos.push_back(reglas::CajaImporte(i.caja, moneda, i.larga));
    return formatos;
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::FormatosMoneda() {
    // Only pesetas have formats of their own: any other currency is shown as euros.
    moneda_.monedaFormatos = dinero::LetraDe(d_.Moneda());
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::CopiaEnEuros() {
    for (const Importe& i : Registro::Importes()) {
        if (i.tecleado && d_.Moneda() == dinero::Moneda::Pesetas) i.De(d_) = i.De(d_).EnEuros();
    }
    d_.MONEDA(dinero::LetraDe(dinero::Moneda::Euros));
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::ElegirMoneda(bool pesetas) {
    modificado_ = true;
    d_.MONEDA(dinero::LetraDe(pesetas ? dinero::Moneda::Pesetas : dinero::Moneda::Euros));
    FormatosMoneda();
    // The amounts typed in the other currency are discarded, not converted.
    RestaurarDatos();
    PresentaDatosDeclaracion();
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::RestaurarDatos() {
    for (const Importe& i : Registro::Importes()) {
        if (i.tecleado) i.De(d_) = d_.Cero();
    }
    CalcularValores();
}

template <class Registro, class Vista, class Modelo>
CajasRegistro ModeloDeclaracion<Registro, Vista, Modelo>::FilasImportes() {
    CajasRegistro filas;
    for (const Importe& importe : Registro::Importes()) {
        const Importe* i = &importe;
        const auto mostrado = [this, i] { return i->De(d_).Texto(dinero::Uso::Caja); };
        if (!importe.tecleado) {
            filas.push_back({i->caja, {}, {}, mostrado});
            continue;
        }
        const Regla* r = ReglaDe(importe);
        // A box the layout may close is shown closed while it is: grey, locked and passed over.
        std::function<bool()> abierta;
        if (r && r->cerrada) abierta = [this, r] { return !Cerrada(r); };
        filas.push_back({i->caja, [this, i, r](const QString& texto) { return TomarImporte(*i, r, texto); },
                         [this, i, r](bool tomada) { ComprobarImporte(*i, r, tomada); }, mostrado, std::move(abierta)});
    }
    return filas;
}

template <class Registro, class Vista, class Modelo>
auto ModeloDeclaracion<Registro, Vista, Modelo>::ReglaDe(const Importe& importe) const -> const Regla* {
    for (const Regla& r : ReglasImportes()) {
        if (std::strcmp(r.caja, importe.caja) == 0) return &r;
    }
    return nullptr;
}

template <class Registro, class Vista, class Modelo>
bool ModeloDeclaracion<Registro, Vista, Modelo>::Cerrada(const Regla* regla) const {
    return regla && regla->cerrada && Propio().Pantalla().*regla->cerrada;
}

template <class Registro, class Vista, class Modelo>
bool ModeloDeclaracion<Registro, Vista, Modelo>::TomarImporte(const Importe& importe, const Regla* regla,
                                                              const QString& texto) {
    rechazada_ = &importe;
    rechazo_ = 0;
    if (Cerrada(regla)) return false;
    const dinero::Importe nuevo = LeerCaja(texto);
    if (nuevo == importe.De(d_)) return false;
    if (regla && regla->rechazo) rechazo_ = std::invoke(regla->rechazo, Propio(), nuevo);
    if (rechazo_ != 0) return false;
    importe.De(d_) = nuevo;
    modificado_ = true;
    if (regla && regla->calcula) CalcularValores();
    PresentaDatosDeclaracion();
    return true;
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::ComprobarImporte(const Importe& importe, const Regla* regla,
                                                                  bool tomada) {
    if (tomada) {
        if (regla && regla->seguir) std::invoke(regla->seguir, Propio());
        return;
    }
    if (rechazada_ != &importe || rechazo_ == 0) return;
    ui::MsgBox(reglas::Texto(std::exchange(rechazo_, 0)), ui::mb::Exclamation, reglas::Texto(141));
    // The box shows the record's amount again.
    PresentaDatosDeclaracion();
    foco_ = QString::fromLatin1(importe.caja);
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::ContarTerceros() {
    d_.P_SUJ(colSujetosPasivos().NumeroVivos());
    d_.P_TRA(colTransmitentes().NumeroVivos());
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::SoltarTerceros() {
    colSujetosPasivos().Nothing();
    colTransmitentes().Nothing();
    // A taxpayer search kept for the parties of one declaration ends with it.
    oConSeleccion().CRITERIO(QString());
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::MarcarConPresentador(bool marcado) {
    modificado_ = true;
    if (!marcado) {
        d_.CSPR(0);
        d_.NOMBREPR(QString());
        d_.DNIPR(QString());
    }
    PresentaDatosDeclaracion();
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::ComprobarMoneda() {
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

template <class Registro, class Vista, class Modelo>
bool ModeloDeclaracion<Registro, Vista, Modelo>::Aceptar() {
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

template <class Registro, class Vista, class Modelo>
bool ModeloDeclaracion<Registro, Vista, Modelo>::Imprimir() {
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
template <class Registro, class Vista, class Modelo>
bool ModeloDeclaracion<Registro, Vista, Modelo>::Guardar(int32_t& clave) {
    return reglas::GuardarConTerceros(d_, [this] { return GuardarDeclaracion(); }, clave, [this] { Recargar(); });
}

template <class Registro, class Vista, class Modelo>
void ModeloDeclaracion<Registro, Vista, Modelo>::Recargar() {
    d_.ENTRADA(QStringLiteral("A"));
    Abrir();
}

template class ModeloDeclaracion<cDecDatos60x, Pantalla60X, Declaracion60X>;
template class ModeloDeclaracion<cDecDatos620, Pantalla620, Declaracion620>;
