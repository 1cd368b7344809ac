#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include <QString>

#include "Declaraciones/Cajas620.h"
#include "Declaraciones/ModeloDeclaracion.h"
#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cDecDatos620.h"
#include "vb/Variant.h"

// What the entry form of a 620 declaration shows, as the model decides it: every text already
// formatted for its box, what is locked, ticked, selected or enabled. The view copies it onto
// its controls and decides nothing. A text the record keeps as typed is shown from the record.
struct Pantalla620 : PantallaMoneda {
    QString modelo, fechadt;
    bool gasolina = false, diesel = false;  // optmotor(0), optmotor(1) selected
    QString potencia, cilindrada, fechamat, anos;
    bool exento = false;
    bool baseiBloqueada = false;
    QString tipoimp;
    bool conPresentador = false;  // chkConPresentador ticked and enabled
    QString nombrepr, dnipr, nombresp, dnisp;
};

// The rules of the 620 entry form, without the window: opening, display, the transfer date and
// the date of first registration with the years in circulation, the 4 % self-assessment, the
// currency, the marks, the boxes, the checks and the save of Aceptar and Imprimir. It works on the
// shared record oDecDatos620() and the two party collections, shows its messages through
// ui::MsgBox and names the control that must take the focus.
//
// One model lives as long as one showing of the form. The view calls the handler that matches
// the user's action, then copies Pantalla() onto its controls and moves the focus to the control
// TomarFoco() names, if any. Code never raises a handler of the view: where a choice made by
// program runs a handler, the model runs it itself. Aceptar, Imprimir and the hand-over are those
// both forms share (ModeloDeclaracion); printing checks the identity numbers even of an
// unchanged 620 declaration.
class Declaracion620 : public ModeloDeclaracion<cDecDatos620, Pantalla620, Declaracion620> {
public:
    Declaracion620();

    // ---- Opening (Abrir) ----
    void InicializarDeclaracion() override;

    // ---- What the view reads ----
    const Pantalla620& Pantalla() const { return pantalla_; }
    // The formats of the three amount boxes for a currency, in the order they are applied.
    static std::vector<FormatoCaja> FormatosMoneda(const QString& moneda);
    // Each rule of the data server's check with its message and the box that takes the focus.
    static std::span<const reglas::Regla> ReglasServidor();

    // ---- Display ----
    void PresentaDatosDeclaracion() override;

    // ---- Dates ----
    // A date the record can take; otherwise the message that says why, when `avisar`.
    bool ValidarFechaTra(const QString& texto, bool avisar = true);
    bool ValidarFechaMat(const QString& texto, bool avisar = true);
    bool ComprobarFechaTra(const QString& texto);
    bool ComprobarFechaMat(const QString& texto);
    // The date boxes are left with `texto`, in the two steps of every box: the take stores a
    // valid new date (a new transfer date with the currency it allows) and answers whether the
    // record took it; the check refuses what the take left on the screen, saying why and asking
    // the focus back for the box.
    bool TomarFechaTra(const QString& texto);
    void ComprobarFechaTraDejada();
    bool TomarFechaMat(const QString& texto);
    void ComprobarFechaMatDejada();
    // Whole years from the first registration to the transfer, the anniversary completing one;
    // 0 unless both dates are known.
    static int16_t AnosCirculacion(int32_t fechatra, int32_t fechamat);

    // ---- Self-assessment and currency ----
    void CalcularValores() override;
    // The user selects an engine, or ticks a mark.
    void ElegirMotor(bool diesel);
    void MarcarExento(bool marcado);

    // ---- The boxes the user types in, each in one row: its take and its check ----
    CajasRegistro Cajas();

    // ---- Checks and saving ----
    vb::Variant VectorValidacion() const;
    vb::Variant VectorDeclaracion() const;
    bool ValidarCampos() override;
    bool ValidarTerceros() override;
    int32_t GuardarDeclaracion() override;

private:
    using ModeloDeclaracion::FormatosMoneda;
    // The price may not exceed the base; the base may be closed by the exemption, may not fall
    // below the price, and computes the tax.
    static const Regla kReglasImportes[];
    std::span<const Regla> ReglasImportes() const override;
    void Mensaje(int id);
    bool FechaVacia(const QString& texto) const;
    // The box shows the date the record holds.
    static bool FechaTenida(const QString& texto, int32_t fecha);
    // The texts and the engine's figures have nothing to check: their take is the whole leave. A
    // text is a row of the record's field table that names its box.
    bool TomarTexto(QString cDecDatos620::*campo, const QString& texto);
    bool TomarPotencia(const QString& texto);
    bool TomarCilindrada(const QString& texto);
    // The message that refuses a new price, or a new base, against the record's other amount;
    // 0 none.
    int RechazoPrecio(const dinero::Importe& precio) const;
    int RechazoBase(const dinero::Importe& base) const;
    const QString& FechaMostrada() const override { return pantalla_.fechadt; }

    Pantalla620 pantalla_;
};
