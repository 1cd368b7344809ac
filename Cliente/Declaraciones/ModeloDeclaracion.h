#pragma once
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <QString>

#include "Declaraciones/ImporteRegistro.h"
#include "Declaraciones/ReglasDeclaracion.h"
#include "Formas/CajaRegistro.h"
#include "Formas/PeticionFoco.h"

// What the model `Modelo` does with one typed amount of its record beside taking it, named by its
// box (`Vista` is what the model shows).
template <class Vista, class Modelo>
struct ReglaImporte {
    const char* caja;
    // The flag of what the form shows that closes the box to the user; none: always open.
    bool Vista::*cerrada = nullptr;
    // The rule that refuses a new amount against the record's other amounts: its message, 0 none.
    int (Modelo::*rechazo)(const dinero::Importe&) const = nullptr;
    // The self-assessment follows a new amount.
    bool calcula = false;
    // Where a new amount moves the user on to; none: the focus goes its way.
    void (Modelo::*seguir)() = nullptr;
};

// What the rules of both entry forms (60A/60S/60T and 620) share, on the form's shared record:
// the form's changed flag, the control to focus, the closing and the hand-over to the party
// screens, the currency options and their rules after a new date, and the roads of Aceptar and
// Imprimir with the save of the declaration and its parties as one unit.
// `Modelo` is the entry form's model, whose display is a `Vista`.
template <class Registro, class Vista, class Modelo>
class ModeloDeclaracion : public PeticionFoco {
public:
    virtual ~ModeloDeclaracion() = default;

    // The declaration differs from the stored one; Aceptar and Imprimir save only then.
    bool Modificado() const { return modificado_; }
    // The form closes: when LISTA names a list as a whole, that list gets its way back (ENTRADA
    // "P", and the key of a new declaration or a copy that Aceptar saved) and its screen is
    // answered; "" when the main window or a sub-screen follows.
    QString Devolver() const;
    // The party screen the Intervinientes button opens: the list once there are parties, else
    // the party form for a first party.
    QString PantallaTerceros() const;
    // Before the form hands over to the party screen, the presenter selection or the print
    // window (`pantalla`): LISTA gets its "T", and that screen what it reads when it loads, so
    // that it works on this declaration and hands it back here.
    void Entregar(const QString& pantalla);

    // The form's opening: the declaration prepared by ENTRADA and MODO (back from a sub-screen,
    // or opened afresh: new, stored, copy), shown, and the currency options set.
    void Abrir() {
        InicializarDeclaracion();
        PresentaDatosDeclaracion();
        CargarMoneda();
    }
    virtual void InicializarDeclaracion() = 0;
    // The currency options at opening: disabled, the record's currency selected.
    void CargarMoneda();
    // The currency rules after a date was accepted, by MODO: a new declaration is in euros, a
    // copy dated before 2002 may choose, a stored one keeps its currency until it is dated from
    // 2002. Nothing while the date box is empty; the record is shown again.
    void ComprobarMoneda();
    // The user selects a currency option: the amounts typed in the other currency are cleared.
    void ElegirMoneda(bool pesetas);
    // The typed amounts (price or declared value, and base) to 0, computed again.
    void RestaurarDatos();
    // The self-assessment from the record's amounts and rates.
    virtual void CalcularValores() = 0;
    // Writes the record into what the form shows.
    virtual void PresentaDatosDeclaracion() = 0;
    // The user ticks or unticks the presenter box: unticked, the declaration has no presenter.
    void MarcarConPresentador(bool marcado);

    // The data server's check of the fields, with its message and focus.
    virtual bool ValidarCampos() = 0;
    // The numbers and shares of the parties.
    virtual bool ValidarTerceros() = 0;
    // The save vector handed to the record; the key, 0 or less when nothing was saved.
    virtual int32_t GuardarDeclaracion() = 0;
    // The whole road of Aceptar: true when the form must close. After a new declaration or a
    // copy was saved, ClaveEntregada() is its key for the list that LISTA names.
    bool Aceptar();
    int32_t ClaveEntregada() const { return claveEntregada_; }
    // The checks and the save of Imprimir: true when the print dialog may open.
    bool Imprimir();

protected:
    // `moneda` is the currency part of what the form shows; `nifAlImprimir`: printing checks the
    // identity numbers also of an unchanged declaration.
    ModeloDeclaracion(Registro& d, PantallaMoneda& moneda, bool nifAlImprimir)
        : d_(d), moneda_(moneda), nifAlImprimir_(nifAlImprimir) {}

    using Importe = ImporteRegistro<Registro>;
    using Regla = ReglaImporte<Vista, Modelo>;
    // The rules of the record's typed amounts that have any.
    virtual std::span<const Regla> ReglasImportes() const = 0;
    // The formats of the record's amount boxes for a currency, in the order of its list.
    static std::vector<FormatoCaja> Formatos(const QString& moneda);
    // The amount boxes take the formats of the record's currency.
    void FormatosMoneda();
    // A copy is in euros: a peseta declaration's typed amounts converted.
    void CopiaEnEuros();
    // The text of an amount box read as an amount of the record's currency, whose formats the
    // boxes have (FormatosMoneda), so that it compares with the record's amounts.
    dinero::Importe LeerCaja(const QString& texto) const { return dinero::Importe::Leer(texto, d_.Moneda()); }
    // The rows of the record's amounts, in the order of its list, each showing its amount. A
    // typed one's take puts a new amount that its rule accepts into the record; its check tells
    // the refusal the take met and gives the box the focus back; a box that may be closed is
    // shown open or closed by the same flag. A computed one only shows.
    CajasRegistro FilasImportes();
    // The live parties of both collections counted into P_SUJ and P_TRA, as the form finds
    // them when a sub-screen hands back.
    void ContarTerceros();
    // A declaration opened afresh starts without the parties of the one before.
    static void SoltarTerceros();
    // The text of the date box whose date decides the currency.
    virtual const QString& FechaMostrada() const = 0;

    Registro& d_;
    PantallaMoneda& moneda_;
    bool modificado_ = false;

private:
    Modelo& Propio() { return static_cast<Modelo&>(*this); }
    const Modelo& Propio() const { return static_cast<const Modelo&>(*this); }
    // The rule of a typed amount's box, none when it has none.
    const Regla* ReglaDe(const Importe& importe) const;
    bool Cerrada(const Regla* regla) const;
    bool TomarImporte(const Importe& importe, const Regla* regla, const QString& texto);
    void ComprobarImporte(const Importe& importe, const Regla* regla, bool tomada);
    bool Guardar(int32_t& clave);
    // The stored declaration again in place of what was typed, as the form opens it.
    void Recargar();

    bool nifAlImprimir_;
    int32_t claveEntregada_ = 0;
    // The amount whose last take a rule refused, and the rule's message.
    const Importe* rechazada_ = nullptr;
    int rechazo_ = 0;
};
