/*
 * Finds the installed family that draws a face and measures text in it. FamiliaQueDibuja tries the
 * face itself, then the families listed for it in kSustitutos. Medidas builds a font at a fixed
 * pixel size and turns each metric into millimetres through one factor taken from the point size.
 */
#include "Fuente.h"

#include <QFontMetricsF>

namespace impresora {

namespace {

// The em of the drawing font in its own pixels: the design grid of the usual faces, so that
// advances come out whole.
constexpr int kPixelesEm = 2048;

struct Sustitutos {
    const char* cara;
    QStringList familias;
};

// Installed families with the measures of a face, in order of preference.
const Sustitutos kSustitutos[] = {
    {"arial", {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")}},
};

// Returns the family as this machine spells it, so the drawing font gets the installed name
// whatever case the page used.
QString Instalada(const QString& familia, const QStringList& instaladas) {
    for (const QString& f : instaladas)
        if (f.compare(familia, Qt::CaseInsensitive) == 0) return f;
    return {};
}

}  // namespace

QString FamiliaQueDibuja(const QString& nombre, const QStringList& instaladas) {
    const QString propia = Instalada(nombre.trimmed(), instaladas);
    if (!propia.isEmpty()) return propia;
    for (const Sustitutos& s : kSustitutos) {
        // Only an entry whose face matches the name has its families tried, in the listed order.
        if (nombre.trimmed().compare(QLatin1String(s.cara), Qt::CaseInsensitive) != 0) continue;
        for (const QString& f : s.familias) {
            const QString hallada = Instalada(f, instaladas);
            if (!hallada.isEmpty()) return hallada;
        }
    }
    return {};
}

QString TextoSinFamilia(const QString& nombre) {
    return QStringLiteral(
               "No es posible imprimir: no está instalada la letra \"%1\" ni otra de sus mismas medidas "
               "(para Arial, Liberation Sans del paquete fonts-liberation). / Ezin da inprimatu: ez dago "
               "\"%1\" letra instalatuta, ezta neurri berdinak dituen beste bat ere (Arial-entzat, "
               "fonts-liberation paketeko Liberation Sans).")
        .arg(nombre);
}

Medidas::Medidas(const Fuente& fuente, const QString& familia)
    : fuente_(familia), mmPorPixel_(fuente.tamano * 25.4 / 72.0 / kPixelesEm) {
    fuente_.setPixelSize(kPixelesEm);
    fuente_.setBold(fuente.negrita);
    fuente_.setItalic(fuente.cursiva);
    fuente_.setUnderline(fuente.subrayada);
    fuente_.setKerning(false);
    fuente_.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF m(fuente_);
    alto_ = (m.ascent() + m.descent()) * mmPorPixel_;
    ascenso_ = m.ascent() * mmPorPixel_;
}

double Medidas::Ancho(const QString& texto) const {
    return QFontMetricsF(fuente_).horizontalAdvance(texto) * mmPorPixel_;
}

}  // namespace impresora
