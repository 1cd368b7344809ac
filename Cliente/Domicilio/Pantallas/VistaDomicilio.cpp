/*
 * Binds the address block's three pick lists and their buttons to a ModeloDomicilio. A button
 * click, a list's choice and a list's cancel each run through ejecutar_ as a handler of the
 * record, so the form shows the record again afterwards. Presentar then opens or closes the lists
 * to match the one the model reports open. The lists start hidden, CargarListas fills them from
 * the model, and while a list is shown the frames in marcos are disabled.
 */
#include "VistaDomicilio.h"

#include <QAbstractButton>

#include "General/Pantallas/generalControles.h"
#include "ui/Guardia.h"
#include "ui/ListaSeleccion.h"
#include "ui/TablaControles.h"

// Only the list names get the suffix, while the buttons are found by fixed names: with suffix "c"
// the via list is looked up as "lstviac".
ControlesDomicilio ControlesDomicilio::DeTabla(const ui::Controles& tabla, const char* letraListas) {
    auto de = [letraListas](const char* nombre) { return std::string(nombre) + letraListas; };
    ControlesDomicilio c;
    c.cmdVia = tabla.Dar<QAbstractButton>("cmdVia");
    c.cmdProvincia = tabla.Dar<QAbstractButton>("cmdProvincia");
    c.cmdMunicipio = tabla.Dar<QAbstractButton>("cmdMunicipio");
    c.lstVia = tabla.Dar<ui::ListaSeleccion>(de("lstvia").c_str());
    c.lstProvincia = tabla.Dar<ui::ListaSeleccion>(de("lstcodprov").c_str());
    c.lstMunicipio = tabla.Dar<ui::ListaSeleccion>(de("lstcodmun").c_str());
    return c;
}

VistaDomicilio::VistaDomicilio(ModeloDomicilio& modelo, ControlesDomicilio controles, Ejecutar ejecutar, QObject* parent)
    : QObject(parent), modelo_(modelo), c_(std::move(controles)), ejecutar_(std::move(ejecutar)) {
    Conectar();
}

// Municipios breaks out to the final return, so any value other than the first two also yields the
// municipio list.
ui::ListaSeleccion* VistaDomicilio::Lista(ListaDomicilio lista) const {
    switch (lista) {
    case ListaDomicilio::Vias: return c_.lstVia;
    case ListaDomicilio::Provincias: return c_.lstProvincia;
    case ListaDomicilio::Municipios: break;
    }
    return c_.lstMunicipio;
}

// Each button asks the model to open its own list. A list's choice goes to Elegir, and its cancel
// asks the model to close whatever list it has open. The lists are hidden here, so none shows
// until Presentar finds the model has one open.
void VistaDomicilio::Conectar() {
    const std::pair<QAbstractButton*, ListaDomicilio> botones[] = {{c_.cmdVia, ListaDomicilio::Vias},
                                                                   {c_.cmdProvincia, ListaDomicilio::Provincias},
                                                                   {c_.cmdMunicipio, ListaDomicilio::Municipios}};
    for (auto [boton, lista] : botones)
        ui::Conectar(boton, &QAbstractButton::clicked, this, [this, lista = lista] { ejecutar_([&] { modelo_.AbrirLista(lista); }); });
    for (ListaDomicilio lista : {ListaDomicilio::Vias, ListaDomicilio::Provincias, ListaDomicilio::Municipios}) {
        ui::ListaSeleccion* l = Lista(lista);
        l->hide();
        ui::Conectar(l, &ui::ListaSeleccion::Elegir, this, [this, lista] { Elegir(lista); });
        ui::Conectar(l, &ui::ListaSeleccion::Cancelar, this, [this] { ejecutar_([&] { modelo_.CerrarLista(); }); });
    }
}

void VistaDomicilio::CargarListas() {
    const ListasDomicilio& datos = modelo_.Listas();
    const std::pair<ui::ListaSeleccion*, const ListaReferencia*> listas[] = {
        {c_.lstVia, &datos.vias}, {c_.lstProvincia, &datos.provincias}, {c_.lstMunicipio, &datos.municipios}};
    for (auto [lista, referencia] : listas) {
        // Each list is emptied before it is filled from the model's matching reference list.
        lista->clear();
        CargarListaVista(*lista, *referencia);
    }
}

void VistaDomicilio::Presentar() {
    modelo_.Presentar();
    // The via button is always usable, while the province and municipio buttons follow what the
    // model allows.
    c_.cmdVia->setEnabled(true);
    c_.cmdProvincia->setEnabled(modelo_.ProvinciaHabilitada());
    c_.cmdMunicipio->setEnabled(modelo_.MunicipioHabilitado());
    const std::optional<ListaDomicilio> abierta = modelo_.ListaAbierta();
    for (ListaDomicilio lista : {ListaDomicilio::Vias, ListaDomicilio::Provincias, ListaDomicilio::Municipios}) {
        ui::ListaSeleccion* l = Lista(lista);
        // A list is shown or hidden only when its visibility differs from the model's open list,
        // so an open list keeps its selection and focus across later redraws.
        if (abierta == lista && !l->isVisible()) Abrir(*l, lista);
        else if (abierta != lista && l->isVisible()) Cerrar(*l);
    }
}

void VistaDomicilio::Abrir(ui::ListaSeleccion& lista, ListaDomicilio cual) {
    lista.show();
    lista.raise();
    const int32_t elemento = modelo_.ElementoAlAbrir(cual);
    // An element of 0 means there is nothing to preselect, so the focus goes to the list itself
    // instead.
    if (elemento) lista.Seleccionar(elemento);
    else lista.setFocus(Qt::OtherFocusReason);
    // Every frame is locked while the list is open and unlocked again only by Cerrar.
    for (QWidget* marco : c_.marcos) marco->setEnabled(false);
}

// The list lets the focus go before it hides, so that hiding it hands the focus to no control on
// the way to the one the record asks for.
void VistaDomicilio::Cerrar(ui::ListaSeleccion& lista) {
    for (QWidget* marco : c_.marcos) marco->setEnabled(true);
    if (lista.hasFocus()) lista.clearFocus();
    lista.hide();
}

void VistaDomicilio::Elegir(ListaDomicilio lista) {
    ui::ListaSeleccion* l = Lista(lista);
    const int32_t elegido = l->Seleccionado();
    // A selection of 0 means no entry is chosen, and the model is not called.
    if (!elegido) return;
    const QString clave = l->Clave(elegido);
    const QString texto = l->Texto(elegido);
    // The lambda captures clave and texto by reference, which holds because ejecutar_ runs it
    // before this method returns.
    ejecutar_([&] { modelo_.Elegir(lista, clave, texto); });
}
