#include "Declaraciones/Pantallas/FrmDecNueva.h"
#include "Arranque/Pantallas/FrmIdioma.h"
#include "Principal/frmAbout.h"
#include "Arranque/Pantallas/frmInicio.h"
#include "Arranque/Pantallas/frmPreferencias.h"
#include "Principal/MDIQuelva.h"
#include "Programa.h"
#include "comun/Capturas.h"

namespace {

// Pictures of the windows in each language, as the user sees them (the main window with a few
// declarations and the declaration menu open). They are written to docs/ when QUELVA_DOCS is set
// in the environment, and into the build folder otherwise (CarpetaCapturas.h).
class Capturas : public prueba::ConServidor {
protected:
    static QString Nombre(const char* ventana, const char* idioma) {
        return QLatin1String(ventana) + (*idioma == 'C' ? QStringLiteral("-castellano") : QStringLiteral("-euskera"));
    }

    // The window with its title bar and its first menu open over it.
    static QImage Captura(MDIQuelva& m) { return prueba::ConMenu(m, *m.Menus(), *m.mnuDeclaracion); }
};

TEST_F(Capturas, PicturesOfTheMainWindowShowTheKeyTexts) {
    Declaraciones({{1, "60A", "GARCÍA PÉREZ, ANA"}, {2, "620", "ETXEBERRIA LARRAÑAGA, JON"}, {3, "60T", "LÓPEZ RUIZ, MARÍA"}});
    Contribuyentes(3);
    auto* m = new MDIQuelva;
    m->Mostrar();
    m->setWindowState(Qt::WindowNoState);
    m->resize(900, 560);
    prueba::Esperar();
    for (const char* idioma : {"C", "E"}) {
        CambiarIdiomaPrograma(QString::fromLatin1(idioma));
        HabilitarMenus();
        prueba::Esperar();
        EXPECT_EQ(prueba::NoMostrados(*m, *idioma == 'C' ? QStringList{"Quelvaro", "Declaración", "Contribuyente", "Presentador",
                                                                        "Utilidades", "Ayuda"}
                                                         : QStringList{"Bilortzak", "Aitorpena", "Zergaduna", "Aurkezlea",
                                                                       "Aukerak", "Laguntza"}),
                  QStringList())
            << idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(Captura(*m), Nombre("principal", idioma)));
    }
}

// The small windows of the shell, each in each language. The splash comes before the main window.
TEST_F(Capturas, PicturesOfTheShellsWindowsShowTheKeyTexts) {
    for (const char* idioma : {"C", "E"}) {
        CambiarIdiomaPrograma(QString::fromLatin1(idioma));
        const bool castellano = *idioma == 'C';
        auto guardar = [&](ui::Formulario* f, const char* nombre, const QStringList& claves) {
            f->Mostrar();
            prueba::Esperar();
            EXPECT_EQ(prueba::NoMostrados(*f, claves), QStringList()) << nombre << " " << idioma;
            EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*f), Nombre(nombre, idioma))) << nombre;
            f->Descargar();
            prueba::Esperar();
        };
        delete new MDIQuelva;
        // The splash speaks both languages whatever the one chosen.
        guardar(new frmInicio, "inicio", {"Bilortzak/Quelvaro", "Doan banatzeko programa / Distribución gratuita"});
        MDIQuelva* m = AbrirPrincipal();
        auto* acerca = new frmAbout;
        acerca->Cargar();
        acerca->setCaption(m->Caption());
        guardar(acerca, "acerca",
                castellano ? QStringList{"Quelvaro", "IMPUESTO SOBRE QUELVARO PATRIMONIALES Y ACTOS JURÍDICOS DOCUMENTADOS.",
                                         "Aceptar"}
                           : QStringList{"Bilortzak", "ONDARE BILORTZEN ETA EGINTZA JURIDIKO DOKUMENTATUEN GAINEKO ZERGA.",
                                         "Ados"});
        guardar(new frmPreferencias, "preferencias",
                castellano ? QStringList{"Preferencias", "Idioma", "Castellano", "Euskera", "Actualizar Ahora", "Aceptar"}
                           : QStringList{"Lehentasunak", "Hizkuntza", "Castellano", "Euskera", "Eguneratu orain", "Ados"});
        guardar(new FrmIdioma, "idioma",
                castellano ? QStringList{"Selección de Idioma/Hautatu Hizkuntza", "Idioma/Hizkuntza"}
                           : QStringList{"Hautatu Hizkuntza/Selección de Idioma", "Hizkuntza/Idioma"});
        auto* selector = new FrmDecNueva;
        selector->showNow(60, 1500);
        guardar(selector, "selector", castellano ? QStringList{"Modelo 60A", "Modelo 60T", "Modelo 60S", "Modelo 620"}
                                                 : QStringList{"60A eredua", "60T eredua", "60S eredua", "620 eredua"});
        m->Descargar();
        prueba::Esperar();
    }
}

}  // namespace
