#pragma once
// Every working screen, entry form and list, opened as the user opens it, over a database with
// something to list everywhere: taxpayers in the register, a presenter, a declaration.
#include <functional>
#include <string>
#include <vector>

#include <QAbstractButton>

#include "Formularios.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "Terceros/Instancias.h"
#include "Terceros/cTerLista.h"
#include "Usuario.h"
#include "comun/FilasPresentadores.h"
#include "comun/Padron.h"
#include "comun/TerceroEnMemoria.h"
#include "ui/CajaFecha.h"

namespace prueba {

class ConPantallas : public ConFormularios {
protected:
    void SetUp() override {
        ConFormularios::SetUp();
        // Something to list everywhere: taxpayers in the register, a presenter, a declaration.
        padron::Llenar(bases_.Mod(), 2);
        Sqlite bd(bases_.Mod(), true);
        filas::Presentador(bd, 1, "12345678Z", "GESTORIA ARANA", "MAYOR", "69", "", "943000000");
        Mod().Ejecutar("INSERT INTO T03_COMUNDECLA (T03_CSDE, T03_MODELO, T03_FECHADT, T03_NOMBRESP, T03_MONEDA, T03_TOTAL, "
                       "T03_CSPR, T03_REFERENCIA, T03_DNISP) VALUES (1, '60A', 20240105, 'UNO', 'E', 0, 1, '', '10000001X')");
    }

    // A working screen and the way the user opens it; the box typed into (none for a list, whose
    // search box is used).
    struct Pantalla {
        const char* nombre;
        std::function<void()> abrir;
        const char* caja = nullptr;
    };
    std::vector<Pantalla> Pantallas() {
        auto menu = [](QAction* item) {
            return [item] {
                HabilitarMenus();
                EXPECT_TRUE(ElegirMenu(item)) << item->objectName().toStdString();
            };
        };
        // A declaration starts at its date, which must be right before anything else is reached.
        auto conFecha = [](std::function<void()> abrir) {
            return [abrir] {
                abrir();
                if (qobject_cast<ui::CajaFecha*>(Foco()))
                    Teclas(::Idioma() == 0 ? QStringLiteral("15012024") : QStringLiteral("20240115"));
            };
        };
        auto y = [](std::function<void()> antes, const char* boton) {
            return [antes, boton] {
                antes();
                ui::Formulario* f = ui::Formularios().HijoActivo();
                auto* b = f ? f->findChild<QAbstractButton*>(QLatin1String(boton)) : nullptr;
                ASSERT_TRUE(b) << boton;
                Pulsar(b);
            };
        };
        const auto nueva60A = conFecha(menu(m_->mnuDecla60A));
        return {
            {"FrmDeclaracion60X", nueva60A, "txtnotfed"},
            {"FrmDeclaracion620", conFecha(menu(m_->mnuDecla620)), "txtmarca"},
            {"frmConDatos", menu(m_->mnuNuevoContribuyente), "txtnombrec"},
            {"FrmPreDatos", menu(m_->mnuNuevoPresentador), "txtnombrep"},
            // A declaration without parties opens the party form at once.
            {"FrmTerDatos", y(nueva60A, "CmdTerceros"), "txtnombret"},
            {"FrmPreSeleccion", y(nueva60A, "CmdPresentador")},
            {"FrmConSeleccion", y(y(nueva60A, "CmdTerceros"), "cmdContribuyentes")},
            {"FrmTerLista",
             [] {
                 colSujetosPasivos().Add(Parte(1, QStringLiteral("11111111H")));
                 oTerLista().ENTRADA(QStringLiteral("A"));
                 oTerLista().MODELO(QStringLiteral("60A"));
                 ui::Formularios().MostrarPantalla(QStringLiteral("FrmTerLista"));
                 Esperar();
             }},
            {"FrmDecLista", menu(m_->mnuAbrirDeclaracion)},
            {"FrmConLista", menu(m_->mnuAbrirContribuyente)},
            {"FrmConDeclaraciones", y(menu(m_->mnuAbrirContribuyente), "CmdDeclaraciones")},
            {"FrmPreLista", menu(m_->mnuAbrirPresentador)},
            {"FrmPreDeclaraciones", y(menu(m_->mnuAbrirPresentador), "CmdDeclaraciones")},
            {"FrmExportar", menu(m_->mnuExport)},
            {"frmimport", menu(m_->mnuImport)},
        };
    }

    ui::Formulario* Abrir(const Pantalla& p) {
        p.abrir();
        ui::Formulario* f = ui::Formularios().HijoActivo();
        EXPECT_TRUE(f && f->Nombre() == QLatin1String(p.nombre) && f->isVisible())
            << p.nombre << " is not on view" << (f ? ", " + f->Nombre().toStdString() + " is" : std::string());
        return f && f->Nombre() == QLatin1String(p.nombre) ? f : nullptr;
    }
    void Cerrar() {
        Despejar();
        colSujetosPasivos().Nothing();
        mensajes_.Olvidar();
    }
    // Each screen (only the lists, when asked) opened in each language in turn, given to `probar`
    // with the language ("C", "E"), then closed.
    void EnCadaPantalla(const std::function<void(const char* idioma, const Pantalla& p, ui::Formulario& f)>& probar,
                        bool soloListas = false) {
        for (const char* idioma : {"C", "E"}) {
            Idioma(idioma);
            m_->Anadir_captions();
            for (const Pantalla& p : Pantallas()) {
                if (soloListas && p.caja) continue;
                SCOPED_TRACE(std::string(idioma) + " " + p.nombre);
                if (ui::Formulario* f = Abrir(p)) probar(idioma, p, *f);
                Cerrar();
            }
        }
    }

};

}  // namespace prueba
