#include "gayuda.h"

#include <QChar>
#include <QString>

namespace {

// Digits, the Spanish alphabet in capitals and the punctuation the boxes accept.
const QString& Admitidos() {
    static const QString admitidos = QStringLiteral("0123456789") +
                                     QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ") +
                                     QStringLiteral(" !$%&()*+,-./:;<=>?\\_ºª¿¡çÇ");
    return admitidos;
}

// The accented vowels the boxes refuse, each with the plain capital it is taken as, so that a name
// typed with its accents loses only the accents and no letter.
QChar SinAcento(QChar mayuscula) {
    static const QString acentuadas = QStringLiteral("ÁÀÄÉÍÓÚÜ"), llanas = QStringLiteral("AAAEIOUU");
    const qsizetype i = acentuadas.indexOf(mayuscula);
    return i < 0 ? mayuscula : llanas[i];
}

constexpr int16_t kRetroceso = 8;

}  // namespace

int16_t FiltrarCaracter(int16_t codigo) {
    if (codigo == kRetroceso) return kRetroceso;
    if (codigo <= 0 || codigo > 0xFF) return 0;
    const QChar mayuscula = SinAcento(QChar(static_cast<char16_t>(codigo)).toUpper());
    if (!Admitidos().contains(mayuscula)) return 0;
    return static_cast<int16_t>(mayuscula.unicode());
}
