#include <QLabel>

#include "Principal/MDIQuelva.h"
#include "Arranque/Pantallas/frmInicio.h"
#include "Programa.h"
#include "comun/Capturas.h"
#include "comun/Recortes.h"

namespace {

class Inicio : public prueba::ConServidor {
protected:
    void SetUp() override {
        ConServidor::SetUp();
        // The splash comes before the main window; a program that closed its last one (an
        // earlier test) opens no window until a main window is made again.
        delete new MDIQuelva;
    }
};

TEST_F(Inicio, TitlesInBothLanguagesAndOnlyTheUpdateLabelInTheUsers) {
    struct Caso {
        const char* idioma;
        int16_t act;
        const char* buscando;
    };
    // With the setting at 1 the splash looks for a newer version (tests/cliente/utilidades).
    for (const Caso& c : {Caso{"C", 0, "Buscando actualización"}, Caso{"E", 0, "Eguneratzea bilatzen"}}) {
        Ajustes(c.idioma, c.act);
        auto* f = new frmInicio;
        f->Mostrar();
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->lblTitulo->text(), QStringLiteral("Bilortzak/Quelvaro"));
        EXPECT_EQ(f->lblTitulo1->text(), QStringLiteral("Ondare Bilortzen eta Egintza Juridiko Dokumentatuen gaineko Zerga./"
                                                        "Impuesto sobre Quelvaro Patrimoniales y Actos Jurídicos Documentados."));
        EXPECT_TRUE(f->lblDescripcion->text().startsWith(QStringLiteral("BILORTZEN laguntza programak")));
        EXPECT_TRUE(f->lblDescripcion1->text().startsWith(QStringLiteral("El programa de ayuda QUELVARO")));
        EXPECT_EQ(f->lblVersion->text(), QStringLiteral("Bertsioa/Versión1.27.1"));
        EXPECT_EQ(f->LblAct->text(), QString::fromUtf8(c.buscando));
        EXPECT_FALSE(f->LblAct->isVisible());
        // As the look for a newer version shows it: on one line, clear of the notice and the version.
        f->LblAct->show();
        EXPECT_EQ(prueba::TextosRecortados(*f), QStringList()) << c.idioma;
        EXPECT_TRUE(prueba::GuardarCaptura(prueba::ConTitulo(*f), QStringLiteral("inicio-buscando-") +
                                                                      (*c.idioma == 'C' ? QStringLiteral("castellano")
                                                                                        : QStringLiteral("euskera"))));
        f->Descargar();
        prueba::Esperar();
    }
}

}  // namespace
