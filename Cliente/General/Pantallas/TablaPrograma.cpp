#include "TablaPrograma.h"

#include "Recursos.h"
#include "VentanaPrincipal.h"
#include "gayuda.h"
#include "general.h"

const ui::RecursosTabla& RecursosPrograma() {
    static const ui::RecursosTabla recursos{
        .texto = [](int id) { return Texto(id); },
        .filtro = [](ui::Filtro filtro) -> ui::FiltroTecla {
            switch (filtro) {
            case ui::Filtro::Caracter: return FiltrarCaracter;
            case ui::Filtro::Digitos: return ui::FiltroDe(SoloDigitos);
            case ui::Filtro::DigitosYBarra: return ui::FiltroDe(SoloDigitosYBarra);
            case ui::Filtro::Ninguno: break;
            }
            return {};
        },
        .imagenes = &ImgBotones(),
        .numeroIlegible = NumeroIlegible,
    };
    return recursos;
}
