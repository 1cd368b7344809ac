#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLineEdit>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

#include "Ayudas.h"
#include "ui/Espera.h"

namespace {

// A close asked of the window as the window system hands it over (sendEvent would make it the
// program's own).
void PedirCierre(QWidget& ventana) {
    QCloseEvent cierre;
    QSpontaneKeyEvent::setSpontaneous(&cierre);
    QApplication::instance()->notify(&ventana, &cierre);
}

}  // namespace

// A wait begun once another has ended, while the outcome of that one is on the screen and its
// kept closes wait for it, is a wait of its own: the user's input is held back, and a close asked
// meanwhile is kept by it and carried out at its end, the first one's close still waiting.
TEST(Espera, UnaEsperaTrasElFinDeOtraRetieneLaEntradaYSusPropiosCierres) {
    QWidget primera;
    QWidget segunda;
    primera.show();
    segunda.show();
    QLineEdit caja;
    prueba::Activar(caja);
    caja.setFocus();

    ui::Espera anterior;
    PedirCierre(primera);
    anterior.Terminar();
    {
        ui::Espera nueva;
        EXPECT_TRUE(ui::Espera::EnCurso());
        QTest::keyClicks(&caja, "12");
        EXPECT_EQ(caja.text(), QString());
        PedirCierre(segunda);
        nueva.Terminar();
        EXPECT_TRUE(nueva.CierrePedido(segunda));
        EXPECT_FALSE(nueva.CierrePedido(primera));
        nueva.Cumplir();
        EXPECT_FALSE(segunda.isVisible());
        EXPECT_TRUE(primera.isVisible());
    }
    QTest::keyClicks(&caja, "3");
    EXPECT_EQ(caja.text(), QStringLiteral("3"));
    anterior.Cumplir();
    EXPECT_FALSE(primera.isVisible());
}
