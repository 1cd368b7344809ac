#pragma once
// Small helpers the widget tests share.
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace prueba {

// A top-level window, shown and active, so its controls can take the focus.
inline void Activar(QWidget& ventana) {
    ventana.show();
    ventana.activateWindow();
    QApplication::setActiveWindow(&ventana);
    QCoreApplication::processEvents();
}

// The key filter of the free-text boxes in small: capitals, digits, blank and a few signs;
// quotes refused.
inline int16_t FiltroLibre(int16_t codigo) {
    if (codigo == 8) return 8;
    const QChar c = QChar(static_cast<char16_t>(codigo)).toUpper();
    const bool letra = (c >= u'A' && c <= u'Z') || c == u'Ñ';
    if (letra || c.isDigit() || QStringLiteral(" .,-/").contains(c)) return static_cast<int16_t>(c.unicode());
    return 0;
}

inline void Esperar() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace prueba
