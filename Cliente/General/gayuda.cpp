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
    if (codigo <= 0) return 0;
    const QChar mayuscula = QChar(static_cast<char16_t>(codigo)).toUpper();
    if (Admitidos().contains(mayuscula)) return static_cast<int16_t>(mayuscula.unicode());
    const vb::LetraMarcada letra = vb::Marcada(mayuscula.unicode());
    return letra.llana ? static_cast<int16_t>(letra.llana - 'a' + 'A') : 0;
}

QString NumeroIlegible(const QString& escrito, const QString& ejemplo) {
    return SegunIdioma(QStringLiteral("No se entiende el número «%1». Escriba la coma antes de los decimales y, si "
                                      "quiere, un punto entre cada tres cifras de los millares, así: %2"),
                       QStringLiteral("Ez da «%1» zenbakia ulertzen. Idatzi koma hamartarren aurretik eta, nahi "
                                      "baduzu, puntu bat milakoen hiru zifra bakoitzaren artean, honela: %2"))
        .arg(escrito, ejemplo);
}
