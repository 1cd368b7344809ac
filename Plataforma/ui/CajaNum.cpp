#include "CajaNum.h"

#include <algorithm>

#include "FormatoNumero.h"

namespace ui {

CajaNum::CajaNum(QWidget* parent) : CajaTexto(parent) { setAlignment(Qt::AlignRight); }

double CajaNum::Valor() const { return LeerNumero(text()); }

int64_t CajaNum::ValorEnUnidades() const { return LeerUnidades(text(), decimales_); }

QString CajaNum::Formatear(double valor) const { return FormatearNumero(valor, formato_); }

bool CajaNum::Admisible(const QString& texto) const {
    const qsizetype coma = texto.indexOf(u',');
    if (coma >= 0 && (decimales_ == 0 || texto.indexOf(u',', coma + 1) >= 0)) return false;
    QString entera = coma < 0 ? texto : texto.left(coma);
    entera.remove(u'.');
    const qsizetype decimales = coma < 0 ? 0 : texto.size() - coma - 1;
    return entera.size() <= enteros_ && decimales <= decimales_;
}

QString CajaNum::CorregirEdicion(const QString& previo, const QString& nuevo) {
    int inicio, largo;
    Insertado(previo, nuevo, inicio, largo);
    QString puesto = nuevo.mid(inicio, largo);
    if (Filtro()) puesto = Filtrar(puesto, Filtro());
    // A point typed alone is the decimal key of the keypad; in a pasted number points group
    // thousands.
    const bool teclaSola = puesto.size() == 1;
    QString limpio;
    for (QChar c : puesto) {
        if (c.isDigit() && c.unicode() < 128) limpio += c;
        else if ((c == u',' || (c == u'.' && teclaSola)) && decimales_ > 0) limpio += u',';
    }
    // An edit whose every character is refused leaves the box as it was, selection included.
    if (largo > 0 && limpio.isEmpty()) return previo;
    const QString candidato = nuevo.left(inicio) + limpio + nuevo.mid(inicio + largo);
    return Admisible(candidato) ? candidato : previo;
}

void CajaNum::AntesDeSalir() {
    const QString t = text().trimmed();
    if (t.isEmpty()) return;
    // A comma alone is no number: the box is left empty, as for 0.
    if (std::none_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); })) return setText(QString());
    setText(Formatear(Valor()));
}

}  // namespace ui
