#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include <QString>

#include "Formas/CajaRegistro.h"
#include "Domicilio/ModeloDomicilio.h"
#include "Contribuyentes/CajasCon.h"
#include "Formas/PeticionFoco.h"
#include "Formas/ReglaFicha.h"
#include "_cContribSvr.h"
#include "vb/Variant.h"

class cConDatos;

// The rules of the taxpayer entry form, on the shared taxpayer record and without a window: what
// each box shows, what leaving it takes into the record, the two check boxes (another document,
// foreign address), the check with its messages and boxes, the save with its refusals and the
// hand-over when the form closes. The form is a view over it.
//
// Boxes are named by their names in cajasCon.
class ModeloConDatos : public PeticionFoco {
public:
    // Answers of GuardarContribuyente, the data server's.
    static constexpr int16_t Guardado = SvrQuelva::_cContribSvr::Guardado;
    static constexpr int16_t DniExistente = SvrQuelva::_cContribSvr::DniExistente;
    static constexpr int16_t DniDeOtro = SvrQuelva::_cContribSvr::DniDeOtro;
    static constexpr int16_t NoGuardado = SvrQuelva::_cContribSvr::NoGuardado;
    static constexpr int16_t CambiadoPorOtro = SvrQuelva::_cContribSvr::CambiadoPorOtro;

    // Works on oConDatos() unless given another record.
    ModeloConDatos();
    explicit ModeloConDatos(cConDatos& registro);
    ModeloConDatos(const ModeloConDatos&) = delete;
    ModeloConDatos& operator=(const ModeloConDatos&) = delete;

    cConDatos& Registro() const { return registro_; }
    ModeloDomicilio& Domicilio() { return domicilio_; }
    const ModeloDomicilio& Domicilio() const { return domicilio_; }

    // The form's loading: the pick lists, then the taxpayer (a stored one, MODO "C", is read again
    // from the database) with the names of its codes; nothing is changed yet.
    void Cargar();
    void CargarDatosContribuyente();
    // A typed value, a choice or a tick was taken into the record: Aceptar saves.
    bool Modificado() const { return bModificado_; }

    // The text one of the taxpayer's own boxes shows (the address block shows its own).
    QString Mostrado(const QString& control) const;
    // The taxpayer's own boxes, each in one row; the address block maps its own.
    CajasRegistro Cajas();
    // Leaving one of the taxpayer's own boxes with its text: true when the record took a new
    // value, so that the form shows the record again.
    bool Salir(const QString& control, const QString& texto);

    // The two check boxes as the record has them.
    bool DniExtranjero() const;
    bool DomicilioExtranjero() const;
    // The user ticked or cleared a check box; the focus goes to the box it concerns.
    void MarcarDniExtranjero(bool marcado);
    void MarcarDomicilioExtranjero(bool marcado);

    // The data server's check of the record. A failed rule shows its message with the form's
    // caption as title, asks the focus for the rule's box and answers false.
    bool ValidarCampos();
    // Saves the record and answers the data server's result; a refused save is told to the user.
    // When another copy of the program changed the stored taxpayer since it was loaded, nothing
    // is written and the user may take the stored taxpayer in place of what was typed (the
    // record is loaded again); another copy that keeps the file locked past the wait is told too,
    // as NoGuardado. The form stays open either way.
    int16_t GuardarContribuyente();
    // Aceptar: the check, then the save when something changed; true when the form may close.
    // A new taxpayer saved from the taxpayer list becomes the list's chosen one.
    bool Aceptar();
    // The closing hand-over: true when the form goes back to the taxpayer list, which is then
    // told it is a return.
    bool VolverALista();

    // The records handed to the data server, built from the record.
    vb::Variant vBufferValidacionContribuyente() const;
    vb::Variant vBufferContribuyente() const;

    // The message and box of each rule the data server's check answers.
    static std::span<const ficha::Regla> ReglasServidor();

private:
    // The stored taxpayer again in place of what was typed.
    void Recargar();

    cConDatos& registro_;
    ModeloDomicilio domicilio_;
    bool bModificado_ = false;
};
