#include "Enlace.h"

#include <algorithm>

#include <QPainter>

namespace ui {

namespace {

// Where the access key of a caption is: its letter and the caption drawn before it; no letter
// when the caption has none ("&&" is an ampersand, not a key).
struct TeclaDeAcceso {
    QString antes;
    QString letra;
};
TeclaDeAcceso Buscar(const QString& caption) {
    TeclaDeAcceso t;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&' || i + 1 == caption.size()) {
            t.antes += caption[i];
            continue;
        }
        if (caption[i + 1] == u'&') {
            t.antes += u'&';
            ++i;
            continue;
        }
        t.letra = caption[i + 1];
        return t;
    }
    return {};
}

}  // namespace

Enlace::Enlace(QWidget* parent) : Boton(parent) {
    setCursor(Qt::PointingHandCursor);
    QFont fuente = font();
    fuente.setUnderline(true);
    setFont(fuente);
}

// Drawn whole here: the caption from the left, the access key's second line, the focus frame.
void Enlace::paintEvent(QPaintEvent*) {
    const QString caption = text();
    const QFontMetrics fm = fontMetrics();
    const QRect texto(kMargen, 0, std::min(fm.size(Qt::TextShowMnemonic, caption).width(), width() - 2 * kMargen), height());
    QPainter p(this);
    p.setFont(font());
    const QColor azul = isEnabled() ? QColor(Qt::blue) : palette().color(QPalette::Disabled, QPalette::WindowText);
    p.setPen(azul);
    p.drawText(texto, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine, caption);
    if (const TeclaDeAcceso tecla = Buscar(caption); !tecla.letra.isEmpty()) {
        const int x = texto.left() + fm.horizontalAdvance(tecla.antes);
        // At the foot of the descenders: clear of the line under the whole caption.
        const int y = (height() - fm.height()) / 2 + fm.ascent() + fm.descent();
        p.drawLine(x, y, x + fm.horizontalAdvance(tecla.letra) - 1, y);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(texto.adjusted(-kMargen, 0, kMargen - 1, -1));
    }
}

}  // namespace ui
