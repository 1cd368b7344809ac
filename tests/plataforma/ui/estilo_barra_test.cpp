#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/EstiloBarra.h"

namespace {

// A main window with rows of toolbars along one side, each with a button, as it looks in the
// application's style and then with its toolbars in theirs.
struct AntesYDespues {
    QImage antes, despues;
};
AntesYDespues Pintar(Qt::ToolBarArea zona, int filas) {
    QMainWindow ventana;
    ventana.resize(420, 240);
    std::vector<QToolBar*> barras;
    for (int i = 0; i < filas; ++i) {
        if (i > 0) ventana.addToolBarBreak(zona);
        auto* barra = new QToolBar(&ventana);
        barra->addAction(QStringLiteral("Nueva"));
        ventana.addToolBar(zona, barra);
        barras.push_back(barra);
    }
    ventana.show();
    AntesYDespues r;
    r.antes = ventana.grab().toImage();
    for (QToolBar* barra : barras) barra->setStyle(ui::EstiloBarra());
    r.despues = ventana.grab().toImage();
    return r;
}

// The lines it fills are those the style draws, in its colours, wherever the toolbars lie and
// however many rows of them there are.
TEST(EstiloBarra, UnaBarraSeVeIgualQueConElEstiloDeLaAplicacion) {
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    const struct {
        Qt::ToolBarArea zona;
        int filas;
    } casos[] = {{Qt::TopToolBarArea, 1}, {Qt::TopToolBarArea, 3}, {Qt::BottomToolBarArea, 2}, {Qt::LeftToolBarArea, 1}};
    for (const auto& caso : casos) {
        const auto [antes, despues] = Pintar(caso.zona, caso.filas);
        EXPECT_EQ(antes, despues) << "zona " << caso.zona << ", " << caso.filas << " filas";
    }
}

// A toolbar outside a main window is not edged in either.
TEST(EstiloBarra, FueraDeUnaVentanaPrincipalTampocoLlevaLineas) {
    QWidget ventana;
    auto* barra = new QToolBar(&ventana);
    barra->addAction(QStringLiteral("Nueva"));
    (new QVBoxLayout(&ventana))->addWidget(barra);
    ventana.resize(300, 80);
    ventana.show();
    const QImage antes = ventana.grab().toImage();
    barra->setStyle(ui::EstiloBarra());
    EXPECT_EQ(antes, ventana.grab().toImage());
}

}  // namespace
