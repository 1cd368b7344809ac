/*
 * Draws a push button with a list picture chosen by its enabled state, or a fixed picture, beside
 * its caption or, when graphical, above it. setImagenes stores the list and number, and
 * PonerImagen sets the icon again on every enabled change. paintEvent and sizeHint both read
 * grafico_ to pick the layout, so setGrafico asks for a new geometry and a repaint.
 */
#include "Boton.h"

#include <algorithm>

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "ListaImagenes.h"

namespace ui {

// A click gives the button the focus before its press: the box being left hears of it first.
Boton::Boton(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setFocusPolicy(Qt::StrongFocus);
}

Boton::Boton(const QString& caption, QWidget* parent) : Boton(parent) { setText(caption); }

void Boton::setImagenes(const ListaImagenes* lista, int numero) {
    lista_ = lista;
    numero_ = numero;
    PonerImagen();
}

void Boton::setImagenFija(const QPixmap& imagen) {
    lista_ = nullptr;
    numero_ = 0;
    setIcon(QIcon(imagen));
}

void Boton::PonerImagen() {
    if (!lista_) return;
    // A disabled button shows the picture eight places on: number 3 shows picture 3 enabled and
    // picture 11 disabled.
    const QPixmap& imagen = lista_->Imagen(isEnabled() ? numero_ : numero_ + 8);
    // The disabled picture is drawn as it is, not greyed by the style.
    QIcon icono;
    icono.addPixmap(imagen, QIcon::Normal);
    icono.addPixmap(imagen, QIcon::Disabled);
    setIcon(icono);
}

void Boton::changeEvent(QEvent* e) {
    QPushButton::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) PonerImagen();
}

void Boton::setGrafico(bool grafico) {
    grafico_ = grafico;
    updateGeometry();
    update();
}

namespace {
QString SinBlancosIniciales(const QString& texto) {
    qsizetype i = 0;
    while (i < texto.size() && texto[i] == u' ') ++i;
    // "  Aceptar" gives "Aceptar"; only spaces are skipped.
    return texto.mid(i);
}
}  // namespace

void Boton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // Blanks are dropped only when a picture is shown.
    if (!o.icon.isNull()) o.text = SinBlancosIniciales(o.text);
    if (!grafico_) return p.drawControl(QStyle::CE_PushButton, o);
    // The frame as the style draws it, then the picture centred at the top and the caption under it.
    const QIcon icono = o.icon;
    const QString texto = o.text;
    o.icon = QIcon();
    o.text.clear();
    // With no picture or caption set, the style paints only the frame.
    p.drawControl(QStyle::CE_PushButton, o);
    const QRect dentro = style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
    const QSize lado = iconSize();
    int y = dentro.top();
    if (!icono.isNull()) {
        const QPixmap imagen = icono.pixmap(lado, isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(dentro.center().x() - lado.width() / 2, y, imagen);
        y += lado.height();
    }
    // The caption fills the contents below the picture; bottom() is inclusive, hence the +1.
    p.drawItemText(QRect(dentro.left(), y, dentro.width(), dentro.bottom() - y + 1),
                   Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(), isEnabled(), texto,
                   QPalette::ButtonText);
}

QSize Boton::sizeHint() const {
    if (!grafico_) return QPushButton::sizeHint();
    const QSize texto = fontMetrics().size(Qt::TextShowMnemonic, SinBlancosIniciales(text()));
    // A 50x16 caption with a 32x32 icon gives 62x56.
    return QSize(std::max(texto.width(), iconSize().width()) + 12, texto.height() + iconSize().height() + 8);
}

void Boton::mousePressEvent(QMouseEvent* e) {
    // Emitted before QPushButton handles the press.
    if (e->button() == Qt::LeftButton) emit MouseDown();
    QPushButton::mousePressEvent(e);
}

}  // namespace ui
