#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include <QString>
#include <QStringList>

#include "Declaraciones/Cajas60X.h"
#include "Declaraciones/CatalogoConceptos.h"
#include "Declaraciones/ModeloDeclaracion.h"
#include "Declaraciones/ReglasDeclaracion.h"
#include "Declaraciones/cDecDatos60x.h"
#include "vb/Variant.h"

class cConcepto;

// What the entry form of a 60A, 60S or 60T declaration shows, as the model decides it: every
// text already formatted for its box, what is locked, enabled, ticked or visible. The view
// copies it onto its controls and decides nothing.
struct Pantalla60X : PantallaMoneda {
    QString modelo, fecha, referencia, codcon;
    bool tipoDocPrivado = false;    // opttipodoc(1) "Priv." selected, else opttipodoc(0)
    bool tipoDocHabilitado = true;  // FraTipoDoc and both document-type options
    QString notfed, numpro;
    bool notfedBloqueado = false;  // txtnotfed and txtnumpro
    std::array<QString, 2> identificacion;
    std::array<QString, 3> refcat, recibi;
    bool catastroBloqueado = false;  // the three references and the three receipts
    bool valordBloqueado = false;
    bool exentoHabilitado = true;  // chkexento and chknosujeto
    bool exento = false, nosujeto = false;
    QString beneficio;
    bool baseiBloqueada = false;
    QString porred;
    bool porredBloqueado = true;
    bool tipoEnLista = false;  // cmbtipoimp shown (txttipoimp hidden), else the other way
    int32_t tipoElegido = -1;  // the entry of cmbtipoimp selected, -1 none
    QString tipoimp;           // txttipoimp
    QString porbon;
    bool porbonBloqueado = true;
    bool conPresentador = false;  // chkConPresentador ticked and enabled
    QString nombrepr, dnipr, nombresp, dnisp;
    bool bannerTUA = false;  // the main window shows the TUA/TUB banner of the language
};

// The rules of the 60A, 60S and 60T entry form, without the window: opening, the accrual date and
// the concept version, the concept and the rate (all three from the model's concept table, read
// once as the form opens), the self-assessment and the currency, the marks,
// what each box does when it is left, the checks and the save of Aceptar and Imprimir. It works
// on the shared record oDecDatos60x(), the concept oConcepto() and the two party collections,
// shows its messages through ui::MsgBox and names the control that must take the focus.
//
// One model lives as long as one showing of the form (the form's flags start again with it). The
// view calls the handler that matches the user's action, then copies Pantalla() onto its
// controls and moves the focus to the control TomarFoco() names, if any. Aceptar, Imprimir and
// the hand-over are those both forms share (ModeloDeclaracion). Code never raises a handler of
// the view: where a choice made by program runs a handler, the model runs it itself.
class Declaracion60X : public ModeloDeclaracion<cDecDatos60x, Pantalla60X, Declaracion60X> {
public:
    Declaracion60X();

    // ---- Opening (Abrir) ----
    void InicializarDeclaracion() override;

    // ---- What the view reads ----
    const Pantalla60X& Pantalla() const { return pantalla_; }
    const QStringList& Conceptos() const { return conceptos_; }
    int32_t ConceptoElegido() const { return conceptoElegido_; }
    const QStringList& TiposImpositivos() const { return tipos_; }
    // The formats of the seven amount boxes for a currency, in the order they are applied
    // (Pantalla().monedaFormatos names the currency the boxes have now).
    static std::vector<FormatoCaja> FormatosMoneda(const QString& moneda);
    // Each rule of the data server's check with its message and the box that takes the focus.
    static std::span<const reglas::Regla> ReglasServidor();

    // ---- Display ----
    // Writes the record into Pantalla() and decides the locks by the concept.
    void PresentaDatosDeclaracion() override;

    // ---- Accrual date and concept version ----
    // A valid date within the configured limits; otherwise message 140 or the range message,
    // when `avisar`.
    bool ValidarFecha(const QString& texto, bool avisar = true);
    // Stores a valid date and takes the concepts of its version when the version changes.
    bool ComprobarFecha(const QString& texto);
    void ActualizarConceptosFecha();
    // The date box is left with `texto`, in the two steps of every box: the take stores a valid
    // new date, with the concepts of its version and the currency it allows, and answers whether
    // the record took it; the check refuses what the take left on the screen, saying why and
    // asking the focus back for the box.
    bool TomarFecha(const QString& texto);
    void ComprobarFechaDejada();

    // ---- Concept and rate ----
    void AplicarConcepto();
    void CargarTiposImpositivos();
    // The user picks an entry of the concept list (-1 none), or leaves the list with a text. A
    // text that names no concept is refused (message 145), unless the user is going back to
    // the date: the concept then stays as it was.
    void ClickConcepto(int32_t indice);
    bool TomarTextoConcepto(const QString& texto);
    void ComprobarTextoConcepto(const QString& texto, bool haciaLaFecha);
    // The same for the rate list.
    void ClickTipo(int32_t indice);
    bool TomarTextoTipo(const QString& texto);
    void ComprobarTextoTipo(const QString& texto);

    // ---- Self-assessment and currency ----
    void CalcularValores() override;
    // The fixed-scale tax in units of MONEDA, not rounded.
    double CalcularCuota() const;
    // The user selects a document-type option, or ticks a mark.
    void ElegirTipoDoc(bool privado);
    void MarcarExento(bool marcado);
    void MarcarNoSujeto(bool marcado);

    // ---- The boxes the user types in, each in one row: its take and its check ----
    // The date, the texts, the amounts and the percentages; the two lists are the view's own.
    CajasRegistro Cajas();

    // ---- Checks and saving ----
    // The two vectors the data server checks and saves, from the record and the concept.
    vb::Variant VectorValidacion() const;
    vb::Variant VectorDeclaracion() const;
    bool ValidarCampos() override;
    bool ValidarTerceros() override;
    int32_t GuardarDeclaracion() override;

private:
    using ModeloDeclaracion::FormatosMoneda;
    // The declared value may be closed by the concept and may not exceed the base; the base may be
    // closed by the marks, may not fall below the declared value, computes the tax and moves the
    // user on to the reduction. The other amounts have no rule.
    static const Regla kReglasImportes[];
    std::span<const Regla> ReglasImportes() const override;
    QString Texto(int id) const;
    void Mensaje(int id, int estilo);
    bool FechaVacia() const;
    // The box shows the date the record holds.
    bool FechaTenida(const QString& texto) const;
    const QString& FechaMostrada() const override { return pantalla_.fecha; }
    void PrepararListas();
    static QString TextoTipo(double tipo);
    void TomarConcepto(int32_t indice);
    bool EsElConcepto(int32_t indice) const;
    void TomarTipo();
    void Marcar(bool marcado, bool exento);
    bool EsPrestamo60A() const;
    // The texts and the percentages have nothing to check: their take is the whole leave.
    enum class Caja { Referencia, Notfed, Numpro, Identificacion, Refcat, Recibi, Beneficio };
    bool TomarTexto(Caja caja, int16_t indice, const QString& texto);
    bool TomarPorcentaje(bool bonificacion, const QString& texto);
    // The message that refuses a new base, or a new declared value, against the record's other
    // amount; 0 none.
    int RechazoBase(const dinero::Importe& base) const;
    int RechazoValorDeclarado(const dinero::Importe& valor) const;
    // A base taken moves the user on to the reduction when it is open.
    void SeguirBase();

    cConcepto& c_;
    CatalogoConceptos catalogo_;
    Pantalla60X pantalla_;
    QStringList conceptos_;
    int32_t conceptoElegido_ = -1;
    QStringList tipos_;
};
