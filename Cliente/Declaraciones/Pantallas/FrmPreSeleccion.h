#pragma once
#include "Declaraciones/ModeloPreSeleccion.h"
#include "Listas/Pantallas/FrmSeleccion.h"

// "Lista de selección de presentador": the presenter of the declaration being edited is chosen
// from the register; closing gives the declaration form back.
class FrmPreSeleccion : public FrmSeleccion {
    Q_OBJECT
public:
    FrmPreSeleccion();

protected:
    ConfiguracionLista Configuracion() const override { return modelo_.Configuracion(); }
    cEstadoLista& Estado() const override;
    void Inicializar(ControladorLista& lista) override { modelo_.Inicializar(lista); }
    void Aceptar(const ControladorLista& lista) override;
    QString Cerrar(bool) override { return modelo_.Cerrar(); }

private:
    ModeloPreSeleccion modelo_;
};
