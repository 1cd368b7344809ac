/*
 * Implements the address block's rules over a record's text fields, reached through the CampoTexto
 * accessors in campos_. Cajas builds one row per box whose lambdas capture this, so the rows route
 * every take, check, display and lock question back to this object, and a copy of the model leaves
 * them bound to the original. Leaving a code box runs TomarCodigo and then ComprobarCodigo. A code
 * its list knows goes into the record; an unknown one waits in sinTomar_, still shown, and the
 * check opens the pick list in abierta_. Elegir closes that list and moves the focus on, and every
 * change to the record calls alTomar_.
 */
#include "ModeloDomicilio.h"

#include <utility>

#include "dinero/FormatoNumero.h"
#include "vb/Conversion.h"

namespace {

// Reads a code as a number in the vb::Val manner, so an empty code reads as 0, which the block
// treats as no code.
double Valor(const QString& texto) { return vb::Val(texto.toStdString()); }

// The key of a province or municipality item: "c" and the code's number without leading zeros.
QString Clave(double numero) { return QStringLiteral("c") + QString::number(static_cast<long long>(numero)); }

// The code of a province or municipality item: its key without the "c", in the code box's pattern.
QString CodigoDeClave(const QString& clave, const char* formato) {
    // The key's text after its first character, trimmed, read as a number and formatted with the
    // box's pattern; for example "c7" becomes 7 before formatting.
    return dinero::FormatearNumero(Valor(clave.mid(1).trimmed()), QLatin1String(formato));
}

// The code box of each pick list.
CajaDomicilio CajaDe(ListaDomicilio lista) {
    switch (lista) {
    case ListaDomicilio::Vias: return CajaDomicilio::Via;
    case ListaDomicilio::Provincias: return CajaDomicilio::CodProv;
    case ListaDomicilio::Municipios: break;
    }
    // Municipios leaves the switch to reach this return, so any value outside the three lists also
    // maps to the municipality box.
    return CajaDomicilio::CodMun;
}

}  // namespace

ModeloDomicilio::ModeloDomicilio(CamposDomicilio campos, Opciones opciones, std::function<void()> alTomar,
                                 NombresDomicilio nombres, std::function<void(const char*)> pedirFoco)
    : campos_(std::move(campos)),
      opciones_(opciones),
      alTomar_(std::move(alTomar)),
      nombres_(nombres),
      pedirFoco_(std::move(pedirFoco)) {}

// A plain row: its take is SalirTexto, it has no check, and what it shows and whether it is open
// are asked again each time, so they follow the current layout.
CajaRegistro ModeloDomicilio::Fila(const char* nombre, CajaDomicilio caja) {
    CajaRegistro fila{nombre, [this, caja](const QString& texto) { return SalirTexto(caja, texto); }, {},
                      [this, caja] { return Mostrado(caja); }, [this, caja] { return Editable(caja); }};
    // The street-type name is only shown and is never editable, so its row takes nothing.
    if (caja == CajaDomicilio::NombreVia) fila.tomar = {};
    // The pattern is asked for each time, so a change of address kind switches it between "00000"
    // and none.
    if (caja == CajaDomicilio::CodPos) fila.formato = [this] { return FormatoCodigoPostal(); };
    return fila;
}

// The check's lambda discards the Salida; the list it opens is left in abierta_ for ListaAbierta
// to report.
CajaRegistro ModeloDomicilio::FilaCodigo(const char* nombre, CajaDomicilio caja, ListaDomicilio lista) {
    CajaRegistro fila = Fila(nombre, caja);
    fila.tomar = [this, lista](const QString& texto) { return TomarCodigo(lista, texto); };
    fila.comprobar = [this, lista](bool tomado) { ComprobarCodigo(lista, tomado); };
    return fila;
}

CajasRegistro ModeloDomicilio::Cajas() {
    const NombresDomicilio& n = nombres_;
    CajasRegistro cajas = {
        FilaCodigo(n.via, CajaDomicilio::Via, ListaDomicilio::Vias),
        Fila(n.nombreVia, CajaDomicilio::NombreVia),
        FilaCodigo(n.codprov, CajaDomicilio::CodProv, ListaDomicilio::Provincias),
        Fila(n.nomprov, CajaDomicilio::NombreProv),
        Fila(n.codpos, CajaDomicilio::CodPos),
        FilaCodigo(n.codmun, CajaDomicilio::CodMun, ListaDomicilio::Municipios),
        Fila(n.nommun, CajaDomicilio::NombreMun),
    };
    // The country row exists only when the form names a country box.
    if (n.pais) cajas.push_back(Fila(n.pais, CajaDomicilio::Pais));
    return cajas;
}

void ModeloDomicilio::PedirFoco(const char* control) const {
    if (pedirFoco_ && control) pedirFoco_(control);
}

// The municipality key is "c" and the held code text as it stands, while the province key goes
// through Clave. A code of 0 leaves the name shown before untouched.
void ModeloDomicilio::BuscarNombres(bool municipio) {
    if (municipio && Valor(campos_.codmun()) != 0) nombreMun_ = listas_.municipios.Texto(QStringLiteral("c") + campos_.codmun());
    nombreVia_ = listas_.vias.Texto(campos_.via());
    const double provincia = Valor(campos_.codprov());
    if (provincia != 0) nombreProv_ = listas_.provincias.Texto(Clave(provincia));
}

void ModeloDomicilio::Presentar() {
    // Records holding only national addresses have no province-name field, so the name shown is
    // left as it is.
    if (Valor(campos_.codprov()) == 0 && campos_.nomprov.Existe()) nombreProv_ = campos_.nomprov();
    if (Valor(campos_.codmun()) == 0) nombreMun_ = campos_.nommun();
}

bool ModeloDomicilio::Extranjero() const { return campos_.tipodomi.Existe() && campos_.tipodomi() != QLatin1String("N"); }

bool ModeloDomicilio::ProvinciaPropia() const {
    const QString codigo = campos_.codprov();
    // "020" counts as home by number (20) but not by text, since only the exact text "20" matches
    // that rule.
    return opciones_.provinciaPorTexto ? codigo == QLatin1String("20") : Valor(codigo) == kProvinciaPropia;
}

bool ModeloDomicilio::Editable(CajaDomicilio caja) const {
    switch (caja) {
    case CajaDomicilio::Via:
    case CajaDomicilio::CodPos: return true;
    case CajaDomicilio::NombreVia: return false;
    case CajaDomicilio::CodProv: return !Extranjero();
    case CajaDomicilio::NombreProv:
    case CajaDomicilio::Pais: return Extranjero();
    // A municipality code only applies to a national address in the home province; its name box
    // takes the opposite case.
    case CajaDomicilio::CodMun: return !Extranjero() && ProvinciaPropia();
    case CajaDomicilio::NombreMun: return Extranjero() || !ProvinciaPropia();
    }
    return false;
}

QString ModeloDomicilio::Mostrado(CajaDomicilio caja) const {
    // A code the take could not store stays shown in its own box instead of the record's value.
    if (sinTomar_ && CajaDe(sinTomar_->lista) == caja) return sinTomar_->texto;
    switch (caja) {
    case CajaDomicilio::Via: return campos_.via();
    case CajaDomicilio::NombreVia: return nombreVia_;
    case CajaDomicilio::CodProv: {
        const double provincia = Valor(campos_.codprov());
        // A province code of 0 shows empty; any other shows in the two-digit pattern.
        return provincia != 0 ? dinero::FormatearNumero(provincia, QStringLiteral("00")) : QString();
    }
    case CajaDomicilio::NombreProv: return nombreProv_;
    case CajaDomicilio::CodPos: {
        const QString codigo = campos_.codpos();
        const double numero = Valor(codigo);
        if (numero == 0) return QString();
        // A foreign postal code shows exactly as typed; a national one is reformatted to five
        // digits.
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
    // A new take of the same box drops the code left pending by the previous one.
    if (sinTomar_ && sinTomar_->lista == lista) sinTomar_.reset();
    bool tomado = false;
    bool tenido = false;
    switch (lista) {
    case ListaDomicilio::Vias:
        tomado = TomarVia(texto);
        tenido = texto == campos_.via();
        break;
    case ListaDomicilio::Provincias:
        tomado = TomarCodigoProvincia(texto);
        tenido = !Editable(CajaDomicilio::CodProv) || texto == campos_.codprov();
        break;
    case ListaDomicilio::Municipios:
        tomado = TomarMunicipio(texto);
        tenido = !Editable(CajaDomicilio::CodMun) || MunicipioTenido(texto);
        break;
    }
    // Only a code that was neither taken nor already held in an open box is kept pending. For
    // example, province "99" with no list item and a held "20" gives sinTomar_ = {Provincias,
    // "99"}.
    if (!tomado && !tenido) sinTomar_ = SinTomar{lista, texto};
    return tomado;
}

ModeloDomicilio::Salida ModeloDomicilio::ComprobarCodigo(ListaDomicilio lista, bool tomado) {
    if (tomado) return Salida::Tomado;
    // With nothing pending for this list the check does nothing, so a known or unchanged code
    // never opens a list.
    if (!sinTomar_ || sinTomar_->lista != lista) return Salida::Nada;
    QString& texto = sinTomar_->texto;
    switch (lista) {
    case ListaDomicilio::Vias: nombreVia_ = listas_.vias.Texto(texto); break;
    case ListaDomicilio::Provincias:
        nombreProv_ = listas_.provincias.Texto(Clave(Valor(texto)));
        campos_.nomprov(QString());
        // The pending province "00" is emptied, so the box shows blank while the list is open.
        if (texto == QLatin1String("00")) texto.clear();
        break;
    case ListaDomicilio::Municipios:
        nombreMun_ = listas_.municipios.Texto(Clave(Valor(texto)));
        campos_.nommun(opciones_.guardarNombreMunicipio ? nombreMun_ : QString());
        break;
    }
    abierta_ = lista;
    return Salida::AbrirLista;
}

bool ModeloDomicilio::TomarVia(const QString& texto) {
    // An unchanged code takes nothing and does not raise alTomar_; a code whose name in the list
    // is blank means no item has it.
    if (texto == campos_.via()) return false;
    const QString nombre = listas_.vias.Texto(texto);
    if (nombre.trimmed().isEmpty()) return false;
    nombreVia_ = nombre;
    campos_.via(texto);
    alTomar_();
    return true;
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

// A new province drops the municipality name, and the municipality code too outside the home
// province, where municipalities have no code.
void ModeloDomicilio::TomarProvincia(const QString& codigo) {
    campos_.codprov(codigo);
    // The municipality code is cleared by the numeric test alone, whatever provinciaPorTexto says.
    if (Valor(codigo) != kProvinciaPropia) campos_.codmun(QString());
    campos_.nommun(QString());
    alTomar_();
}

bool ModeloDomicilio::MunicipioTenido(const QString& texto) const {
    const QString codigo = campos_.codmun();
    // An empty held code never counts as held; the typed text is trimmed before it is compared.
    return !codigo.isEmpty() && codigo == texto.trimmed();
}

bool ModeloDomicilio::TomarMunicipio(const QString& texto) {
    if (!Editable(CajaDomicilio::CodMun) || MunicipioTenido(texto)) return false;
    const QString nombre = listas_.municipios.Texto(Clave(Valor(texto)));
    if (nombre.trimmed().isEmpty()) return false;
    nombreMun_ = nombre;
    // The name is stored or cleared before the code is written, and alTomar_ runs once after both.
    campos_.nommun(opciones_.guardarNombreMunicipio ? nombreMun_ : QString());
    campos_.codmun(texto);
    alTomar_();
    return true;
}

const CampoTexto* ModeloDomicilio::CampoDe(CajaDomicilio caja) const {
    switch (caja) {
    case CajaDomicilio::CodPos: return &campos_.codpos;
    case CajaDomicilio::NombreProv: return &campos_.nomprov;
    case CajaDomicilio::NombreMun: return &campos_.nommun;
    case CajaDomicilio::Pais: return &campos_.pais;
    // Code boxes and the street-type name have no typed field here, so SalirTexto ignores them.
    default: return nullptr;
    }
}

bool ModeloDomicilio::SalirTexto(CajaDomicilio caja, const QString& texto) {
    const CampoTexto* campo = CampoDe(caja);
    // A missing field, a closed box or an unchanged text returns false without touching the record
    // or calling alTomar_.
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
    BuscarNombres(true);
    alTomar_();
}

void ModeloDomicilio::CerrarLista() {
    if (!abierta_) return;
    // abierta_ is cleared before the focus request, so the code box's check does not find the list
    // still open.
    const ListaDomicilio lista = *std::exchange(abierta_, std::nullopt);
    PedirFoco(lista == ListaDomicilio::Vias ? nombres_.via : lista == ListaDomicilio::Provincias ? nombres_.codprov : nombres_.codmun);
}

void ModeloDomicilio::Cerrar(const char* foco) {
    abierta_.reset();
    sinTomar_.reset();
    PedirFoco(foco);
}

void ModeloDomicilio::ElegirVia(const QString& clave, const QString& texto) {
    campos_.via(clave);
    nombreVia_ = texto;
    alTomar_();
    Cerrar(nombres_.trasVia);
}

void ModeloDomicilio::ElegirProvincia(const QString& clave, const QString& texto) {
    nombreProv_ = texto;
    campos_.nomprov(QString());
    // TomarProvincia stores the two-digit code, drops the municipality name (and its code outside
    // the home province) and calls alTomar_.
    TomarProvincia(CodigoDeClave(clave, "00"));
    Cerrar(nombres_.codpos);
}

void ModeloDomicilio::ElegirMunicipio(const QString& clave, const QString& texto) {
    nombreMun_ = texto;
    // A municipality chosen from the list never stores its name, whatever guardarNombreMunicipio
    // says; only a typed code does.
    campos_.nommun(QString());
    campos_.codmun(CodigoDeClave(clave, "###"));
    alTomar_();
    Cerrar(nombres_.trasMunicipio);
}

void ModeloDomicilio::Elegir(ListaDomicilio lista, const QString& clave, const QString& texto) {
    switch (lista) {
    case ListaDomicilio::Vias: return ElegirVia(clave, texto);
    case ListaDomicilio::Provincias: return ElegirProvincia(clave, texto);
    case ListaDomicilio::Municipios: break;
    }
    ElegirMunicipio(clave, texto);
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
    const int32_t posicion = nombre->isEmpty() ? 0 : items->BuscarTexto(*nombre);
    // For an empty list the answer is 0. When no name is shown, or BuscarTexto answers 0, the
    // first item (1) is selected.
    return posicion ? posicion : 1;
}
