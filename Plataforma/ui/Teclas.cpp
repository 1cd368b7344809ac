/*
 * Translates Qt key presses and text into the 16-bit codes that the key filters take, and back
 * into characters. Filtrar sends text through a filter one character at a time. When the filter
 * refuses a letter, FiltrarUno tries the plain-letter spelling that vb::Deletreada gives.
 * EnviarTab posts a Tab press that runs later, once pending events are done.
 */
#include "Teclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "vb/Letras.h"

namespace ui {

FiltroTecla FiltroDe(std::function<void(int16_t&)> filtro) {
    return [filtro = std::move(filtro)](int16_t codigo) {
        filtro(codigo);
        return codigo;
    };
}

// Characters above 0x7FFF would turn negative as int16_t, so they give 0, which no filter is asked
// about.
int16_t CodigoDe(QChar c) { return c.unicode() <= 0x7FFF ? static_cast<int16_t>(c.unicode()) : 0; }

QChar CaracterDe(int16_t codigo) { return QChar(static_cast<char16_t>(codigo)); }

int16_t CodigoDeTecla(const QKeyEvent& e) {
    switch (e.key()) {
    case Qt::Key_Backspace: return tecla::Retroceso;
    case Qt::Key_Return:
    case Qt::Key_Enter: return tecla::Intro;
    case Qt::Key_Escape: return tecla::Escape;
    default: break;
    }
    // This is checked after the three named keys, so Ctrl+Backspace still gives 8.
    if (e.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return 0;
    const QString t = e.text();
    if (t.size() != 1 || !t[0].isPrint()) return 0;
    return CodigoDe(t[0]);
}

QString FiltrarUno(QChar c, const FiltroTecla& filtro) {
    const int16_t codigo = CodigoDe(c);
    const int16_t nuevo = codigo ? filtro(codigo) : 0;
    // A negative answer counts as a refusal, the same as 0.
    if (nuevo > 0) return QString(CaracterDe(nuevo));
    const char* letras = vb::Deletreada(c.unicode());
    if (!letras) return QString();
    QString r;
    for (const char* l = letras; *l; ++l) {
        const int16_t una = filtro(static_cast<int16_t>(*l));
        // A single refused letter drops the whole spelling, so a character never comes out half
        // spelt.
        if (una <= 0) return QString();
        r.append(CaracterDe(una));
    }
    return r;
}

QString Filtrar(const QString& texto, const FiltroTecla& filtro, qsizetype cabida) {
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const QString uno = FiltrarUno(c, filtro);
        // A negative cabida means no limit; once a character does not fit, the loop stops and
        // shorter characters after it are not tried.
        if (cabida >= 0 && r.size() + uno.size() > cabida) break;
        r.append(uno);
    }
    return r;
}

void EnviarTab(const QWidget* ventana) {
    // This flag is kept apart from the QPointer, which turns null when the window is destroyed, so
    // that "no window given" differs from "window gone".
    const bool enVentana = ventana != nullptr;
    QMetaObject::invokeMethod(
        qApp,
        [enVentana, ventana = QPointer<const QWidget>(ventana)] {
            QWidget* w = QApplication::focusWidget();
            if (enVentana && (!ventana || !ventana->isAncestorOf(w))) return;
            if (w) {
                QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
                QApplication::sendEvent(w, &tab);
            }
        },
        Qt::QueuedConnection);
}

}  // namespace ui
