// A click on a box of an entry form that the user cannot type into (locked, worked out or only
// shown) passes the focus on to the next control open to the user after it in the form's order:
// never back to the top of the form, never past the next open control.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>

#include "Pantallas.h"
#include "comun/FocoCerradas.h"

namespace {

using prueba::ControlEnOrden;
using prueba::Orden;
using prueba::Esperar;

class Cerradas : public prueba::ConPantallas {
protected:
    // Each box of the form shown closed to the user is clicked in turn, from an open control
    // before it.
    void ClicarCadaCerrada(ui::Formulario& f) {
        int probadas = 0;
        for (const ControlEnOrden& c : Orden(f)) {
            if (!c.cerrado) continue;
            auto* caja = f.findChild<QWidget*>(c.nombre);
            if (!caja) continue;
            SCOPED_TRACE(c.nombre.toStdString());
            const std::vector<ControlEnOrden> antes = Orden(f);
            QTest::mouseClick(caja, Qt::LeftButton, {}, QPoint(caja->width() / 2, caja->height() / 2));
            Esperar();
            Esperar();
            EXPECT_EQ(prueba::FalloDelFoco(antes, c.nombre, prueba::NombreDelFoco()), QString());
            ++probadas;
        }
        EXPECT_GT(probadas, 0) << "no closed box on view";
    }
};

TEST_F(Cerradas, AClickOnABoxClosedToTheUserPassesTheFocusOnToTheNextOpenControl) {
    const auto conFecha = [this](QAction* item) {
        return [this, item] {
            HabilitarMenus();
            ASSERT_TRUE(prueba::ElegirMenu(item));
            prueba::Teclas(::Idioma() == 0 ? QStringLiteral("15012024") : QStringLiteral("20240115"));
            prueba::Tecla(Qt::Key_Tab);
        };
    };
    const auto exento = [conFecha, this] {
        conFecha(m_->mnuDecla620)();
        ui::Formulario* f = ui::Formularios().HijoActivo();
        auto* casilla = f ? f->findChild<QCheckBox*>(QStringLiteral("chkexento")) : nullptr;
        ASSERT_TRUE(casilla);
        prueba::Pulsar(casilla);
        ASSERT_TRUE(casilla->isChecked());
    };
    for (const char* idioma : {"C", "E"}) {
        Idioma(idioma);
        m_->Anadir_captions();
        // A 60X with its first concept, which a click out of an empty list would ask for.
        const auto conConcepto = [conFecha](QAction* item) {
            return [conFecha, item] {
                conFecha(item)();
                prueba::Tecla(Qt::Key_Tab);
                prueba::Tecla(Qt::Key_Down);
                prueba::Tecla(Qt::Key_Tab);
            };
        };
        std::vector<Pantalla> pantallas = {
            {"FrmDeclaracion60X", conConcepto(m_->mnuDecla60A)},
            {"FrmDeclaracion60X", conConcepto(m_->mnuDecla60S)},
            {"FrmDeclaracion60X", conConcepto(m_->mnuDecla60T)},
            {"FrmDeclaracion620", conFecha(m_->mnuDecla620)},
            {"FrmDeclaracion620", exento},
        };
        for (const Pantalla& p : Pantallas())
            if (p.caja && QLatin1String(p.nombre) != QLatin1String("FrmDeclaracion60X") &&
                QLatin1String(p.nombre) != QLatin1String("FrmDeclaracion620"))
                pantallas.push_back(p);
        for (size_t k = 0; k < pantallas.size(); ++k) {
            SCOPED_TRACE(std::string(idioma) + " " + pantallas[k].nombre + " #" + std::to_string(k));
            if (ui::Formulario* f = Abrir(pantallas[k])) ClicarCadaCerrada(*f);
            Cerrar();
        }
    }
}

}  // namespace
