/*
 * Connects a form's address controls to a ModeloDomicilio. DeTabla gathers the controls by name
 * from a control table; the constructor wires them, and Presentar copies the model's texts and
 * editable states into the boxes. Leaving a code box passes its text to the model, which may
 * redraw through the `presentar` callback or ask for a pick list. While a list is open the form's
 * frames are disabled; choosing from it updates the model, moves the focus on and redraws, while
 * cancelling returns the focus to the code box.
 */
#include "VistaDomicilio.h"

#include <QAbstractButton>

#include "generalControles.h"
#include "ui/CajaNum.h"
#include "ui/Formulario.h"
#include "ui/Guardia.h"
#include "ui/ListaSeleccion.h"
#include "ui/TablaControles.h"
#include "ui/Teclas.h"

namespace {

// The order in which Conectar and Presentar visit the boxes; Pais may be absent, and both skip a
// null box.
constexpr CajaDomicilio kCajas[] = {CajaDomicilio::Via,    CajaDomicilio::NombreVia, CajaDomicilio::CodProv,
                                    CajaDomicilio::NombreProv, CajaDomicilio::CodPos, CajaDomicilio::CodMun,
                                    CajaDomicilio::NombreMun, CajaDomicilio::Pais};

}  // namespace

// `letra` is appended to most box names and `letraListas` to the list names, so "1" gives
// "txtvia1"; txtviaaux, txtpais and the three buttons take no suffix.
ControlesDomicilio ControlesDomicilio::DeTabla(const ui::Controles& tabla, const char* letra, const char* letraListas) {
    auto de = [](const char* nombre, const char* sufijo) { return std::string(nombre) + sufijo; };
    ControlesDomicilio c;
    c.via = tabla.Dar<ui::CajaTexto>(de("txtvia", letra).c_str());
    c.nombreVia = tabla.Dar<ui::CajaTexto>("txtviaaux");
    c.codprov = tabla.Dar<ui::CajaNum>(de("txtcodprov", letra).c_str());
    c.nombreProv = tabla.Dar<ui::CajaTexto>(de("txtnomprov", letra).c_str());
    c.codpos = tabla.Dar<ui::CajaNum>(de("txtcodpos", letra).c_str());
    c.codmun = tabla.Dar<ui::CajaNum>(de("txtcodmun", letra).c_str());
    c.nombreMun = tabla.Dar<ui::CajaTexto>(de("txtnommun", letra).c_str());
    // The country box is fetched only when the table has txtpais; otherwise `pais` is not set
    // here.
    if (tabla.Buscar("txtpais")) c.pais = tabla.Dar<ui::CajaTexto>("txtpais");
    c.cmdVia = tabla.Dar<QAbstractButton>("cmdVia");
    c.cmdProvincia = tabla.Dar<QAbstractButton>("cmdProvincia");
    c.cmdMunicipio = tabla.Dar<QAbstractButton>("cmdMunicipio");
    c.lstVia = tabla.Dar<ui::ListaSeleccion>(de("lstvia", letraListas).c_str());
    c.lstProvincia = tabla.Dar<ui::ListaSeleccion>(de("lstcodprov", letraListas).c_str());
    c.lstMunicipio = tabla.Dar<ui::ListaSeleccion>(de("lstcodmun", letraListas).c_str());
    return c;
}

VistaDomicilio::VistaDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles, std::function<void()> presentar,
                               QObject* parent)
    : QObject(parent), modelo_(modelo), c_(std::move(controles)), presentar_(std::move(presentar)) {
    Conectar();
}

// Municipios and any unlisted value both give the municipality list.
ui::ListaSeleccion* VistaDomicilio::Lista(ListaDomicilio lista) const {
    switch (lista) {
    case ListaDomicilio::Vias: return c_.lstVia;
    case ListaDomicilio::Provincias: return c_.lstProvincia;
    case ListaDomicilio::Municipios: break;
    }
    return c_.lstMunicipio;
}

ui::CajaTexto* VistaDomicilio::Caja(CajaDomicilio caja) const {
    switch (caja) {
    case CajaDomicilio::Via: return c_.via;
    case CajaDomicilio::NombreVia: return c_.nombreVia;
    case CajaDomicilio::CodProv: return c_.codprov;
    case CajaDomicilio::NombreProv: return c_.nombreProv;
    case CajaDomicilio::CodPos: return c_.codpos;
    case CajaDomicilio::CodMun: return c_.codmun;
    case CajaDomicilio::NombreMun: return c_.nombreMun;
    case CajaDomicilio::Pais: return c_.pais;
    }
    // Reached only for a value outside the listed boxes.
    return nullptr;
}

void VistaDomicilio::Conectar() {
    for (CajaDomicilio caja : kCajas) {
        ui::CajaTexto* c = Caja(caja);
        if (!c) continue;
        // A box closed to the user passes the focus on when a click puts it there.
        ui::Conectar(c, &ui::CajaTexto::GotFocus, this, [c] {
            // A click can still focus a locked box; it passes the focus straight on.
            if (c->Locked()) ui::EnviarTab();
        });
    }
    const std::pair<ui::CajaTexto*, ListaDomicilio> codigos[] = {
        {c_.via, ListaDomicilio::Vias}, {c_.codprov, ListaDomicilio::Provincias}, {c_.codmun, ListaDomicilio::Municipios}};
    for (auto [caja, lista] : codigos) {
        // Each code box gets two handlers: one passes the typed code to TomarCodigo and redraws
        // when that returns true, and one runs SalirCodigo for its list.
        ui::AlSalir(
            caja,
            [this, caja = caja, lista = lista] {
                if (modelo_.TomarCodigo(lista, caja->Text())) presentar_();
            },
            [this, lista = lista] { SalirCodigo(lista); });
    }
    // The free-text boxes go through SalirTexto with their kind; a missing country box is skipped.
    for (CajaDomicilio caja : {CajaDomicilio::CodPos, CajaDomicilio::NombreProv, CajaDomicilio::NombreMun, CajaDomicilio::Pais}) {
        ui::CajaTexto* c = Caja(caja);
        if (!c) continue;
        ui::AlSalir(c, [this, c, caja] {
            if (modelo_.SalirTexto(caja, c->Text())) presentar_();
        });
    }
    const std::pair<QAbstractButton*, ListaDomicilio> botones[] = {{c_.cmdVia, ListaDomicilio::Vias},
                                                                   {c_.cmdProvincia, ListaDomicilio::Provincias},
                                                                   {c_.cmdMunicipio, ListaDomicilio::Municipios}};
    for (auto [boton, lista] : botones)
        ui::Conectar(boton, &QAbstractButton::clicked, this, [this, lista = lista] { AbrirLista(lista); });
    const std::pair<ListaDomicilio, ui::CajaTexto*> listas[] = {{ListaDomicilio::Vias, c_.via},
                                                               {ListaDomicilio::Provincias, c_.codprov},
                                                               {ListaDomicilio::Municipios, c_.codmun}};
    for (auto [lista, caja] : listas) {
        ui::ListaSeleccion* l = Lista(lista);
        // Lists start hidden; cancelling closes the list and gives the focus back to the code box
        // it belongs to.
        l->hide();
        ui::Conectar(l, &ui::ListaSeleccion::Elegir, this, [this, lista = lista] { Elegir(lista); });
        ui::Conectar(l, &ui::ListaSeleccion::Cancelar, this, [this, lista = lista, caja = caja] { CerrarLista(lista, caja); });
    }
}

void VistaDomicilio::CargarListas() {
    const ListasDomicilio& datos = modelo_.Listas();
    const std::pair<ui::ListaSeleccion*, const ListaReferencia*> listas[] = {
        {c_.lstVia, &datos.vias}, {c_.lstProvincia, &datos.provincias}, {c_.lstMunicipio, &datos.municipios}};
    for (auto [lista, referencia] : listas) {
        // Cleared before each load, so loading again does not duplicate entries.
        lista->clear();
        CargarListaVista(*lista, *referencia);
    }
}

void VistaDomicilio::Presentar() {
    modelo_.Presentar();
    for (CajaDomicilio caja : kCajas) {
        ui::CajaTexto* c = Caja(caja);
        if (!c) continue;
        // The postcode format is set before its text, so the text is shown in the model's current
        // format.
        if (caja == CajaDomicilio::CodPos) c_.codpos->setFormato(modelo_.FormatoCodigoPostal());
        PonerTexto(*c, modelo_.Mostrado(caja));
        const bool abierta = modelo_.Editable(caja);
        // Lock, colour and tab stop follow the same editable flag, and the GotFocus handler sends
        // the focus on from any locked box.
        c->setLocked(!abierta);
        c->setBackColor(abierta ? ui::ColorAbierto : ui::ColorBloqueado);
        c->setTabStop(abierta);
    }
    // The street list is always available; the other two follow the model.
    c_.cmdVia->setEnabled(true);
    c_.cmdProvincia->setEnabled(modelo_.ProvinciaHabilitada());
    c_.cmdMunicipio->setEnabled(modelo_.MunicipioHabilitado());
}

void VistaDomicilio::SalirCodigo(ListaDomicilio lista) {
    ModeloDomicilio::Salida salida = ModeloDomicilio::Salida::Nada;
    bool vaciar = false;
    // NombreMun is the name box used when the list is Municipios.
    CajaDomicilio nombre = CajaDomicilio::NombreMun;
    switch (lista) {
    case ListaDomicilio::Vias:
        salida = modelo_.SalirVia(c_.via->Text());
        nombre = CajaDomicilio::NombreVia;
        break;
    case ListaDomicilio::Provincias:
        // `vaciar` is set only by SalirProvincia, so only the province box can be emptied below.
        salida = modelo_.SalirProvincia(c_.codprov->Text(), vaciar);
        nombre = CajaDomicilio::NombreProv;
        break;
    case ListaDomicilio::Municipios: salida = modelo_.SalirMunicipio(c_.codmun->Text()); break;
    }
    // Tomado only redraws; any result other than AbrirLista does nothing more.
    if (salida == ModeloDomicilio::Salida::Tomado) return presentar_();
    if (salida != ModeloDomicilio::Salida::AbrirLista) return;
    if (ui::CajaTexto* c = Caja(nombre)) PonerTexto(*c, modelo_.Mostrado(nombre));
    AbrirLista(lista);
    // The province code box is emptied after its list is open.
    if (vaciar) c_.codprov->setText(QString());
}

void VistaDomicilio::AbrirLista(ListaDomicilio lista) {
    ui::ListaSeleccion* l = Lista(lista);
    l->show();
    l->raise();
    const int32_t elemento = modelo_.ElementoAlAbrir(lista);
    // An element of 0 means none to select, so the list itself takes the focus.
    if (elemento) l->Seleccionar(elemento);
    else l->setFocus(Qt::OtherFocusReason);
    // The frames stay disabled until CerrarLista enables them again.
    for (QWidget* marco : c_.marcos) marco->setEnabled(false);
}

void VistaDomicilio::Elegir(ListaDomicilio lista) {
    ui::ListaSeleccion* l = Lista(lista);
    const int32_t elegido = l->Seleccionado();
    // With nothing selected the call does nothing and the list stays open.
    if (!elegido) return;
    const QString clave = l->Clave(elegido);
    const QString texto = l->Texto(elegido);
    // After a municipality the focus goes to trasMunicipio; the other two lists set their own
    // target.
    QWidget* siguiente = c_.trasMunicipio;
    switch (lista) {
    case ListaDomicilio::Vias:
        modelo_.ElegirVia(clave, texto);
        siguiente = c_.trasVia;
        break;
    case ListaDomicilio::Provincias:
        modelo_.ElegirProvincia(clave, texto);
        siguiente = c_.trasProvincia;
        break;
    case ListaDomicilio::Municipios: modelo_.ElegirMunicipio(clave, texto); break;
    }
    CerrarLista(lista, siguiente);
    // The redraw runs after the list has closed and the focus has moved.
    presentar_();
}

// The focus moves before the list goes, so that hiding the list hands it to nobody else.
void VistaDomicilio::CerrarLista(ListaDomicilio lista, QWidget* foco) {
    for (QWidget* marco : c_.marcos) marco->setEnabled(true);
    if (foco) foco->setFocus(Qt::OtherFocusReason);
    Lista(lista)->hide();
}
