#pragma once
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>

// The program's artwork, drawn here in code: the pictures the main window holds for the other
// screens and those of its own windows. Each call paints a new picture.
namespace Imagenes {

// Size of a button picture and of a toolbar picture, in pixels.
constexpr int kLadoBoton = 16;
constexpr int kLadoBarra = 20;

// The button pictures of the working screens, numbered as the screens ask for them: 1 Aceptar,
// 2 Datos, 3 Nuevo, 4 Copiar, 5 Eliminar, 6 Imprimir, 7 Declaraciones, 8 Contribuyentes and
// k + 8 the same picture for the disabled button; 17 Modificar, 18 Modificar disabled,
// 19 Salir. Any other number gives an empty picture.
QPixmap Boton(int numero);
// Number of button pictures.
constexpr int kBotones = 19;

// The toolbar's pictures by the button's key: "nuedec", "abrdec", "elidec", "ayu", "salir".
QPixmap Barra(const QString& clave);
// Draws the toolbar's pictures ahead, on any thread, while the program starts: Barra then hands
// each over once instead of drawing it. Nothing is drawn once the toolbar has asked for them.
void PrepararBarra();

// The model chooser's pictures: 1 60A, 2 60T, 3 60S, 4 620.
QPixmap Modelo(int indice);

// The banner of the concepts with updated rules, in Spanish or in Basque, at its size in the
// toolbar (8235 x 525 twips).
QPixmap Banner(bool euskera);
constexpr int kAnchoBanner = 549;
constexpr int kAltoBanner = 35;

// The sort arrows of the lists, drawn over a heading (210 x 180 twips): pointing up for an
// ascending sort, down for a descending one.
QPixmap Flecha(bool descendente);
// The pictures of the lists' Búsqueda and Todos buttons.
QPixmap Busqueda();
QPixmap Todos();

// The program's logo at a size (the splash and the about window).
QPixmap Logo(int ancho, int alto);
// The logo on any painter, in a square of the side from the painter's origin: the program's icon
// for the desktop is drawn from it too.
void PintarLogo(QPainter& p, double lado);
// The picture of the language window.
QPixmap Idiomas(int ancho, int alto);
// The program's icon.
QIcon Programa();

}  // namespace Imagenes
