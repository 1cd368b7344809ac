#pragma once
#include "Contribuyentes/ModeloConSeleccion.h"
#include "Listas/Pantallas/FrmSeleccion.h"

// "Lista de selección de contribuyente": a party of the declaration being edited takes a
// taxpayer of the register; closing gives the party form back.
class FrmConSeleccion : public FrmSeleccion {
    Q_OBJECT
public:
    FrmConSeleccion();

protected:
    ConfiguracionLista Configuracion() const override { return modelo_.Configuracion(); }
    cEstadoLista& Estado() const override;
    void Inicializar(ControladorLista& lista) override { modelo_.Inicializar(lista); }
    void Aceptar(const ControladorLista& lista) override;
    QString Cerrar(bool aceptado) override { return modelo_.Cerrar(aceptado); }
    void TrasBuscar() override { modelo_.TrasBuscar(); }
    void TrasTodos() override { modelo_.TrasTodos(); }
    void TrasSalirBusqueda() override { modelo_.TrasSalirBusqueda(); }

private:
    ModeloConSeleccion modelo_;
};
