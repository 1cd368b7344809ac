/*
 * Draws all of the program's pictures with QPainter. A Lienzo holds a transparent image and its
 * painter, Cuadricula scales the painter so the small helpers draw on a 16-unit grid, and Imagen
 * or Pintura ends the painting and hands the picture over. Boton and Barra pick a drawing by
 * number or key through Dibujar and DibujarBarra, and disabled buttons run the same drawing
 * through Apagada. Toolbar pictures may be drawn ahead on another thread into a mutex-guarded map,
 * which Barra empties and which is never refilled after Barra's first call. The icon draws each
 * size only when asked, keeping it in QPixmapCache.
 */
#include "Imagenes.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <mutex>

#include <QFont>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

namespace Imagenes {

namespace {

const QColor kAzul(0x1F, 0x5E, 0x8C);
const QColor kAzulClaro(0x8C, 0xB8, 0xD9);
const QColor kOro(0xE0, 0xA5, 0x26);
const QColor kRojo(0xC0, 0x39, 0x2B);
const QColor kVerde(0x2E, 0x8B, 0x57);
const QColor kPapel(0xFD, 0xFD, 0xF8);
const QColor kTinta(0x44, 0x4C, 0x56);

// A transparent picture with an antialiased painter ready on it.
class Lienzo {
public:
    // The image is made transparent before painting begins. Because p_ is declared after imagen_,
    // it is destroyed first, so a painter still active never outlives its image.
    Lienzo(int ancho, int alto) : imagen_(ancho, alto, QImage::Format_ARGB32_Premultiplied) {
        imagen_.fill(Qt::transparent);
        p_.begin(&imagen_);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
    }
    // Scales the painter so that the drawings below work on a grid of 16 x 16 units whatever the
    // size.
    Lienzo& Cuadricula() {
        // The scale is worked out from the image's own size: a 20-pixel toolbar picture scales by
        // 1.25, so grid unit 8 falls on pixel 10.
        p_.scale(imagen_.width() / 16.0, imagen_.height() / 16.0);
        return *this;
    }
    QPainter& p() { return p_; }
    QPixmap Imagen() { return QPixmap::fromImage(Pintura()); }
    // Ends the painter, so call it once and only after all drawing. The painter cannot be used
    // afterwards.
    QImage Pintura() {
        p_.end();
        return imagen_;
    }

private:
    QImage imagen_;
    QPainter p_;
};

// Round caps and joins keep short, thick strokes soft at 16 pixels.
QPen Trazo(const QColor& c, double ancho = 1.0) { return QPen(c, ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// The program's lettering: bold, at a height in pixels (in units on a grid).
void Letra(QPainter& p, int pixeles) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The pixel size is taken in the painter's units, so under Cuadricula a size of 11 on a
    // 20-pixel picture draws 13.75 pixels high.
    f.setPixelSize(pixeles);
    p.setFont(f);
}

// The closed outline through the points.
QPainterPath Contorno(std::initializer_list<QPointF> puntos) {
    QPainterPath camino;
    // Needs at least one point, because the first one is read without a check.
    camino.moveTo(*puntos.begin());
    for (auto q = puntos.begin() + 1; q != puntos.end(); ++q) camino.lineTo(*q);
    camino.closeSubpath();
    return camino;
}

// A sheet of paper with its top right corner folded.
void Hoja(QPainter& p, const QRectF& r, bool lineas = true) {
    // The fold is 30% of the width. With a width of 10 the corner is cut from (right-3, top) to
    // (right, top+3), and the light triangle drawn next fills the folded flap.
    const double doblez = r.width() * 0.3;
    p.setPen(Trazo(kTinta, 0.8));
    p.setBrush(kPapel);
    p.drawPath(Contorno({r.topLeft(), QPointF(r.right() - doblez, r.top()), QPointF(r.right(), r.top() + doblez),
                         r.bottomRight(), r.bottomLeft()}));
    p.setBrush(kAzulClaro);
    p.drawPolygon(QPolygonF({QPointF(r.right() - doblez, r.top()), QPointF(r.right() - doblez, r.top() + doblez),
                             QPointF(r.right(), r.top() + doblez)}));
    if (!lineas) return;
    p.setPen(Trazo(kAzulClaro, 0.8));
    // Lines start at 40% of the height and repeat every 2 units while they stay 1.5 above the
    // bottom. The Datos sheet (top 1.5, height 13) gets lines at 6.7, 8.7, 10.7 and 12.7.
    for (double y = r.top() + r.height() * 0.4; y < r.bottom() - 1.5; y += 2.0)
        p.drawLine(QPointF(r.left() + 1.8, y), QPointF(r.right() - 1.8, y));
}

void Estrella(QPainter& p, const QPointF& c, double radio) {
    QPolygonF puntas;
    // Ten points, 36° apart, starting straight up (y grows downward), alternate between the full
    // radius and 45% of it, which gives a five-pointed star.
    for (int i = 0; i < 10; ++i) {
        const double angulo = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? radio * 0.45 : radio;
        puntas << QPointF(c.x() + r * std::cos(angulo), c.y() + r * std::sin(angulo));
    }
    p.setPen(Trazo(kOro.darker(140), 0.6));
    p.setBrush(kOro);
    p.drawPolygon(puntas);
}

void Aspa(QPainter& p, const QRectF& r, double grosor) {
    p.setPen(Trazo(kRojo, grosor));
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomLeft());
}

void Persona(QPainter& p, const QPointF& c, double escala, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    // The head sits 3.2 × escala above the centre, and the body is a dome, a cubic curve closed
    // along its base.
    p.drawEllipse(QPointF(c.x(), c.y() - 3.2 * escala), 2.6 * escala, 2.6 * escala);
    QPainterPath cuerpo;
    cuerpo.moveTo(c.x() - 5.2 * escala, c.y() + 5.5 * escala);
    cuerpo.cubicTo(c.x() - 5.2 * escala, c.y() - 0.5 * escala, c.x() + 5.2 * escala, c.y() - 0.5 * escala,
                   c.x() + 5.2 * escala, c.y() + 5.5 * escala);
    cuerpo.closeSubpath();
    p.drawPath(cuerpo);
}

void Puerta(QPainter& p) {
    p.setPen(Trazo(kTinta, 0.8));
    p.setBrush(QColor(0xB0, 0x7A, 0x45));
    p.drawRect(QRectF(2, 1.5, 7, 13));
    p.setBrush(kTinta);
    p.drawEllipse(QPointF(7.3, 8.2), 0.6, 0.6);
    p.setPen(Trazo(kVerde, 1.8));
    p.drawLine(QPointF(9, 8), QPointF(14.5, 8));
    p.drawLine(QPointF(12, 5.3), QPointF(14.6, 8));
    p.drawLine(QPointF(12, 10.7), QPointF(14.6, 8));
}

void Lapiz(QPainter& p) {
    // The pencil is drawn along the x axis around the grid's centre and then tilted 45°. The
    // restore keeps that rotation out of later drawings on the same painter.
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.setPen(Trazo(kTinta, 0.7));
    p.setBrush(kOro);
    p.drawRect(QRectF(-4.5, -1.6, 8, 3.2));
    p.setBrush(QColor(0xF0, 0xC8, 0xA0));
    p.drawPolygon(QPolygonF({QPointF(-4.5, -1.6), QPointF(-7, 0), QPointF(-4.5, 1.6)}));
    p.setBrush(kRojo);
    p.drawRect(QRectF(3.5, -1.6, 1.8, 3.2));
    p.restore();
}

void Impresora(QPainter& p) {
    p.setPen(Trazo(kTinta, 0.8));
    p.setBrush(kPapel);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(0x9A, 0xA3, 0xAD));
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1.2, 1.2);
    p.setBrush(kPapel);
    p.drawRect(QRectF(4, 10, 8, 4.5));
    p.setPen(Trazo(kAzulClaro, 0.7));
    p.drawLine(QPointF(5.3, 12), QPointF(10.7, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(kVerde);
    p.drawEllipse(QPointF(12.5, 8), 0.7, 0.7);
}

void Carpeta(QPainter& p) {
    p.setPen(Trazo(kOro.darker(150), 0.8));
    p.setBrush(kOro.darker(110));
    p.drawPath(Contorno({{1.5, 3}, {6, 3}, {7.5, 4.5}, {13.5, 4.5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(kOro);
    p.drawPolygon(QPolygonF({QPointF(3.5, 7), QPointF(15, 7), QPointF(13.5, 13.5), QPointF(1.5, 13.5)}));
}

void Pregunta(QPainter& p) {
    p.setPen(Trazo(kAzul.darker(130), 0.8));
    p.setBrush(kAzul);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    Letra(p, 11);
    p.setPen(Qt::white);
    // The text box reaches half a unit below the grid, so the centred glyph sits a quarter unit
    // lower than the circle's centre.
    p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, QStringLiteral("?"));
}

void Dibujar(QPainter& p, int numero) {
    // Numbers with no case draw nothing and leave the picture transparent. The numbers match
    // Boton's enabled pictures.
    switch (numero) {
    case 1:  // Aceptar
        p.setPen(Trazo(kVerde, 2.6));
        p.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.3, 12.3), QPointF(13.5, 3.8)}));
        break;
    case 2:  // Datos
        Hoja(p, QRectF(3, 1.5, 10, 13));
        break;
    case 3:  // Nuevo
        Hoja(p, QRectF(2, 2.5, 9.5, 12));
        Estrella(p, QPointF(11.5, 4.8), 4.2);
        break;
    case 4:  // Copiar
        Hoja(p, QRectF(1.5, 1.5, 8.5, 10.5), false);
        Hoja(p, QRectF(6, 4, 8.5, 10.5));
        break;
    case 5:  // Eliminar
        Aspa(p, QRectF(3.5, 3.5, 9, 9), 2.6);
        break;
    case 6:  // Imprimir
        Impresora(p);
        break;
    case 7:  // Declaraciones
        // Sheets are drawn from back to front so that each one covers the one behind it, and only
        // the front sheet shows lines.
        Hoja(p, QRectF(4.5, 1, 9.5, 11.5), false);
        Hoja(p, QRectF(3, 2.5, 9.5, 11.5), false);
        Hoja(p, QRectF(1.5, 4, 9.5, 11.5));
        break;
    case 8:  // Contribuyentes
        // The smaller, lighter figure is drawn first so that the larger one overlaps it.
        Persona(p, QPointF(10.5, 7.8), 0.85, kAzulClaro);
        Persona(p, QPointF(6.5, 9.2), 1.0, kAzul);
        break;
    case 17:  // Modificar
        Lapiz(p);
        break;
    case 19:  // Salir
        Puerta(p);
        break;
    default:
        break;
    }
}

// The picture as a disabled control shows it: grey and faint.
QImage Apagada(QImage imagen) {
    for (int y = 0; y < imagen.height(); ++y) {
        // Calling scanLine on this by-value copy detaches it, so the caller's image is left
        // unchanged.
        auto* fila = reinterpret_cast<QRgb*>(imagen.scanLine(y));
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb c = fila[x];
            // Alpha is halved. The gray is divided by the old alpha, lightened by 96, multiplied
            // by the new alpha and capped at 255. An opaque pixel of gray 100 becomes alpha 127
            // and stored gray 196 × 127 / 255 = 97. Transparent pixels stay 0.
            const int a = qAlpha(c) / 2;
            const int g = qGray(c);
            const int gris = a ? std::min(255, (g * 255 / std::max(1, qAlpha(c)) + 96) * a / 255) : 0;
            fila[x] = qRgba(gris, gris, gris, a);
        }
    }
    return imagen;
}

QPixmap Pintada(int lado, int numero) {
    Lienzo l(lado, lado);
    // Cuadricula must run before drawing so that the drawings' 16-unit coordinates fill the whole
    // square.
    Dibujar(l.Cuadricula().p(), numero);
    return l.Imagen();
}

}  // namespace

QPixmap Boton(int numero) {
    // Dibujar has no cases 9–16 or 18, so disabled pictures draw their enabled number (13 draws 5,
    // Eliminar; 18 draws 17) and grey it. Any other number skips Dibujar and returns a transparent
    // square.
    if (numero >= 1 && numero <= 8) return Pintada(kLadoBoton, numero);
    if (numero >= 9 && numero <= 16) return QPixmap::fromImage(Apagada(Pintada(kLadoBoton, numero - 8).toImage()));
    if (numero == 17 || numero == 19) return Pintada(kLadoBoton, numero);
    if (numero == 18) return QPixmap::fromImage(Apagada(Pintada(kLadoBoton, 17).toImage()));
    QPixmap vacia(kLadoBoton, kLadoBoton);
    vacia.fill(Qt::transparent);
    return vacia;
}

namespace {

// Returns a QImage because PrepararBarra may call it off the GUI thread, where QPixmap cannot be
// used. Barra makes the pixmap. An unknown key gives a transparent 20-pixel picture.
QImage DibujarBarra(const QString& clave) {
    Lienzo l(kLadoBarra, kLadoBarra);
    QPainter& p = l.Cuadricula().p();
    if (clave == QLatin1String("nuedec")) {
        Dibujar(p, 3);
    } else if (clave == QLatin1String("abrdec")) {
        Carpeta(p);
        Hoja(p, QRectF(5, 1, 7, 8), false);
    } else if (clave == QLatin1String("elidec")) {
        Hoja(p, QRectF(1.5, 1.5, 9.5, 12.5));
        Aspa(p, QRectF(9, 8.5, 5.5, 5.5), 2.0);
    } else if (clave == QLatin1String("ayu")) {
        Pregunta(p);
    } else if (clave == QLatin1String("salir")) {
        Puerta(p);
    }
    return l.Pintura();
}

// The toolbar's pictures drawn ahead, until the toolbar takes them.
struct BarraPreparada {
    // Guards both pedida and imagenes between the preparing thread and Barra.
    std::mutex mutex;
    bool pedida = false;  // the toolbar has asked for its pictures: none is drawn ahead any more
    std::map<QString, QImage> imagenes;
};

BarraPreparada& Preparada() {
    // A function-local static, so both threads share one instance, built on whichever thread calls
    // first.
    static BarraPreparada preparada;
    return preparada;
}

}  // namespace

void PrepararBarra() {
    BarraPreparada& b = Preparada();
    // All five pictures are drawn while the lock is held, so a Barra call arriving meanwhile waits
    // and then finds them. Checking pedida under the same lock means a late call draws nothing. A
    // second early call redraws and overwrites each entry.
    std::lock_guard bloqueo(b.mutex);
    if (b.pedida) return;
    for (const char* clave : {"nuedec", "abrdec", "elidec", "ayu", "salir"})
        b.imagenes[QLatin1String(clave)] = DibujarBarra(QLatin1String(clave));
}

QPixmap Barra(const QString& clave) {
    {
        BarraPreparada& b = Preparada();
        std::lock_guard bloqueo(b.mutex);
        // Any key's first request marks the whole set as asked for, which stops further preparing.
        b.pedida = true;
        if (auto it = b.imagenes.find(clave); it != b.imagenes.end()) {
            // Each prepared picture is moved out and erased, so it is handed over once. A second
            // request for the same key draws it again at 478, outside the lock.
            const QImage imagen = std::move(it->second);
            b.imagenes.erase(it);
            return QPixmap::fromImage(imagen);
        }
    }
    return QPixmap::fromImage(DibujarBarra(clave));
}

QPixmap Modelo(int indice) {
    Lienzo l(kLadoBoton, kLadoBoton);
    QPainter& p = l.Cuadricula().p();
    if (indice == 4) {
        // A car for the sale of used vehicles.
        p.setPen(Trazo(kTinta, 0.7));
        p.setBrush(kAzul);
        p.drawPath(Contorno({{1, 11}, {1, 8.5}, {4, 8}, {6, 5}, {11, 5}, {13, 8}, {15, 8.5}, {15, 11}}));
        p.setBrush(kAzulClaro);
        p.drawPolygon(QPolygonF({QPointF(6.5, 6), QPointF(10.5, 6), QPointF(12, 8), QPointF(5, 8)}));
        p.setBrush(kTinta);
        p.drawEllipse(QPointF(4.5, 11.3), 1.7, 1.7);
        p.drawEllipse(QPointF(11.5, 11.3), 1.7, 1.7);
    } else {
        Hoja(p, QRectF(2.5, 1, 11, 14), false);
        Letra(p, 8);
        p.setPen(kAzul);
        static const char* letras[] = {"A", "T", "S"};
        // Indexes 1–3 put letter A, T or S on the sheet. Any index other than 4 still draws the
        // blank sheet.
        if (indice >= 1 && indice <= 3) p.drawText(QRectF(2.5, 4.5, 11, 10), Qt::AlignCenter, QString::fromLatin1(letras[indice - 1]));
    }
    return l.Imagen();
}

QPixmap Banner(bool euskera) {
    constexpr int ancho = kAnchoBanner, alto = kAltoBanner;
    Lienzo l(ancho, alto);
    QPainter& p = l.p();
    p.setPen(Trazo(kOro.darker(130), 1.0));
    p.setBrush(QColor(0xFF, 0xF4, 0xCC));
    // No Cuadricula here: coordinates are pixels of the 549 × 35 banner. The half-pixel inset puts
    // the 1-pixel border on whole pixels.
    p.drawRoundedRect(QRectF(0.5, 0.5, ancho - 1, alto - 1), 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kOro);
    // The circle spans x 7 to 29, the same span as the "i" text box, so the letter is centred in
    // it.
    p.drawEllipse(QPointF(18, alto / 2.0), 11, 11);
    Letra(p, 15);
    p.setPen(Qt::white);
    p.drawText(QRectF(7, 0, 22, alto), Qt::AlignCenter, QStringLiteral("i"));
    const QString texto = euskera
        ? QStringLiteral("Araudi eguneratua duen kontzeptua: egiaztatu sortzapen-datan aplikatu beharreko "
                         "zerga-oinarria eta tasa.")
        : QStringLiteral("Concepto con normativa actualizada: compruebe la base imponible y el tipo aplicables "
                         "en la fecha de devengo.");
    Letra(p, 11);
    p.setPen(kTinta);
    // The message begins 36 pixels in and keeps 6 pixels clear on the right, wrapping onto a
    // second line if it is too long.
    p.drawText(QRectF(36, 2, ancho - 42, alto - 4), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap, texto);
    return l.Imagen();
}

QPixmap Flecha(bool descendente) {
    constexpr int ancho = 14, alto = 12;  // 210 x 180 twips
    Lienzo l(ancho, alto);
    QPainter& p = l.p();
    if (descendente) {
        // Flips the drawing vertically (y becomes alto − y), so the tip at y 1.5 moves to 10.5 and
        // the arrow points down.
        p.translate(0, alto);
        p.scale(1, -1);
    }
    p.setPen(Trazo(kAzul.darker(130), 0.8));
    p.setBrush(kAzul);
    p.drawPolygon(QPolygonF({QPointF(ancho / 2.0, 1.5), QPointF(ancho - 2.0, alto - 2.0), QPointF(2.0, alto - 2.0)}));
    return l.Imagen();
}

QPixmap Busqueda() {
    Lienzo l(kLadoBoton, kLadoBoton);
    QPainter& p = l.Cuadricula().p();
    Hoja(p, QRectF(1.5, 1, 9, 12));
    p.setPen(Trazo(kTinta, 1.3));
    // The lens is partly transparent, so the sheet's lines still show faintly through it.
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xB0));
    p.drawEllipse(QPointF(9.5, 9), 3.3, 3.3);
    p.setPen(Trazo(kTinta, 2.2));
    p.drawLine(QPointF(11.9, 11.4), QPointF(14.6, 14.2));
    return l.Imagen();
}

QPixmap Todos() {
    Lienzo l(kLadoBoton, kLadoBoton);
    QPainter& p = l.Cuadricula().p();
    Hoja(p, QRectF(2.5, 1.5, 11, 13), false);
    p.setPen(Trazo(kAzul, 1.4));
    // Lines at y 5, 7.5, 10 and 12.5.
    for (double y = 5; y < 13; y += 2.5) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
    return l.Imagen();
}

QPixmap Logo(int ancho, int alto) {
    const int lado = std::min(ancho, alto);
    Lienzo l(ancho, alto);
    QPainter& p = l.p();
    // Centres the square: at 100 × 60 the side is 60 and the painter moves 20 to the right.
    p.translate((ancho - lado) / 2.0, (alto - lado) / 2.0);
    PintarLogo(p, lado);
    return l.Imagen();
}

void PintarLogo(QPainter& p, double lado) {
    // The save and restore give the caller back its painter's transform, pen and brush unchanged.
    p.save();
    p.scale(lado / 16.0, lado / 16.0);
    p.setPen(Qt::NoPen);
    p.setBrush(kAzul);
    p.drawRoundedRect(QRectF(0.3, 0.3, 15.4, 15.4), 3, 3);
    Hoja(p, QRectF(3.5, 2, 8.5, 11));
    // The seal of a presented return.
    p.setPen(Trazo(kOro.darker(140), 0.5));
    p.setBrush(kOro);
    p.drawEllipse(QPointF(11.3, 11.6), 3, 3);
    p.setPen(Trazo(Qt::white, 0.9));
    p.drawPolyline(QPolygonF({QPointF(9.9, 11.6), QPointF(10.9, 12.7), QPointF(12.8, 10.5)}));
    p.restore();
}

QPixmap Idiomas(int ancho, int alto) {
    Lienzo l(ancho, alto);
    QPainter& p = l.Cuadricula().p();
    // Each bubble is its rounded box merged with a tail triangle into one path, so the outline has
    // no seam. The tail sits 2 units in from the chosen side and ends 2.5 units below the box.
    auto burbuja = [&](const QRectF& r, const QColor& fondo, const QString& texto, bool colaIzquierda) {
        QPainterPath b;
        b.addRoundedRect(r, 2, 2);
        const double x = colaIzquierda ? r.left() + 2 : r.right() - 2;
        const double punta = colaIzquierda ? r.left() + 0.5 : r.right() - 0.5;
        QPainterPath cola;
        cola.moveTo(x - 1, r.bottom() - 0.5);
        cola.lineTo(punta, r.bottom() + 2.5);
        cola.lineTo(x + 1, r.bottom() - 0.5);
        cola.closeSubpath();
        p.setPen(Trazo(fondo.darker(140), 0.4));
        p.setBrush(fondo);
        p.drawPath(b.united(cola));
        // Under Cuadricula this size grows with the picture, and it stretches if ancho and alto
        // differ.
        Letra(p, 4);
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, texto);
    };
    burbuja(QRectF(0.5, 1, 10, 6), kAzul, QStringLiteral("Eu"), true);
    burbuja(QRectF(5.5, 7.5, 10, 6), kVerde, QStringLiteral("Es"), false);
    return l.Imagen();
}

namespace {

// The logo as an icon drawn at each size when the platform first asks for it: a window's icon is
// set before the window shows, and drawing every size then would hold up the first paint.
class IconoLogo : public QIconEngine {
public:
    QIconEngine* clone() const override { return new IconoLogo(*this); }
    // These sizes are only advertised; pixmap draws whatever size it is asked for.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {48, 48}, {64, 64}}; }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode, QIcon::State) override {
        // The key holds both dimensions, so each size is cached separately. If the cache evicts an
        // entry, the logo is simply drawn again.
        const QString clave = QStringLiteral("quelva-logo-%1x%2").arg(tamano.width()).arg(tamano.height());
        QPixmap dibujo;
        if (!QPixmapCache::find(clave, &dibujo)) {
            dibujo = Logo(tamano.width(), tamano.height());
            QPixmapCache::insert(clave, dibujo);
        }
        return dibujo;
    }
    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override {
        // The pixmap is drawn into r at r's own size. Mode and state never change the picture.
        p->drawPixmap(r, pixmap(r.size(), modo, estado));
    }
};

}  // namespace

// QIcon takes ownership of the engine and copies it through clone.
QIcon Programa() { return QIcon(new IconoLogo); }

}  // namespace Imagenes
