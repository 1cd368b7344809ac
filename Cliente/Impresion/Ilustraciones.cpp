#include "Ilustraciones.h"

#include <algorithm>
#include <initializer_list>

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include "impresora/Fuente.h"

namespace Ilustraciones {

namespace {

const QColor kTinta(0x20, 0x20, 0x20);
const QColor kGris(0xE4, 0xE4, 0xE4);
const QColor kGrisOscuro(0x55, 0x55, 0x55);

// A white picture of that size in pixels, painted kFinura times finer, with a painter ready.
class Lienzo {
public:
    Lienzo(int ancho, int alto) : imagen_(ancho * kFinura, alto * kFinura, QImage::Format_ARGB32_Premultiplied) {
        imagen_.setDevicePixelRatio(kFinura);
        imagen_.fill(Qt::white);
        p_.begin(&imagen_);
        p_.setRenderHint(QPainter::Antialiasing);
        p_.setRenderHint(QPainter::TextAntialiasing);
    }
    QPainter& p() { return p_; }
    QImage Imagen() {
        p_.end();
        return imagen_;
    }

private:
    QImage imagen_;
    QPainter p_;
};

// The forms' face, Arial, as this machine draws it, at 100 pixels an em: the words are measured
// and drawn at that size and scaled to the size that fits.
constexpr double kEm = 100;

QFont Letra(bool negrita, bool cursiva) {
    QString familia = impresora::FamiliaQueDibuja(QStringLiteral("arial"), QFontDatabase::families());
    if (familia.isEmpty()) familia = QStringLiteral("DejaVu Sans");
    QFont f(familia);
    f.setPixelSize(static_cast<int>(kEm));
    f.setBold(negrita);
    f.setItalic(cursiva);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

struct Renglon {
    const char* texto;
    bool cursiva;
};

// Lines of words turned a quarter turn to read upwards, the first line nearest the left edge,
// each centred along the picture and all at the largest size that fits; optionally framed.
QImage Girada(int ancho, int alto, std::initializer_list<Renglon> renglones, bool negrita, bool marco) {
    Lienzo l(ancho, alto);
    QPainter& p = l.p();
    const double margen = marco ? 3.5 : 1.5;
    if (marco) {
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(0.8, 0.8, ancho - 1.6, alto - 1.6));
    }
    // Turned: the picture's height is the length of a line, its width the depth of all lines.
    const double largo = alto - 2 * margen;
    const double fondo = ancho - 2 * margen;
    const double renglon = fondo / static_cast<double>(renglones.size());
    // One size for every line: the largest at which each fits its depth and its length.
    double escala = renglon / 1.15 / kEm;
    for (const Renglon& r : renglones)
        escala = std::min(escala, largo / QFontMetricsF(Letra(negrita, r.cursiva)).horizontalAdvance(QString::fromUtf8(r.texto)));
    p.translate(0, alto);
    p.rotate(-90);
    p.setPen(kTinta);
    double arriba = margen + (fondo - renglon * renglones.size()) / 2;
    for (const Renglon& r : renglones) {
        const QFont f = Letra(negrita, r.cursiva);
        p.save();
        const QString texto = QString::fromUtf8(r.texto);
        const QFontMetricsF m(f);
        const double anchoTexto = m.horizontalAdvance(texto) * escala;
        const double base = arriba + (renglon - (m.ascent() + m.descent()) * escala) / 2 + m.ascent() * escala;
        p.translate(margen + (largo - anchoTexto) / 2, base);
        p.scale(escala, escala);
        p.setFont(f);
        p.drawText(QPointF(0, 0), texto);
        p.restore();
        arriba += renglon;
    }
    return l.Imagen();
}

QImage Papel(int ancho, int alto, std::initializer_list<Renglon> renglones) {
    return Girada(ancho, alto, renglones, false, false);
}

QImage Tira(int ancho, std::initializer_list<Renglon> renglones) { return Girada(ancho, 200, renglones, true, true); }

}  // namespace

QImage Logo() {
    Lienzo l(64, 54);
    QPainter& p = l.p();
    // A shield: an oak over the river, the body's arms.
    QPainterPath escudo;
    escudo.moveTo(12, 2);
    escudo.lineTo(52, 2);
    escudo.lineTo(52, 28);
    escudo.cubicTo(52, 41, 42, 48, 32, 52);
    escudo.cubicTo(22, 48, 12, 41, 12, 28);
    escudo.closeSubpath();
    p.setPen(QPen(kTinta, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    p.setBrush(kGris);
    p.drawPath(escudo);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrisOscuro);
    p.drawRect(QRectF(30.6, 20, 2.8, 13));
    p.setBrush(kTinta);
    for (const auto& [x, y, r] : {std::tuple{32.0, 13.0, 7.5}, {25.0, 18.5, 5.8}, {39.0, 18.5, 5.8}, {32.0, 21.0, 5.0}})
        p.drawEllipse(QPointF(x, y), r, r);
    p.setPen(QPen(kTinta, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // The river under the oak: four waves, and three below them.
    for (int i = 0; i < 2; ++i) {
        const double y = 36.5 + 5 * i;
        double x = 18 + 3.5 * i;
        QPainterPath ola;
        ola.moveTo(x, y);
        for (int onda = 0; onda < 4 - i; ++onda, x += 7) {
            ola.cubicTo(x + 1.75, y - 2, x + 3.5, y - 2, x + 3.5, y);
            ola.cubicTo(x + 5.25, y + 2, x + 7, y + 2, x + 7, y);
        }
        p.drawPath(ola);
    }
    return l.Imagen();
}

QImage SujetoPasivo() { return Papel(27, 83, {{"Subjektu Pasiboa", true}, {"Sujeto Pasivo", false}}); }
QImage Transmitente() { return Papel(27, 78, {{"Eskualdatzailea", true}, {"Transmitente", false}}); }
QImage Presentador() { return Papel(26, 80, {{"Aurkezlea", true}, {"Presentador", false}}); }
QImage Comprador() { return Papel(30, 83, {{"Eroslea", true}, {"Comprador", false}}); }
QImage Vendedor() { return Papel(31, 78, {{"Saltzailea", true}, {"Vendedor", false}}); }
QImage Justificante() {
    return Papel(50, 56, {{"Sarrera-", true}, {"Frogagiria", true}, {"Justificante", false}, {"de Ingreso", false}});
}

QImage TalonCargo() { return Tira(40, {{"Zordunketa Agiria", true}, {"Talón de Cargo", false}}); }
QImage CartaPago() { return Tira(40, {{"Ordain Gutuna", true}, {"Carta de Pago", false}}); }

QImage Borrador() { return Tira(24, {{"Zirriborroa", true}, {"Borrador", false}}); }
QImage Administracion() { return Tira(24, {{"Administrazioa", true}, {"Administración", false}}); }
QImage Informatica() { return Tira(24, {{"Informatika", true}, {"Informática", false}}); }
QImage Interesado() { return Tira(24, {{"Interesatua", true}, {"Interesado", false}}); }
QImage Registro() { return Tira(24, {{"Erregistroa", true}, {"Registro", false}}); }

}  // namespace Ilustraciones
