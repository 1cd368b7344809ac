/*
 * Serves as the list machinery's view on a screen. It finds the grid, search box, help and result
 * labels, arrow pictures and buttons by name, styles them, builds a ControladorLista with itself
 * as the view, and routes the controls' events to it. The controller calls back through the
 * methods here to fill labels, move the sort arrow, set buttons and place the search box, always
 * in twips from the grid's parent. A missing grid throws during construction. A missing box,
 * label, arrow or button only makes the calls that need it do nothing.
 */
#include "PiezaLista.h"

#include <QLabel>
#include <QPushButton>

#include "General/Imagenes.h"
#include "General/Pantallas/VentanaPrincipal.h"
#include "General/Pantallas/generalControles.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Formulario.h"
#include "ui/Guardia.h"
#include "ui/ListaImagenes.h"
#include "ui/Rejilla.h"
#include "ui/Teclas.h"
#include "ui/Twips.h"
#include "vb/Error.h"

namespace {

constexpr ui::ColorVB kFondoEtiqueta = 0x808080;
constexpr int kErrSinRejilla = 91;
// The lists' rows are as high as the grids were drawn for: a block of rows fills the grid, so a
// row brought to the top of a one-block grid lengthened by the rows above it can stand there.
constexpr int kAltoFila = 240;

// Throws instead of returning null because rejilla_ is a reference, and the piece is useless
// without the grid.
ui::Rejilla& Hallar(QWidget& pantalla, const char* nombre) {
    auto* r = pantalla.findChild<ui::Rejilla*>(QString::fromLatin1(nombre));
    if (!r) throw vb::Error(kErrSinRejilla, "PiezaLista", std::string("La pantalla no tiene la rejilla ") + nombre);
    return *r;
}

// The lists' small font.
QFont Letra() {
    QFont letra(QStringLiteral("Arial"));
    letra.setPointSizeF(8.25);
    return letra;
}

}  // namespace

// The labels start hidden on a grey background with the system's highlight-text colour; Ayuda and
// Resultado show them with their text.
void EstiloEtiquetaLista(QLabel* etiqueta) {
    if (!etiqueta) return;
    etiqueta->setAutoFillBackground(true);
    QPalette p = etiqueta->palette();
    p.setColor(QPalette::Window, ui::AColor(kFondoEtiqueta));
    p.setColor(QPalette::WindowText, ui::AColor(ui::SistemaTextoResaltado));
    etiqueta->setPalette(p);
    etiqueta->setFont(Letra());
    etiqueta->hide();
}

void EstiloRejillaLista(ui::Rejilla& rejilla) {
    rejilla.setFont(Letra());
    rejilla.setRowHeight(1, kAltoFila);
}

namespace {

// Both arrows start hidden; MostrarFlecha shows one of them once the sort is known.
void Dibujo(QLabel* flecha, bool descendente) {
    if (!flecha) return;
    flecha->setPixmap(Imagenes::Flecha(descendente));
    flecha->hide();
}

// Búsqueda and Todos are graphical buttons: their picture above their caption.
void Grafico(QPushButton* boton, const QPixmap& imagen) {
    if (auto* b = qobject_cast<ui::Boton*>(boton)) {
        b->setImagenFija(imagen);
        b->setGrafico(true);
        b->setFont(Letra());
    } else if (boton) {
        boton->setIcon(QIcon(imagen));
    }
}

}  // namespace

// Controls are found and styled before the controller is built, and Conectar comes last because it
// hands events to that controller. The controller keeps a reference to this piece as its
// VistaLista, and the piece owns the controller, so the controller never outlives its view.
PiezaLista::PiezaLista(QWidget& pantalla, const char* rejilla, ConfiguracionLista configuracion, cEstadoLista& estado,
                       const char* resultado)
    : pantalla_(pantalla), rejilla_(Hallar(pantalla, rejilla)) {
    caja_ = pantalla.findChild<ui::CajaTexto*>(QLatin1String(ControladorLista::kCajaBusqueda));
    ayuda_ = pantalla.findChild<QLabel*>(QStringLiteral("lblayuda"));
    resultado_ = pantalla.findChild<QLabel*>(QString::fromLatin1(resultado));
    asc_ = pantalla.findChild<QLabel*>(QStringLiteral("picasc"));
    desc_ = pantalla.findChild<QLabel*>(QStringLiteral("picdesc"));
    EstiloEtiquetaLista(ayuda_);
    EstiloEtiquetaLista(resultado_);
    Dibujo(asc_, false);
    Dibujo(desc_, true);
    Grafico(BuscarBoton(QStringLiteral("cmdBuscar")), Imagenes::Busqueda());
    Grafico(BuscarBoton(QStringLiteral("cmdTodos")), Imagenes::Todos());
    EstiloRejillaLista(Flex());
    if (caja_) caja_->hide();
    controlador_ = std::make_unique<ControladorLista>(std::move(configuracion), estado, *static_cast<VistaLista*>(this));
    Conectar();
}

// The lambdas keep the raw controller pointer, which is valid for as long as the piece owns the
// controller. Each connection is tied to the control it listens to. The search box is also mapped
// as a record row (FilaBusqueda), so leaving it takes and checks the criterion.
void PiezaLista::Conectar() {
    ui::Rejilla* g = &Flex();
    ControladorLista* c = controlador_.get();
    ui::Conectar(g, &ui::Rejilla::MouseDown, g, [c](int, int, int, int y) { c->AlPulsar(y); });
    ui::Conectar(g, &ui::Rejilla::Click, g, [c] { c->AlHacerClic(); });
    ui::Conectar(g, &ui::Rejilla::EnterCell, g, [c] { c->AlEntrarCelda(); });
    ui::Conectar(g, &ui::Rejilla::DblClick, g, [c] { c->AlHacerDobleClic(); });
    ui::Conectar(g, &ui::Rejilla::KeyPress, g, [c](int16_t& codigo) { c->AlPulsarTecla(codigo); });
    if (caja_) {
        ui::Conectar(caja_.data(), &ui::CajaTexto::GotFocus, caja_.data(), [c] { c->AlEntrarBusqueda(); });
        ui::Conectar(caja_.data(), &ui::CajaTexto::KeyPress, caja_.data(), [c](int16_t& codigo) { c->AlTeclearBusqueda(codigo); });
        mapa_.Mapear(*caja_, c->FilaBusqueda());
    }
    if (QPushButton* b = BuscarBoton(QStringLiteral("cmdBuscar")))
        ui::Conectar(b, &QPushButton::clicked, b, [c] { c->Buscar(); });
    if (QPushButton* b = BuscarBoton(QStringLiteral("cmdTodos"))) {
        ui::Conectar(b, &QPushButton::clicked, b, [c] { c->Todos(); });
        // Todos drops every criterion: the one being typed is not checked on the way.
        if (ui::Formulario* forma = ui::Formulario::De(&pantalla_)) forma->setSinComprobar(b);
    }
}

QPushButton* PiezaLista::BuscarBoton(const QString& nombre) const { return pantalla_.findChild<QPushButton*>(nombre); }

// Turns twips measured from the grid's parent into pixels. When the control has a different
// parent, the point goes through global coordinates, so it lands over the same spot of the grid.
QPoint PiezaLista::EnPadreDe(const QWidget& w, int left, int top) const {
    const QPoint enBase(ui::APixeles(left), ui::APixeles(top));
    const QWidget* base = rejilla_.Control().parentWidget();
    const QWidget* padre = w.parentWidget();
    if (!base || !padre || base == padre) return enBase;
    return padre->mapFromGlobal(base->mapToGlobal(enBase));
}

// ---- Labels, arrows and buttons -------------------------------------------------------------

void PiezaLista::Ayuda(const QString& texto, std::optional<int> ancho) {
    if (ayuda_) MostrarEtiqueta(*ayuda_, texto, ancho);
}

void PiezaLista::Resultado(const QString& texto, std::optional<int> ancho) {
    if (resultado_) MostrarEtiqueta(*resultado_, texto, ancho);
}

// Hides the other arrow first, so at most one arrow is visible; raise keeps the shown one above
// the grid it points into.
void PiezaLista::MostrarFlecha(Flecha flecha, int left, int top) {
    QLabel* mostrada = flecha == Flecha::Descendente ? desc_.data() : asc_.data();
    QLabel* oculta = flecha == Flecha::Descendente ? asc_.data() : desc_.data();
    if (oculta) oculta->hide();
    if (!mostrada) return;
    mostrada->move(EnPadreDe(*mostrada, left, top));
    mostrada->show();
    mostrada->raise();
}

void PiezaLista::OcultarFlechas() {
    if (asc_) asc_->hide();
    if (desc_) desc_->hide();
}

// Only a ui::Boton takes a picture, and only when imagen is above 0, as picture imagen of the main
// window's button pictures; otherwise only the enabled state changes.
void PiezaLista::Boton(const QString& nombre, bool habilitado, int imagen) {
    QPushButton* b = BuscarBoton(nombre);
    if (!b) return;
    b->setEnabled(habilitado);
    if (auto* conImagen = qobject_cast<ui::Boton*>(b); conImagen && imagen > 0) conImagen->setImagenes(&ImgBotones(), imagen);
}

void PiezaLista::Caption(const QString& nombre, const QString& texto) {
    if (QPushButton* b = BuscarBoton(nombre)) b->setText(texto);
}

void PiezaLista::Pulsar(const QString& nombre) {
    if (QPushButton* b = BuscarBoton(nombre)) b->click();
}

void PiezaLista::Enfocar(const QString& nombre) {
    if (QPushButton* b = BuscarBoton(nombre)) b->setFocus(Qt::OtherFocusReason);
}

void PiezaLista::Tabular() { ui::EnviarTab(); }

// ---- The search box -------------------------------------------------------------------------

void PiezaLista::Colocar(int left, int top, int width, int height) {
    if (!caja_) return;
    caja_->setGeometry(QRect(EnPadreDe(*caja_, left, top), QSize(ui::APixeles(width), ui::APixeles(height))));
}

QString PiezaLista::Text() const { return caja_ ? caja_->text() : QString(); }

void PiezaLista::Text(const QString& texto) {
    if (caja_) caja_->setText(texto);
}

// The filter is fetched each time the box is shown, because it depends on the column being
// searched, and typed and pasted text must both pass the current column's rule.
void PiezaLista::Mostrar() {
    if (!caja_) return;
    // Pasted text passes the same filter as typed keys.
    caja_->setFiltro(controlador_->FiltroBusqueda());
    mapa_.Mostrar();
    caja_->show();
    caja_->raise();
}

void PiezaLista::Ocultar() {
    if (caja_) caja_->hide();
}

void PiezaLista::Enfocar() {
    if (caja_) caja_->setFocus(Qt::OtherFocusReason);
}

// The global qualifier calls the free SeleccionarTexto on the box, not this member, which would
// call itself.
void PiezaLista::SeleccionarTexto() {
    if (caja_) ::SeleccionarTexto(*caja_);
}
