#pragma once
#include <cstdint>
#include <functional>

#include <QString>

#include "ListaReferencia.h"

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

    // `alTomar` runs whenever the record takes a value from the block (the form's changed flag).
    ModeloDomicilio(CamposDomicilio campos, Opciones opciones, std::function<void()> alTomar);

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
    // saying nothing; true when it took a new one. An unknown code stays in the box.
    bool TomarCodigo(ListaDomicilio lista, const QString& texto);
    // Leaving a code box with its text, on the open form: the take, then an unknown code opens
    // the pick list (the check).
    Salida SalirVia(const QString& texto);
    // `vaciar` is set when the list opens on the code "00", which the box then drops.
    Salida SalirProvincia(const QString& texto, bool& vaciar);
    Salida SalirMunicipio(const QString& texto);
    // Leaving a box that holds its field as typed (the postal code, and the names and the country
    // while they are open): true when the record took a new value.
    bool SalirTexto(CajaDomicilio caja, const QString& texto);

    // The user changed the kind of address (a form with foreign addresses). A foreign address drops
    // the province and municipality, codes and names; a national one drops the country and the
    // names typed for the foreign address and keeps the codes. The street and the postal code stay.
    void CambiarTipo(bool extranjero);

    // An item chosen in a pick list, by its key and text.
    void ElegirVia(const QString& clave, const QString& texto);
    void ElegirProvincia(const QString& clave, const QString& texto);
    void ElegirMunicipio(const QString& clave, const QString& texto);

    // The item (from 1) selected when a list opens: the first whose text begins with the name
    // shown for its code, else the first; 0 for an empty list.
    int32_t ElementoAlAbrir(ListaDomicilio lista) const;

private:
    const CampoTexto* CampoDe(CajaDomicilio caja) const;
    void TomarProvincia(const QString& codigo);
    bool TomarVia(const QString& texto);
    bool TomarCodigoProvincia(const QString& texto);
    bool TomarMunicipio(const QString& texto);
    bool MunicipioTenido(const QString& texto) const;

    CamposDomicilio campos_;
    Opciones opciones_;
    std::function<void()> alTomar_;
    ListasDomicilio listas_;
    QString nombreVia_;
    QString nombreProv_;
    QString nombreMun_;
};
