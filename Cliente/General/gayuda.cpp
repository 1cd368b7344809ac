/*
 * Implements the key filter of the free-text boxes by looking the upper-cased character up in one
 * fixed list, and falling back to the plain letter of a marked one.
 */
#include "gayuda.h"

#include <QChar>
#include <QString>

#include "general.h"
#include "vb/Letras.h"

namespace {

// Digits, the Spanish alphabet in capitals and the punctuation the boxes accept.
const QString& Admitidos() {
    static const QString admitidos = QStringLiteral("0123456789") +
                                     QStringLiteral("ABCDEFGHIJKLMNÑOPQRSTUVWXYZ") +
                                     QStringLiteral(" !$%&()*+,-./:;<=>?\\_ºª¿¡çÇ");
    return admitidos;
}

constexpr int16_t kRetroceso = 8;

}  // namespace

int16_t FiltrarCaracter(int16_t codigo) {
    if (codigo == kRetroceso) return kRetroceso;
    // A code above 0x7FFF arrives negative and is refused with 0.
    if (codigo <= 0) return 0;
    const QChar mayuscula = QChar(static_cast<char16_t>(codigo)).toUpper();
    if (Admitidos().contains(mayuscula)) return static_cast<int16_t>(mayuscula.unicode());
    // Upper-casing first lets ñ and ç match their capitals in the list; a marked letter such as é
    // goes to vb::Marcada, whose lower-case plain letter is raised by the 'a' to 'A' shift.
    const vb::LetraMarcada letra = vb::Marcada(mayuscula.unicode());
    return letra.llana ? static_cast<int16_t>(letra.llana - 'a' + 'A') : 0;
}
