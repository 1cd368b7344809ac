#include <gtest/gtest.h>

#include <QCheckBox>

#include "Ayudas.h"
#include "ui/CajaTexto.h"
#include "ui/Guardia.h"

namespace {

// A form's handlers as they are connected: with the signal's arguments, with none, or a member
// function; an argument the signal passes by reference is the caller's own.
struct Forma : QWidget {
    ui::CajaTexto* caja = new ui::CajaTexto(this);
    QCheckBox* casilla = new QCheckBox(this);
    QStringList vistos;
    void casilla_Click(bool marcada) { vistos << (marcada ? "miembro: marcada" : "miembro: sin marcar"); }
};

TEST(Conectar, TheHandlerTakesTheSignalsArgumentsOrNoneAndAReferenceIsTheCallers) {
    Forma f;
    ui::Conectar(f.caja, &ui::CajaTexto::KeyPress, &f, [](int16_t& KeyAscii) {
        if (KeyAscii == 'X') KeyAscii = 0;
    });
    ui::Conectar(f.casilla, &QCheckBox::clicked, &f, [&f](bool marcada) { f.vistos << (marcada ? "marcada" : "sin marcar"); });
    ui::Conectar(f.casilla, &QCheckBox::clicked, &f, [&f] { f.vistos << "clic"; });
    ui::Conectar(f.casilla, &QCheckBox::clicked, &f, &Forma::casilla_Click);
    prueba::Activar(f);

    f.caja->setFocus();
    QTest::keyClicks(f.caja, "AXBC");
    EXPECT_EQ(f.caja->text(), QStringLiteral("ABC")) << "X refused by the handler";

    f.casilla->click();
    f.casilla->click();
    EXPECT_EQ(f.vistos, QStringList({"marcada", "clic", "miembro: marcada", "sin marcar", "clic", "miembro: sin marcar"}));
}

}  // namespace
