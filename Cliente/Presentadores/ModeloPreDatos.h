#pragma once
#include <cstdint>
#include <functional>
#include <span>

#include <QString>

#include "Formas/CajaRegistro.h"
#include "Domicilio/ModeloDomicilio.h"
#include "Presentadores/CajasPre.h"
#include "Formas/PeticionFoco.h"
#include "Formas/ReglaFicha.h"
#include "_cPresenSvr.h"
#include "vb/Variant.h"

class cPreDatos;

// The rules of the presenter entry form, on the shared presenter record and without a window:
// what each box shows, what leaving it takes into the record, the check with its messages, the
// save and the hand-over when the form closes. The form is a view over it; the checks of a
// declaration use ValidarCampos(false) alone.
//
// Boxes are named by their names in cajasPre.
class ModeloPreDatos : public PeticionFoco {
public:
    // Answers of GuardarPresentador, the data server's.
    static constexpr int16_t Guardado = SvrQuelva::_cPresenSvr::Guardado;
    static constexpr int16_t DniExistente = SvrQuelva::_cPresenSvr::DniExistente;
    static constexpr int16_t DniDeOtro = SvrQuelva::_cPresenSvr::DniDeOtro;
    static constexpr int16_t NoGuardado = SvrQuelva::_cPresenSvr::NoGuardado;
    static constexpr int16_t CambiadoPorOtro = SvrQuelva::_cPresenSvr::CambiadoPorOtro;

    // Works on oPreDatos() unless given another record.
    ModeloPreDatos();
    explicit ModeloPreDatos(cPreDatos& registro);
    ModeloPreDatos(const ModeloPreDatos&) = delete;
    ModeloPreDatos& operator=(const ModeloPreDatos&) = delete;

    cPreDatos& Registro() const { return registro_; }
    ModeloDomicilio& Domicilio() { return domicilio_; }
    const ModeloDomicilio& Domicilio() const { return domicilio_; }

    // The form's loading: the pick lists, then the presenter (a stored one, MODO "C", is read
    // again from the database) with the names of its codes; nothing is changed yet.
    void Cargar();
    void CargarDatosPresentador();
    // A typed value or a choice was taken into the record: Aceptar saves.
    bool Modificado() const { return bModificado_; }

    // The text one of the presenter's own boxes shows (the address block shows its own).
    QString Mostrado(const QString& control) const;
    // The presenter's own boxes, each in one row; the address block maps its own.
    CajasRegistro Cajas();
    // Leaving one of the presenter's own boxes (not those of the address block) with its text:
    // true when the record took a new value, so that the form shows the record again.
    bool Salir(const QString& control, const QString& texto);

    // The data server's check of the record. A failed rule shows its message with the program's
    // title and answers false; only with `blnMensajes` it then asks the focus for the rule's
    // box. It reads only the record: it needs no window.
    bool ValidarCampos(bool blnMensajes);
    // Saves the record and answers the data server's result; a refused save is told to the user.
    // When another copy of the program changed the stored presenter since it was loaded, nothing
    // is written and the user may take the stored presenter in place of what was typed (the
    // record is loaded again); another copy that keeps the file locked past the wait is told too,
    // as NoGuardado. The form stays open either way.
    int16_t GuardarPresentador();
    // Aceptar: the check, then the save when something changed; true when the form may close.
    bool Aceptar();
    // The closing hand-over: true when the form goes back to the presenter list, which is then
    // told it is a return.
    bool VolverALista();

    // The records handed to the data server, built from the record.
    vb::Variant vBufferValidacionPresentador() const;
    vb::Variant vBufferPresentador() const;

    // The message and box of each rule the data server's check answers.
    static std::span<const ficha::Regla> ReglasServidor();

private:
    // The stored presenter again in place of what was typed.
    void Recargar();

    cPreDatos& registro_;
    ModeloDomicilio domicilio_;
    bool bModificado_ = false;
};
