/*
 * Keeps an address's fields, its three pick lists and the names shown beside the codes, and
 * decides which boxes can be typed in from the foreign flag and the home province. When a box is
 * left, the form calls its Tomar or Salir method. Tomar stores a code only when its list knows it;
 * Salir also asks the form to open the list when the text is new but unknown. The Elegir methods
 * store the list's choice. The methods that store a value then call alTomar_.
 */
#include "ModeloDomicilio.h"

#include "dinero/FormatoNumero.h"
#include "vb/Conversion.h"

namespace {

// Codes are compared through this number, so leading zeros make no difference: "07" and "7" both
// give the key "c7".
double Valor(const QString& texto) { return vb::Val(texto.toStdString()); }

// The key of a province or municipality item: "c" and the code's number without leading zeros.
QString Clave(double numero) { return QStringLiteral("c") + QString::number(static_cast<long long>(numero)); }

// The code of a province or municipality item: its key without the "c", in the code box's pattern.
QString CodigoDeClave(const QString& clave, const char* formato) {
    // mid(1) drops the leading "c" before the number is read.
    return dinero::FormatearNumero(Valor(clave.mid(1).trimmed()), QLatin1String(formato));
}

}  // namespace

ModeloDomicilio::ModeloDomicilio(CamposDomicilio campos, Opciones opciones, std::function<void()> alTomar)
    : campos_(std::move(campos)), opciones_(opciones), alTomar_(std::move(alTomar)) {}

void ModeloDomicilio::BuscarNombres(bool municipio) {
    // A code that reads as 0 leaves the name as it was. Presentar fills in the names of codeless
    // records.
    if (municipio && Valor(campos_.codmun()) != 0) nombreMun_ = listas_.municipios.Texto(QStringLiteral("c") + campos_.codmun());
    nombreVia_ = listas_.vias.Texto(campos_.via());
    const double provincia = Valor(campos_.codprov());
    if (provincia != 0) nombreProv_ = listas_.provincias.Texto(Clave(provincia));
}

void ModeloDomicilio::Presentar() {
    // A codeless province shows the record's own name text, and only when the record has that
    // field.
    if (Valor(campos_.codprov()) == 0 && campos_.nomprov.Existe()) nombreProv_ = campos_.nomprov();
    if (Valor(campos_.codmun()) == 0) nombreMun_ = campos_.nommun();
}

// A record without tipodomi counts as domestic. Any value other than "N" counts as foreign.
bool ModeloDomicilio::Extranjero() const { return campos_.tipodomi.Existe() && campos_.tipodomi() != QLatin1String("N"); }

bool ModeloDomicilio::ProvinciaPropia() const {
    const QString codigo = campos_.codprov();
    // With provinciaPorTexto the code must be exactly the text "20". Otherwise it is compared as a
    // number, ignoring leading zeros.
    return opciones_.provinciaPorTexto ? codigo == QLatin1String("20") : Valor(codigo) == kProvinciaPropia;
}

// Domestic addresses take a province code, and a municipality code only in the home province,
// where the municipality name is otherwise typed. Foreign addresses take typed province,
// municipality and country names. The street-type name always comes from the list.
bool ModeloDomicilio::Editable(CajaDomicilio caja) const {
    switch (caja) {
    case CajaDomicilio::Via:
    case CajaDomicilio::CodPos: return true;
    case CajaDomicilio::NombreVia: return false;
    case CajaDomicilio::CodProv: return !Extranjero();
    case CajaDomicilio::NombreProv:
    case CajaDomicilio::Pais: return Extranjero();
    case CajaDomicilio::CodMun: return !Extranjero() && ProvinciaPropia();
    case CajaDomicilio::NombreMun: return Extranjero() || !ProvinciaPropia();
    }
    return false;
}

QString ModeloDomicilio::Mostrado(CajaDomicilio caja) const {
    switch (caja) {
    case CajaDomicilio::Via: return campos_.via();
    case CajaDomicilio::NombreVia: return nombreVia_;
    case CajaDomicilio::CodProv: {
        const double provincia = Valor(campos_.codprov());
        return provincia != 0 ? dinero::FormatearNumero(provincia, QStringLiteral("00")) : QString();
    }
    case CajaDomicilio::NombreProv: return nombreProv_;
    case CajaDomicilio::CodPos: {
        const QString codigo = campos_.codpos();
        const double numero = Valor(codigo);
        if (numero == 0) return QString();
        // A foreign postcode is shown as typed. A domestic one uses the five-digit pattern so that
        // leading zeros show. A value reading as 0 is shown blank.
        return Extranjero() ? codigo : dinero::FormatearNumero(numero, FormatoCodigoPostal());
    }
    case CajaDomicilio::CodMun: return Valor(campos_.codmun()) != 0 ? campos_.codmun() : QString();
    case CajaDomicilio::NombreMun: return nombreMun_;
    case CajaDomicilio::Pais: return campos_.pais();
    }
    return QString();
}

QString ModeloDomicilio::FormatoCodigoPostal() const { return Extranjero() ? QString() : QStringLiteral("00000"); }

bool ModeloDomicilio::ProvinciaHabilitada() const { return !Extranjero(); }

bool ModeloDomicilio::MunicipioHabilitado() const { return !Extranjero() && ProvinciaPropia(); }

bool ModeloDomicilio::TomarCodigo(ListaDomicilio lista, const QString& texto) {
    switch (lista) {
    case ListaDomicilio::Vias: return TomarVia(texto);
    case ListaDomicilio::Provincias: return TomarCodigoProvincia(texto);
    // This break falls through to the municipality return below, which also catches any value
    // outside the enum.
    case ListaDomicilio::Municipios: break;
    }
    return TomarMunicipio(texto);
}

bool ModeloDomicilio::TomarVia(const QString& texto) {
    // Text that is already stored returns without calling alTomar_, so leaving an unchanged box
    // changes nothing.
    if (texto == campos_.via()) return false;
    const QString nombre = listas_.vias.Texto(texto);
    // Only keys the list names are stored. An unknown key is left to SalirVia, which opens the
    // list.
    if (nombre.trimmed().isEmpty()) return false;
    nombreVia_ = nombre;
    campos_.via(texto);
    alTomar_();
    return true;
}

ModeloDomicilio::Salida ModeloDomicilio::SalirVia(const QString& texto) {
    if (TomarVia(texto)) return Salida::Tomado;
    if (texto == campos_.via()) return Salida::Nada;
    // For an unknown key the shown name becomes the lookup's empty text, so no stale name stays
    // beside it.
    nombreVia_ = listas_.vias.Texto(texto);
    return Salida::AbrirLista;
}

bool ModeloDomicilio::TomarCodigoProvincia(const QString& texto) {
    if (!Editable(CajaDomicilio::CodProv) || texto == campos_.codprov()) return false;
    const QString nombre = listas_.provincias.Texto(Clave(Valor(texto)));
    if (nombre.trimmed().isEmpty()) return false;
    nombreProv_ = nombre;
    campos_.nomprov(QString());
    TomarProvincia(texto);
    return true;
}

ModeloDomicilio::Salida ModeloDomicilio::SalirProvincia(const QString& texto, bool& vaciar) {
    vaciar = false;
    if (TomarCodigoProvincia(texto)) return Salida::Tomado;
    if (!Editable(CajaDomicilio::CodProv) || texto == campos_.codprov()) return Salida::Nada;
    nombreProv_ = listas_.provincias.Texto(Clave(Valor(texto)));
    campos_.nomprov(QString());
    // vaciar is true only for the text "00", which tells the form to clear the box.
    vaciar = texto == QLatin1String("00");
    return Salida::AbrirLista;
}

// A new province drops the municipality name, and the municipality code too outside the home
// province, where municipalities have no code.
void ModeloDomicilio::TomarProvincia(const QString& codigo) {
    campos_.codprov(codigo);
    if (Valor(codigo) != kProvinciaPropia) campos_.codmun(QString());
    campos_.nommun(QString());
    alTomar_();
}

bool ModeloDomicilio::MunicipioTenido(const QString& texto) const {
    const QString codigo = campos_.codmun();
    // Compares the trimmed text with the stored code exactly, so " 12 " matches "12" but "012"
    // does not. An empty stored code never matches.
    return !codigo.isEmpty() && codigo == texto.trimmed();
}

bool ModeloDomicilio::TomarMunicipio(const QString& texto) {
    if (!Editable(CajaDomicilio::CodMun) || MunicipioTenido(texto)) return false;
    const QString nombre = listas_.municipios.Texto(Clave(Valor(texto)));
    if (nombre.trimmed().isEmpty()) return false;
    nombreMun_ = nombre;
    // guardarNombreMunicipio decides whether the record also keeps the name as text next to the
    // code.
    campos_.nommun(opciones_.guardarNombreMunicipio ? nombreMun_ : QString());
    campos_.codmun(texto);
    alTomar_();
    return true;
}

ModeloDomicilio::Salida ModeloDomicilio::SalirMunicipio(const QString& texto) {
    if (TomarMunicipio(texto)) return Salida::Tomado;
    if (!Editable(CajaDomicilio::CodMun) || MunicipioTenido(texto)) return Salida::Nada;
    nombreMun_ = listas_.municipios.Texto(Clave(Valor(texto)));
    campos_.nommun(opciones_.guardarNombreMunicipio ? nombreMun_ : QString());
    return Salida::AbrirLista;
}

const CampoTexto* ModeloDomicilio::CampoDe(CajaDomicilio caja) const {
    switch (caja) {
    case CajaDomicilio::CodPos: return &campos_.codpos;
    case CajaDomicilio::NombreProv: return &campos_.nomprov;
    case CajaDomicilio::NombreMun: return &campos_.nommun;
    case CajaDomicilio::Pais: return &campos_.pais;
    default: return nullptr;
    }
}

bool ModeloDomicilio::SalirTexto(CajaDomicilio caja, const QString& texto) {
    const CampoTexto* campo = CampoDe(caja);
    // Only boxes backed by a text field are written, and only when the record has that field, the
    // box is editable and the text is new.
    if (!campo || !campo->Existe() || !Editable(caja) || texto == (*campo)()) return false;
    (*campo)(texto);
    alTomar_();
    return true;
}

void ModeloDomicilio::CambiarTipo(bool extranjero) {
    campos_.tipodomi(extranjero ? QStringLiteral("E") : QStringLiteral("N"));
    if (extranjero) {
        campos_.codprov(QString());
        campos_.codmun(QString());
    } else {
        campos_.pais(QString());
    }
    campos_.nomprov(QString());
    campos_.nommun(QString());
    // The names shown are those of the codes kept, never a foreign name the record no longer has.
    nombreProv_.clear();
    nombreMun_.clear();
    // A foreign record has no codes left, so every code reads as 0 and no name is filled. A
    // domestic one gets the names of the codes it kept.
    BuscarNombres(true);
    alTomar_();
}

void ModeloDomicilio::ElegirVia(const QString& clave, const QString& texto) {
    campos_.via(clave);
    nombreVia_ = texto;
    alTomar_();
}

void ModeloDomicilio::ElegirProvincia(const QString& clave, const QString& texto) {
    nombreProv_ = texto;
    campos_.nomprov(QString());
    // The list's key becomes a two-digit province code. TomarProvincia then clears the
    // municipality as any new province does.
    TomarProvincia(CodigoDeClave(clave, "00"));
}

void ModeloDomicilio::ElegirMunicipio(const QString& clave, const QString& texto) {
    nombreMun_ = texto;
    campos_.nommun(QString());
    // Municipality keys become codes through "###".
    campos_.codmun(CodigoDeClave(clave, "###"));
    alTomar_();
}

int32_t ModeloDomicilio::ElementoAlAbrir(ListaDomicilio lista) const {
    const ListaReferencia* items = &listas_.municipios;
    const QString* nombre = &nombreMun_;
    if (lista == ListaDomicilio::Vias) {
        items = &listas_.vias;
        nombre = &nombreVia_;
    } else if (lista == ListaDomicilio::Provincias) {
        items = &listas_.provincias;
        nombre = &nombreProv_;
    }
    if (items->Cantidad() == 0) return 0;
    // Selects the first item whose text starts with the shown name, ignoring case. With no name or
    // no match it selects 1; an empty list gives 0.
    const int32_t posicion = nombre->isEmpty() ? 0 : items->BuscarTexto(*nombre);
    return posicion ? posicion : 1;
}
