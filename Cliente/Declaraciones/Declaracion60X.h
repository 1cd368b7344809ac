#pragma once
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <QString>
#include <QStringList>

#include "vb/Variant.h"

class cDecDatos60x;
class cConcepto;

// What the entry form of a 60A, 60S or 60T declaration shows, as the model decides it: every
// text already formatted for its box, what is locked, enabled, ticked or visible. The view
// copies it onto its controls and decides nothing.
struct Pantalla60X {
    QString modelo, fecha, referencia, codcon;
    bool pesetas = false;           // optmoneda(0) "Ptas." selected, else optmoneda(1) "Eur."
    bool monedaHabilitada = false;  // both currency options enabled
    bool tipoDocPrivado = false;    // opttipodoc(1) "Priv." selected, else opttipodoc(0)
    bool tipoDocHabilitado = true;  // FraTipoDoc and both document-type options
    QString notfed, numpro;
    bool notfedBloqueado = false;  // txtnotfed and txtnumpro
    std::array<QString, 2> identificacion;
    std::array<QString, 3> refcat, recibi;
    bool catastroBloqueado = false;  // the three references and the three receipts
    QString valord;
    bool valordBloqueado = false;
    bool exentoHabilitado = true;  // chkexento and chknosujeto
    bool exento = false, nosujeto = false;
    QString beneficio;
    QString basei;
    bool baseiBloqueada = false;
    QString porred;
    bool porredBloqueado = true;
    QString impred, basel;
    bool tipoEnLista = false;  // cmbtipoimp shown (txttipoimp hidden), else the other way
    int32_t tipoElegido = -1;  // the entry of cmbtipoimp selected, -1 none
    QString tipoimp;           // txttipoimp
    QString cuota, porbon;
    bool porbonBloqueado = true;
    QString impbon, total;
    bool conPresentador = false;  // chkConPresentador ticked and enabled
    QString nombrepr, dnipr, nombresp, dnisp;
    bool bannerTUA = false;  // the main window shows the TUA/TUB banner of the language
    // The currency whose formats the seven amount boxes have (FormatosMoneda): "E" or "P".
    QString monedaFormatos;
};

// How an amount box shows its amount in a currency.
struct FormatoCaja {
    const char* caja;  // the box's name
    int16_t decimales;
    int16_t enteros;
    QString formato;
};

// The rules of the 60A, 60S and 60T entry form, without the window: opening, the accrual date and
// the concept version, the concept and the rate, the self-assessment and the currency, the marks,
// what each box does when it is left, the checks and the save of Aceptar and Imprimir. It works
// on the shared record oDecDatos60x(), the concept oConcepto() and the two party collections,
// shows its messages through ui::MsgBox and names the control that must take the focus.
//
// One model lives as long as one showing of the form (the form's flags start again with it). The
// view calls the handler that matches the user's action, then copies Pantalla() onto its
// controls and moves the focus to the control TomarFoco() names, if any. Code never raises a handler of
// the view: where a choice made by program runs a handler, the model runs it itself.
class Declaracion60X {
public:
    Declaracion60X();

    // ---- Opening ----
    // Prepares the declaration by ENTRADA and MODO: back from a sub-screen, or opened afresh
    // (new, stored, copy), then shows it and sets the currency options.
    void Abrir();
    void InicializarDeclaracion();
    void CargarMoneda();

    // ---- What the view reads ----
    const Pantalla60X& Pantalla() const { return pantalla_; }
    // The control that must take the focus after the last handler, "" none; reading it
    // forgets it.
    QString TomarFoco() { return std::exchange(foco_, QString()); }
    // The declaration differs from the stored one; Aceptar and Imprimir save only then.
    bool Modificado() const { return modificado_; }
    const QStringList& Conceptos() const { return conceptos_; }
    int32_t ConceptoElegido() const { return conceptoElegido_; }
    const QStringList& TiposImpositivos() const { return tipos_; }
    // The formats of the seven amount boxes for a currency, in the order they are applied.
    static std::vector<FormatoCaja> FormatosMoneda(const QString& moneda);
    // The screen to show when the form closes: by LISTA as a whole, "" none.
    QString PantallaAlCerrar() const;
    // The party screen the Intervinientes button opens: the list once there are parties, else
    // the party form for a first party.
    QString PantallaTerceros() const;
    // Before the form hands over to a party, presenter or print screen: LISTA gets its "T".
    void AntesDeSubpantalla();

    // ---- Display ----
    // Writes the record into Pantalla() and decides the locks by the concept.
    void PresentaDatosDeclaracion();

    // ---- Accrual date and concept version ----
    // A valid date within the configured limits; otherwise message 140 or the range message.
    bool ValidarFecha(const QString& texto);
    // Stores a valid date and reloads the concepts when its version changes.
    bool ComprobarFecha(const QString& texto);
    void ActualizarConceptosFecha();
    // The date box is left with `texto`.
    void SalirFecha(const QString& texto);

    // ---- Concept and rate ----
    void AplicarConcepto();
    void CargarTiposImpositivos();
    // The user picks an entry of the concept list (-1 none), or leaves the list with a text.
    void ClickConcepto(int32_t indice);
    void SalirConcepto(const QString& texto);
    // The same for the rate list.
    void ClickTipo(int32_t indice);
    void SalirTipo(const QString& texto);

    // ---- Self-assessment and currency ----
    void CalcularValores();
    // The fixed-scale tax in units of MONEDA, not rounded.
    double CalcularCuota() const;
    void ComprobarMoneda();
    void RestaurarDatos();
    // The user selects a currency option, a document-type option, or ticks a mark.
    void ElegirMoneda(bool pesetas);
    void ElegirTipoDoc(bool privado);
    void MarcarExento(bool marcado);
    void MarcarNoSujeto(bool marcado);
    void MarcarConPresentador(bool marcado);

    // ---- The boxes, when they are left with the text they show ----
    enum class Caja { Referencia, Notfed, Numpro, Identificacion, Refcat, Recibi, Beneficio };
    void SalirTexto(Caja caja, int16_t indice, const QString& texto);
    // The base and the declared value, each with the other box's text as it shows.
    void SalirBase(const QString& texto, const QString& textoValord);
    void SalirValorDeclarado(const QString& texto, const QString& textoBase);
    void SalirPorcentaje(bool bonificacion, const QString& texto);

    // ---- Checks and saving ----
    // The two vectors the data server checks and saves, from the record and the concept.
    vb::Variant VectorValidacion() const;
    vb::Variant VectorDeclaracion() const;
    bool ValidarCampos();
    bool ValidarTerceros();
    // The save vector handed to the record; the key, 0 or less when nothing was saved.
    int32_t GuardarDeclaracion();
    // The whole road of Aceptar: true when the form must close. After a new declaration or a
    // copy was saved, ClaveEntregada() is its key for the list that LISTA names.
    bool Aceptar();
    int32_t ClaveEntregada() const { return claveEntregada_; }
    // The checks and the save of Imprimir: true when the print dialog may open.
    bool Imprimir();

private:
    // What a change of date puts back when it fails half-way.
    struct Estado;
    Estado EstadoActual() const;
    void Restaurar(const Estado& estado);

    QString Texto(int id) const;
    void Mensaje(int id, int estilo);
    bool FechaVacia() const;
    void PrepararListas();
    void FormatosMoneda();
    int16_t Decimales() const;
    double LeerCaja(const QString& texto) const;
    QString Importe(double valor, const char* caja) const;
    static QString TextoTipo(double tipo);
    void TomarConcepto(int32_t indice);
    void TomarTipo();
    void Marcar(bool marcado, bool exento);
    bool EsPrestamo60A() const;
    bool Guardar(int32_t& clave);

    cDecDatos60x& d_;
    cConcepto& c_;
    Pantalla60X pantalla_;
    QString foco_;
    bool modificado_ = false;
    QStringList conceptos_;
    int32_t conceptoElegido_ = -1;
    QStringList tipos_;
    int32_t claveEntregada_ = 0;
};
