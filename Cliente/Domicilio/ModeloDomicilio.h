#pragma once
#include <cstdint>
#include <functional>

#include <QString>

#include <optional>

#include "Formas/CajaRegistro.h"
#include "General/ListaReferencia.h"

// A text field of a record, read and written through the record's accessors. A field the record
// does not have reads as empty and takes nothing.
struct CampoTexto {
    std::function<QString()> leer;
    std::function<void(const QString&)> escribir;

    bool Existe() const { return static_cast<bool>(leer); }
    QString operator()() const { return leer ? leer() : QString(); }
    void operator()(const QString& valor) const {
        if (escribir) escribir(valor);
    }
};

// The field of `registro` read by `leer` and written by `escribir`.
template <class Registro>
CampoTexto Campo(Registro& registro, QString (Registro::*leer)() const, void (Registro::*escribir)(const QString&)) {
    return {[&registro, leer] { return (registro.*leer)(); },
            [&registro, escribir](const QString& v) { (registro.*escribir)(v); }};
}

// The address fields of a record. A record that only holds national addresses leaves the kind of
// address, the country and the province name out.
struct CamposDomicilio {
    CampoTexto via;       // street-type code
    CampoTexto codprov;   // province code, two digits
    CampoTexto codpos;    // postal code
    CampoTexto codmun;    // municipality code, chosen in the home province only
    CampoTexto nommun;    // municipality name, typed outside the home province
    CampoTexto tipodomi;  // "N" national, "E" foreign
    CampoTexto pais;      // country of a foreign address
    CampoTexto nomprov;   // province name of a foreign address
};

// The boxes and the pick lists of the address block.
enum class CajaDomicilio { Via, NombreVia, CodProv, NombreProv, CodPos, CodMun, NombreMun, Pais };
enum class ListaDomicilio { Vias, Provincias, Municipios };

// The names a form gives the block's boxes in its table of controls, and the controls the focus
// goes to after a choice of a street type or a municipality (after a province it goes to the
// postal code). A form without foreign addresses has no country.
struct NombresDomicilio {
    const char* via = nullptr;
    const char* nombreVia = nullptr;
    const char* codprov = nullptr;
    const char* nomprov = nullptr;
    const char* codpos = nullptr;
    const char* codmun = nullptr;
    const char* nommun = nullptr;
    const char* pais = nullptr;
    const char* trasVia = nullptr;
    const char* trasMunicipio = nullptr;
};

// The rules of the address block that the presenter, taxpayer and party forms share: street type,
// province, postal code, municipality and, where the record has one, the foreign address. The
// block works on the record's own fields; the names it shows for codes (street type, province,
// municipality) are its own and are not stored, but where the form says so (a municipality code
// typed on a presenter). In the home province (20) the municipality is chosen by its code,
// elsewhere its name is typed; a foreign address has a country and a typed province name instead
// of codes. A code with no item in its pick list is not taken: the list opens instead.
class ModeloDomicilio {
public:
    static constexpr int kProvinciaPropia = 20;

    struct Opciones {
        // The home province is the text "20" for the layout (the taxpayer's rule) rather than any
        // code whose number is 20.
        bool provinciaPorTexto = false;
        // A municipality code typed in stores the name found for it (the presenter's rule); by
        // default the name is only shown.
        bool guardarNombreMunicipio = false;
    };

    // What leaving a code box did.
    enum class Salida {
        Nada,        // the code was the one held, or the box is closed
        Tomado,      // the record took the code
        AbrirLista,  // no item has the code: the pick list opens, the record keeps its code
    };

    // `alTomar` runs whenever the record takes a value from the block (the form's changed flag);
    // `pedirFoco` asks the form's focus for one of its controls, by name.
    ModeloDomicilio(CamposDomicilio campos, Opciones opciones, std::function<void()> alTomar, NombresDomicilio nombres = {},
                    std::function<void(const char*)> pedirFoco = {});

    // The block's boxes, each in its row: its take, the code boxes' check, what it shows, whether it
    // is open to the user and, for the postal code, its display pattern.
    CajasRegistro Cajas();

    const ListasDomicilio& Listas() const { return listas_; }
    // Fills the three pick lists from the reference database, in the current language.
    void CargarListas() { listas_.Cargar(); }
    void CargarListas(ListasDomicilio listas) { listas_ = std::move(listas); }

    // The names of the street type and province held, and with `municipio` the name of the
    // municipality code held (a record loaded from the database).
    void BuscarNombres(bool municipio);
    // Brings the names shown in line with the record after a change: a code that is 0 shows the
    // typed name, if any.
    void Presentar();

    bool Extranjero() const;
    bool ProvinciaPropia() const;
    // Whether a box is open to the user (white, unlocked, in the tab order) in the current layout.
    bool Editable(CajaDomicilio caja) const;
    // The text a box shows.
    QString Mostrado(CajaDomicilio caja) const;
    // Display pattern of the postal-code box: "00000" for a national address, none for a foreign one.
    QString FormatoCodigoPostal() const;
    bool ProvinciaHabilitada() const;  // the province pick list can be opened
    bool MunicipioHabilitado() const;  // the municipality pick list can be opened

    // The take of a code box, whichever way it is left: the record takes a code its list knows,
    // saying nothing; true when it took a new one. An unknown code stays in the box (Mostrado)
    // until the box is left again or a choice is made.
    bool TomarCodigo(ListaDomicilio lista, const QString& texto);
    // The check of a code box on the open form, told whether its take took the code: the unknown
    // code the take left opens the pick list (ListaAbierta) on the name found for it; a province
    // box then drops the code "00".
    Salida ComprobarCodigo(ListaDomicilio lista, bool tomado);
    // Leaving a box that holds its field as typed (the postal code, and the names and the country
    // while they are open): true when the record took a new value.
    bool SalirTexto(CajaDomicilio caja, const QString& texto);

    // The user changed the kind of address (a form with foreign addresses). A foreign address drops
    // the province and municipality, codes and names; a national one drops the country and the
    // names typed for the foreign address and keeps the codes. The street and the postal code stay.
    void CambiarTipo(bool extranjero);

    // The pick list open over the form, if any: one at a time, opened by its button or by the
    // check of its code box.
    std::optional<ListaDomicilio> ListaAbierta() const { return abierta_; }
    void AbrirLista(ListaDomicilio lista) { abierta_ = lista; }
    // The list closed without a choice (Escape): the focus goes back to its code box.
    void CerrarLista();

    // An item chosen in a pick list, by its key and text: the list closes and the focus goes on
    // past the block's part the list fills.
    void ElegirVia(const QString& clave, const QString& texto);
    void ElegirProvincia(const QString& clave, const QString& texto);
    void ElegirMunicipio(const QString& clave, const QString& texto);
    // The item chosen in a list, by its key and text.
    void Elegir(ListaDomicilio lista, const QString& clave, const QString& texto);

    // The item (from 1) selected when a list opens: the first whose text begins with the name
    // shown for its code, else the first; 0 for an empty list.
    int32_t ElementoAlAbrir(ListaDomicilio lista) const;

private:
    const CampoTexto* CampoDe(CajaDomicilio caja) const;
    CajaRegistro Fila(const char* nombre, CajaDomicilio caja);
    CajaRegistro FilaCodigo(const char* nombre, CajaDomicilio caja, ListaDomicilio lista);
    // Closes the list open after a choice and asks the focus for `foco`.
    void Cerrar(const char* foco);
    void PedirFoco(const char* control) const;
    void TomarProvincia(const QString& codigo);
    bool TomarVia(const QString& texto);
    bool TomarCodigoProvincia(const QString& texto);
    bool TomarMunicipio(const QString& texto);
    bool MunicipioTenido(const QString& texto) const;

    CamposDomicilio campos_;
    Opciones opciones_;
    std::function<void()> alTomar_;
    NombresDomicilio nombres_;
    std::function<void(const char*)> pedirFoco_;
    std::optional<ListaDomicilio> abierta_;
    // The code a take could not put in the record, and its box, which shows it still.
    struct SinTomar {
        ListaDomicilio lista;
        QString texto;
    };
    std::optional<SinTomar> sinTomar_;
    ListasDomicilio listas_;
    QString nombreVia_;
    QString nombreProv_;
    QString nombreMun_;
};
