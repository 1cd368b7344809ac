#include "CajaNum.h"

#include <algorithm>

#include <QKeyEvent>

#include "FormatoNumero.h"

namespace ui {

namespace {
// Whole digits from which a number has thousands.
constexpr int kDigitosConMillares = 4;
}  // namespace

CajaNum::CajaNum(QWidget* parent) : CajaTexto(parent) { setAlignment(Qt::AlignRight); }

double CajaNum::Valor() const { return LeerNumero(text()); }

int64_t CajaNum::ValorEnUnidades() const { return LeerUnidades(text(), decimales_); }

QString CajaNum::Formatear(double valor) const { return FormatearNumero(valor, formato_); }

void CajaNum::keyPressEvent(QKeyEvent* e) {
    const bool decimalDelTeclado =
        (e->modifiers() & Qt::KeypadModifier) && (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma);
    if (!decimalDelTeclado) return CajaTexto::keyPressEvent(e);
    // The keypad's decimal key writes a point or a comma by the keyboard's layout: here it is
    // always the comma.
    QKeyEvent coma(e->type(), Qt::Key_Comma, e->modifiers(), QStringLiteral(","), e->isAutoRepeat());
    CajaTexto::keyPressEvent(&coma);
    e->setAccepted(coma.isAccepted());
}

QChar CajaNum::PuntoTecleado() const { return enteros_ >= kDigitosConMillares ? u'.' : u','; }

bool CajaNum::Admisible(const QString& texto) const {
    const qsizetype coma = texto.indexOf(u',');
    if (coma >= 0 && (decimales_ == 0 || texto.indexOf(u',', coma + 1) >= 0)) return false;
    QString entera = coma < 0 ? texto : texto.left(coma);
    const QString fraccion = coma < 0 ? QString() : texto.mid(coma + 1);
    // A thousands point stands among the whole digits only.
    if (fraccion.contains(u'.')) return false;
    entera.remove(u'.');
    return entera.size() <= enteros_ && fraccion.size() <= decimales_;
}

QString CajaNum::CorregirEdicion(const QString& previo, const QString& nuevo) {
    int inicio, largo;
    Insertado(previo, nuevo, inicio, largo);
    QString puesto = nuevo.mid(inicio, largo);
    if (Filtro()) puesto = Filtrar(puesto, Filtro());
    // One character is a key; more are pasted or dropped.
    const bool tecla = puesto.size() == 1;
    QString limpio;
    for (QChar c : puesto) {
        if (c.isDigit() && c.unicode() < 128) limpio += c;
        else if (c == u',' && decimales_ > 0) limpio += c;
        else if (c == u'.' && tecla) limpio += PuntoTecleado();
    }
    // An edit whose every character is refused leaves the box as it was, selection included.
    if (largo > 0 && limpio.isEmpty()) return previo;
    const QString candidato = nuevo.left(inicio) + limpio + nuevo.mid(inicio + largo);
    return Admisible(candidato) ? candidato : previo;
}

void CajaNum::AntesDeSalir() {
    const QString t = text().trimmed();
    if (t.isEmpty()) return;
    // A separator alone is no number: the box is left empty, as for 0.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return setText(QString());
    setText(Formatear(Valor()));
}

}  // namespace ui
