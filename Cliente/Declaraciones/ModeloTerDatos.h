#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <optional>

#include <QString>

#include "Formas/CajaRegistro.h"
#include "Domicilio/ModeloDomicilio.h"
#include "Terceros/CajasTer.h"
#include "Formas/PeticionFoco.h"
#include "Formas/ReglaFicha.h"
#include "vb/Variant.h"

class cTerDatos;

// The rules of the party entry form, on the shared party working record and without a window:
// what each box shows and whether it can be typed in, what leaving it takes into the record,
// the role and the two "foreign" switches, the check with its messages, Aceptar, Siguiente, the
// way out to the taxpayer selection and the hand-over when the form closes (to the party list
// or back to the declaration form). The form is a view over it.
//
// Boxes are named by their names in cajasTer.
class ModeloTerDatos : public PeticionFoco {
public:
    explicit ModeloTerDatos(cTerDatos& registro);
    ModeloTerDatos();
    ModeloTerDatos(const ModeloTerDatos&) = delete;
    ModeloTerDatos& operator=(const ModeloTerDatos&) = delete;

    cTerDatos& Registro() const { return registro_; }
    ModeloDomicilio& Domicilio() { return domicilio_; }
    const ModeloDomicilio& Domicilio() const { return domicilio_; }

    // The form's loading: the pick lists, then the party by the way the form was entered
    // (ENTRADA), and the names of its codes.
    void Cargar();
    void CargarDatosTercero();
    // The party has changes not yet accepted.
    bool Modificado() const { return bModificado_; }
    // The user edits a box: what it shows is a change not yet accepted, before the box is left.
    void Editar() { bModificado_ = true; }

    // A new party, not yet accepted: only then can its role, the kind of identity number and
    // the identity number itself be changed.
    bool Nuevo() const;
    bool Transmitente() const;
    bool DniExtranjero() const;

    // The text one of the party's own boxes shows (the address block shows its own).
    QString Mostrado(const QString& control) const;
    // The party's own boxes, each in one row: its take (Salir) and, for the identity number, its
    // check (CargarContribuyente); the share's row only shows it.
    CajasRegistro Cajas();
    // The take of one of the party's own boxes, but the share, with its text: true when the record
    // took a new value. It tells nothing and calls nobody.
    bool Salir(const QString& control, const QString& texto);
    // The step after a new identity number was taken, only while the form is the user's: a
    // taxpayer the register knows brings his name and address; otherwise what was typed stays
    // and the party will be a new taxpayer.
    void CargarContribuyente(bool tomado);
    // The take of the share box, with its value in hundredths of a percent. The record takes a
    // share it can hold (above 0, at most 100), however the box is left: true when that is a new
    // share. Nothing else is taken, and nothing is told.
    bool TomarPorcentaje(int64_t centesimas);
    enum class Porcentaje {
        Nada,        // the share held
        Restaurado,  // above 100 (told) or 0: the box shows the share held again
        Tomado,      // the record took it: the focus goes on to Aceptar
    };
    // Then, when the user leaves the box on a form that stays, what the share left: `tomado` is
    // what TomarPorcentaje said, and what it could not take is told.
    Porcentaje ComprobarPorcentaje(bool tomado);

    // The role options and the two switches.
    void ElegirRol(bool transmitente);
    void MarcarDniExtranjero(bool marcado);
    void MarcarDomicilioExtranjero(bool marcado);

    // The buttons as the state of the party asks.
    struct Botones {
        bool siguienteVisible, siguienteHabilitado;
        bool contribuyentesVisible, contribuyentesHabilitado;
        bool aceptarHabilitado;
        bool atras;               // the cancel button reads " &Atrás" rather than "&Cancelar"
        bool colocacionEntrada;   // four buttons in a row (a party being added)
    };
    Botones EstadoBotones() const;

    // The data server's check of the party; a failed rule shows its message with the form's
    // caption and asks the focus for the rule's box.
    bool ValidarCampos();
    // Aceptar: true when the form closes (an existing party accepted). When another copy of the
    // program saved the party's taxpayer since the form took him, nothing is written and the user
    // may take the stored taxpayer in place of what was typed (role and share stay).
    bool Aceptar();
    // Siguiente: a fresh party, the accepted one stays in its collection.
    void Siguiente();
    // Contribuyentes: the taxpayer selection starts at the party's taxpayer; the form closes
    // without handing anything back.
    void Contribuyentes();
    // The hand-over when the form closes: the screen to show next ("" none). Back to the party
    // list it selects the party last shown; back to the declaration form it takes off the
    // form's "T" from LISTA and hands over the first live subject liable.
    QString Cerrar();

    // The record handed to the data server's check.
    vb::Variant vBufferValidacionTercero() const;

    // The message and box of each rule the data server's check answers.
    static std::span<const ficha::Regla> ReglasServidor();

private:
    // The stored taxpayer of the party's identity number again in place of what was typed.
    void Recargar();

    cTerDatos& registro_;
    ModeloDomicilio domicilio_;
    bool bModificado_ = false;
    bool bSeleccionando_ = false;
    // The share the last take refused: the message that says why (0 none), unset when it
    // refused none.
    std::optional<int> porcentajeRechazado_;
};
