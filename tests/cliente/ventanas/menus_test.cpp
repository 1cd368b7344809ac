// A menu of the main window opened over an entry form and closed again is not a way out of the box
// being edited: the box is neither checked nor taken, whatever it holds, and it is checked when the
// user really leaves it. Each kind of box of the entry forms, each menu open over them, opened by
// its access key and by a click, in both languages.
#include <QMenu>
#include <QMenuBar>

#include "Contribuyentes/Instancias.h"
#include "Contribuyentes/cConDatos.h"
#include "Declaraciones/Instancias.h"
#include "Declaraciones/cDecDatos60x.h"
#include "Declaraciones/cDecDatos620.h"
#include "Pantallas.h"
#include "Salidas.h"
#include "ui/CajaTexto.h"

namespace {

using prueba::Esperar;
using prueba::Foco;

enum class Via { Tecla, Clic };
// What leaving the box shows: a refusal, its pick list, or only its text taken into the record.
enum class AlSalir { Mensaje, Lista, Registro };

struct Caja {
    const char* pantalla;
    const char* caja;
    const char* tipo;
    const char* tecleado;  // "" empties the box
    QString (*registro)();
    AlSalir alSalir;
};

const Caja kCajas[] = {
    {"FrmDeclaracion60X", "txtfechadt", "an emptied date", "", [] { return QString::number(oDecDatos60x().FECHADEV()); },
     AlSalir::Mensaje},
    {"FrmDeclaracion60X", "txtvalord", "an amount that cannot be read", "12.34.5",
     [] { return QString::number(oDecDatos60x().VALORD().Doble()); }, AlSalir::Mensaje},
    {"FrmDeclaracion60X", "txtnotfed", "a text", "notario", [] { return oDecDatos60x().NOTFED(); }, AlSalir::Registro},
    {"FrmDeclaracion620", "txtfechamat", "half a date", "0101", [] { return QString::number(oDecDatos620().FECHAMAT()); },
     AlSalir::Mensaje},
    {"frmConDatos", "txtcodmunc", "a code with a pick list", "999", [] { return oConDatos().CODMUNC(); }, AlSalir::Lista},
};

class MenusSobreCaja : public prueba::ConPantallas {
protected:
    QMenuBar* Barra() const { return m_->findChild<QMenuBar*>(); }

    void AbrirMenu(QAction* menu, Via via) {
        if (via == Via::Tecla) {
            prueba::Tecla(QKeySequence::mnemonic(menu->text())[0].key(), Qt::AltModifier);
        } else {
            QTest::mouseClick(Barra(), Qt::LeftButton, {}, Barra()->actionGeometry(menu).center());
            Esperar();
        }
    }
    // Escape until neither a menu nor the menu bar holds the keyboard.
    static void CerrarMenus() {
        for (int vez = 0; vez < 4; ++vez) {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu && !qobject_cast<QMenuBar*>(Foco())) return;
            QTest::keyClick(menu ? menu : Foco(), Qt::Key_Escape);
            Esperar();
        }
    }
};

TEST_F(MenusSobreCaja, OpeningAndClosingAMenuNeitherChecksNorTakesTheBox) {
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        for (const Caja& c : kCajas) {
            for (const Via via : {Via::Tecla, Via::Clic}) {
                SCOPED_TRACE(std::string(idioma) + " " + c.pantalla + " " + c.caja + " (" + c.tipo + ") " +
                             (via == Via::Tecla ? "by its key" : "by a click"));
                const auto pantallas = Pantallas();
                const auto p = std::find_if(pantallas.begin(), pantallas.end(),
                                            [&](const Pantalla& q) { return std::string(q.nombre) == c.pantalla; });
                ASSERT_NE(p, pantallas.end());
                ui::Formulario* f = Abrir(*p);
                ASSERT_TRUE(f);
                auto* caja = f->findChild<ui::CajaTexto*>(QLatin1String(c.caja));
                ASSERT_TRUE(caja && caja->isEnabled());
                prueba::Escribir(caja, QLatin1String(c.tecleado));
                if (!*c.tecleado) prueba::Tecla(Qt::Key_Delete);
                ASSERT_EQ(Foco(), caja);
                const QString mostrado = caja->text();
                const QString registro = c.registro();
                mensajes_.Olvidar();

                std::string abiertos;
                for (QAction* menu : Barra()->actions()) {
                    // A menu without an access key is opened only by a click.
                    if (!menu->isEnabled() || !menu->isVisible() ||
                        (via == Via::Tecla && QKeySequence::mnemonic(menu->text()).isEmpty()))
                        continue;
                    const std::string nombre = menu->text().toStdString();
                    abiertos += nombre + " ";
                    AbrirMenu(menu, via);
                    EXPECT_TRUE(QApplication::activePopupWidget()) << nombre << " did not open";
                    CerrarMenus();
                    EXPECT_EQ(mensajes_.Mostrados().size(), 0u) << nombre;
                    EXPECT_EQ(caja->text(), mostrado) << nombre;
                    EXPECT_EQ(c.registro(), registro) << nombre;
                    EXPECT_FALSE(f->HayListaVisible()) << nombre;
                    EXPECT_EQ(Foco(), caja) << nombre;
                    mensajes_.Olvidar();
                }
                EXPECT_NE(abiertos, "") << "no menu opens over the form";

                // Really left, the box is checked or taken as ever.
                prueba::Tecla(Qt::Key_Tab);
                switch (c.alSalir) {
                case AlSalir::Mensaje: EXPECT_FALSE(mensajes_.Mostrados().empty()); break;
                case AlSalir::Lista: EXPECT_TRUE(f->HayListaVisible()); break;
                case AlSalir::Registro: EXPECT_NE(c.registro(), registro); break;
                }
                Cerrar();
            }
        }
    }
}

}  // namespace
