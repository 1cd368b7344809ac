// Access keys on the working screens, in both languages: the letters of the main window's menus,
// closed while a screen is open, type nothing into the box being edited, and a letter two controls
// of a screen share moves the focus to each of them in turn. Every entry form and list is opened
// as the user opens it.
#include <algorithm>
#include <map>
#include <set>

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

#include "Pantallas.h"
#include "Salidas.h"
#include "ui/Rejilla.h"

namespace {

using prueba::Esperar;
using prueba::Foco;

// The controls an access key reaches on a screen, as the user reads them: each button (check boxes
// and options too) whose caption holds the letter, and the control each label holding it names;
// only those shown and enabled.
std::map<int, std::set<QWidget*>> Accesos(const QWidget& pantalla) {
    std::map<int, std::set<QWidget*>> r;
    auto letra = [](const QString& texto) {
        const QKeySequence tecla = QKeySequence::mnemonic(texto);
        return tecla.isEmpty() ? 0 : static_cast<int>(tecla[0].key());
    };
    for (QWidget* w : pantalla.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isEnabled() && letra(b->text())) r[letra(b->text())].insert(b);
        if (auto* l = qobject_cast<QLabel*>(w); l && l->buddy() && l->buddy()->isVisible() && l->buddy()->isEnabled() && letra(l->text()))
            r[letra(l->text())].insert(l->buddy());
    }
    return r;
}

std::string Nombres(const std::set<QWidget*>& controles) {
    std::string r;
    for (const QWidget* w : controles) r += (r.empty() ? "" : ", ") + w->objectName().toStdString();
    return r;
}

class TeclasDeAcceso : public prueba::ConPantallas {
protected:
    // The box the user types letters into: the screen's own, or a list's search box over the first
    // column whose criteria take letters; nullptr for a list without a search.
    static QLineEdit* CajaConLetras(ui::Formulario& f, const char* caja) {
        if (caja) {
            auto* c = f.findChild<QLineEdit*>(QLatin1String(caja));
            if (!c) return nullptr;
            prueba::Clicar(c);
            prueba::Teclas(QStringLiteral("NOTARIO"));
            return c;
        }
        auto* buscar = f.findChild<QAbstractButton*>(QStringLiteral("cmdBuscar"));
        auto* rejilla = f.findChild<ui::Rejilla*>();
        if (!buscar || !rejilla) return nullptr;
        prueba::Pulsar(buscar);
        for (int32_t columna = 0; columna < rejilla->Cols(); ++columna) {
            prueba::Clic(*rejilla, 1, columna);
            auto* c = qobject_cast<QLineEdit*>(Foco());
            if (!c) continue;
            prueba::Teclas(QStringLiteral("NOTARIO"));
            if (c->text().contains(QLatin1Char('N'))) return c;
            prueba::Tecla(Qt::Key_A, Qt::ControlModifier);
            prueba::Tecla(Qt::Key_Delete);
        }
        return nullptr;
    }
};

// On every entry form and list, in both languages, the letter of each main-window menu closed
// while the screen is open, pressed with Alt in the box being edited, leaves the box as it was, with
// the focus, and opens no menu: NOTARIO typed in Notario-Fedatario stays NOTARIO.
TEST_F(TeclasDeAcceso, TheLettersOfTheClosedMenusTypeNothing) {
    EnCadaPantalla([&](const char*, const Pantalla& p, ui::Formulario& f) {
        QLineEdit* caja = CajaConLetras(f, p.caja);
        const bool buscable = f.findChild<QAbstractButton*>(QStringLiteral("cmdBuscar"));
        ASSERT_TRUE(caja || (!p.caja && !buscable)) << "no box takes letters";
        QWidget* foco = Foco();
        const QString antes = caja ? caja->text() : QString();
        const auto propias = Accesos(f);
        std::string probadas;
        for (QAction* menu : m_->findChild<QMenuBar*>()->actions()) {
            const QKeySequence tecla = QKeySequence::mnemonic(menu->text());
            if (menu->isEnabled() || tecla.isEmpty() || propias.count(tecla[0].key())) continue;
            probadas += tecla.toString().toStdString() + " ";
            prueba::Tecla(tecla[0].key(), Qt::AltModifier);
            if (caja) {
                EXPECT_EQ(caja->text(), antes) << tecla.toString().toStdString();
            }
            EXPECT_EQ(Foco(), foco) << tecla.toString().toStdString();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        EXPECT_NE(probadas, "") << "no closed menu has a letter of its own";
        EXPECT_TRUE(f.Cargado());
        EXPECT_EQ(Mostrados(), std::vector<int>{});
    });
}

// On every entry form and list, in both languages: each letter that two or more controls share
// moves the focus to each of them in turn, as many presses as controls, pressing none of them
// (the taxpayer list's Datos and Declaraciones, the party form's Cancelar and Contribuyentes);
// a letter a label alone holds moves the focus to the control it names.
TEST_F(TeclasDeAcceso, ALetterTwoControlsShareReachesEachInTurn) {
    std::set<std::string> compartidas, etiquetas;
    EnCadaPantalla([&](const char* idioma, const Pantalla& p, ui::Formulario& f) {
        for (const auto& [tecla, controles] : Accesos(f)) {
            const std::string letra = QKeySequence(tecla).toString().toStdString();
            const bool etiqueta = controles.size() == 1 && !qobject_cast<QAbstractButton*>(*controles.begin());
            if (controles.size() < 2 && !etiqueta) continue;
            if (!etiqueta) compartidas.insert(std::string(idioma) + " " + p.nombre + " " + letra);
            std::set<QWidget*> vistos;
            for (size_t i = 0; i < controles.size(); ++i) {
                prueba::Tecla(static_cast<Qt::Key>(tecla), Qt::AltModifier);
                vistos.insert(Foco());
            }
            EXPECT_EQ(vistos, controles) << "Alt+" << letra << " reached " << Nombres(vistos) << " of " << Nombres(controles);
            ASSERT_TRUE(f.Cargado()) << "Alt+" << letra << " pressed a button";
        }
        // No label of the program's screens holds an access key yet: the first label of an entry
        // form that names a box (the 620's labels do) is given one, on a letter of its caption
        // free on the screen, then on the letter of one of its buttons. Alt with the free letter
        // takes the focus into the box; with the button's, it reaches the box and the button in
        // turn and presses nothing.
        if (p.caja) {
            const auto accesos = Accesos(f);
            std::set<int> menus;
            for (QAction* menu : m_->findChild<QMenuBar*>()->actions())
                if (const QKeySequence t = QKeySequence::mnemonic(menu->text()); !t.isEmpty()) menus.insert(t[0].key());
            for (QLabel* l : f.findChildren<QLabel*>()) {
                auto* caja = qobject_cast<QLineEdit*>(l->buddy());
                if (!l->isVisible() || !caja || !caja->isVisible() || !caja->isEnabled() || caja->isReadOnly()) continue;
                const QString texto = l->text();
                qsizetype libre = -1, deBoton = -1;
                for (qsizetype i = 0; i < texto.size(); ++i) {
                    const int tecla = texto[i].toUpper().unicode();
                    if (!texto[i].isLetter() || tecla > 127 || menus.count(tecla)) continue;
                    const auto a = accesos.find(tecla);
                    if (a == accesos.end() && libre < 0) libre = i;
                    if (a != accesos.end() && a->second.size() == 1 && deBoton < 0) deBoton = i;
                }
                if (libre < 0 || deBoton < 0) continue;
                etiquetas.insert(std::string(idioma) + " " + p.nombre);
                for (qsizetype i : {libre, deBoton}) {
                    const int tecla = texto[i].toUpper().unicode();
                    std::set<QWidget*> esperados = {caja};
                    if (const auto a = accesos.find(tecla); a != accesos.end()) esperados.insert(a->second.begin(), a->second.end());
                    l->setText(texto.left(i) + QLatin1Char('&') + texto.mid(i));
                    std::set<QWidget*> vistos;
                    for (size_t n = 0; n < esperados.size(); ++n) {
                        prueba::Tecla(static_cast<Qt::Key>(tecla), Qt::AltModifier);
                        vistos.insert(Foco());
                    }
                    const std::string letra = QString(texto[i]).toStdString();
                    EXPECT_EQ(vistos, esperados) << "Alt+" << letra << " of " << l->objectName().toStdString() << " reached "
                                                 << Nombres(vistos) << " of " << Nombres(esperados);
                    ASSERT_TRUE(f.Cargado()) << "Alt+" << letra << " pressed a button";
                }
                l->setText(texto);
                break;
            }
        }
        EXPECT_EQ(Mostrados(), std::vector<int>{});
    });
    for (const char* dicha : {"C FrmConLista D", "C FrmTerDatos C"})
        EXPECT_TRUE(compartidas.count(dicha)) << dicha << " is not shared any more: the test lost its cases";
    for (const char* dicha : {"C FrmDeclaracion620", "E FrmDeclaracion620"})
        EXPECT_TRUE(etiquetas.count(dicha)) << dicha << ": no label naming a box to give an access key";
}

}  // namespace
