/*
 * Helpers for the form controls: selecting a text box's or combo's text, opening a combo's list,
 * choosing a combo entry from a typed text, filling combos and selection lists from Variant
 * arrays, and sizing a label to its text. Both combo searches go through SeleccionarPor and differ
 * only in how they find the index. IndicePorInicio matches prefixes by the wildcard matcher
 * Coincide, leaving out the five-character code part. IndiceIgual compares whole entries with the
 * upper-cased text. Every value loaded into a list passes through Texto.
 */
#include "generalControles.h"

#include <QLabel>

#include "ui/CajaTexto.h"
#include "ui/Colores.h"
#include "ui/Combo.h"
#include "ui/ListaSeleccion.h"
#include "ui/Twips.h"
#include "vb/Conversion.h"

namespace {

// The runtime's pattern match: "?" one character, "*" any run, "#" one digit, "[..]" one of a
// list or range, "[!..]" none of them; everything else compared exactly.
bool Coincide(const QString& texto, qsizetype t, const QString& patron, qsizetype p) {
    // Walks the pattern and the text together and succeeds only when both run out at the same
    // point.
    while (p < patron.size()) {
        const QChar c = patron[p];
        // "*" tries every rest of the text, from the whole of it down to nothing: "AB*" against
        // "ABC" fails for k = 2 and succeeds for k = 3.
        if (c == u'*') {
            for (qsizetype k = t; k <= texto.size(); ++k)
                if (Coincide(texto, k, patron, p + 1)) return true;
            return false;
        }
        // Every other pattern character needs a text character, so a text that has run out fails
        // here.
        if (t >= texto.size()) return false;
        if (c == u'?') {
        } else if (c == u'#') {
            if (!texto[t].isDigit()) return false;
        } else if (c == u'[') {
            const qsizetype cierre = patron.indexOf(u']', p + 1);
            // A "[" with no closing "]" makes the whole match fail.
            if (cierre < 0) return false;
            QString lista = patron.mid(p + 1, cierre - p - 1);
            const bool negada = lista.startsWith(u'!');
            if (negada) lista.remove(0, 1);
            bool dentro = false;
            for (qsizetype i = 0; i < lista.size(); ++i) {
                // "a-c" is a range compared by character code; it needs three characters, so a "-"
                // at the end of the list counts as itself.
                if (i + 2 < lista.size() && lista[i + 1] == u'-') {
                    dentro = dentro || (texto[t] >= lista[i] && texto[t] <= lista[i + 2]);
                    i += 2;
                } else {
                    dentro = dentro || texto[t] == lista[i];
                }
            }
            // Fails when membership equals negation: inside a "[!..]" list, or outside a plain
            // one.
            if (dentro == negada) return false;
            // Stops on the "]"; the ++p below moves past it.
            p = cierre;
        } else if (c != texto[t]) {
            return false;
        }
        ++t;
        ++p;
    }
    return t == texto.size();
}

// Texts of concepts end in a five-character code part that the search leaves out.
constexpr int ParteCodigo = 5;

// Returns the first entry whose text, less its last five characters and in capitals, starts with
// the typed text less its last five: "CASA12345" gives the pattern "CASA*", which matches an entry
// that starts "CASAS". Characters such as "?", "#" or "[" in the typed text act as wildcards. A
// typed text shorter than five gives -1, and entries shorter than five are skipped.
int IndicePorInicio(const ui::Combo& combo, const QString& texto) {
    if (texto.size() < ParteCodigo) return -1;
    const QString patron = texto.left(texto.size() - ParteCodigo).toUpper() + u'*';
    for (int i = 0; i < combo.ListCount(); ++i) {
        const QString elemento = combo.List(i);
        if (elemento.size() < ParteCodigo) continue;
        if (Coincide(elemento.left(elemento.size() - ParteCodigo).toUpper(), 0, patron, 0)) return i;
    }
    return -1;
}

int IndiceIgual(const ui::Combo& combo, const QString& texto) {
    // Only the typed text is upper-cased, so an entry containing lower-case letters never matches.
    const QString buscado = texto.toUpper();
    for (int i = 0; i < combo.ListCount(); ++i)
        if (combo.List(i) == buscado) return i;
    return -1;
}

// The common steps of the two searches; `indice` finds the entry to select.
template <class Indice>
void SeleccionarPor(const QString& texto, ui::Combo& combo, Indice indice) {
    // With no entries, the text goes into the edit field. An empty text, or one that matches no
    // entry, leaves nothing selected.
    if (combo.ListCount() <= 0) return combo.setText(texto);
    if (texto.isEmpty()) return combo.setListIndex(-1);
    const int i = indice(combo, texto);
    if (i >= 0) combo.setListIndex(i);
    else combo.setListIndex(-1);
}

// An element written as the program shows numbers: with a decimal comma.
QString Texto(const vb::Variant& v) {
    QString t = QString::fromStdString(vb::CStr(v));
    // Only numeric Variants change: a number whose text is "12.5" becomes "12,5".
    if (v.isNumber()) t.replace(u'.', u',');
    return t;
}

}  // namespace

void SeleccionarTexto(ui::CajaTexto& caja) {
    caja.setSelStart(0);
    caja.setSelection(0, static_cast<int>(caja.Text().size()));
}

void SeleccionarTexto(ui::Combo& combo) {
    // A combo that has no line edit is left as it is.
    if (QLineEdit* edicion = combo.lineEdit()) edicion->selectAll();
}

void DesplegarCombo(ui::Combo& combo) { combo.showPopup(); }

void BuscarEnCombo(const QString& texto, ui::Combo& combo) { SeleccionarPor(texto, combo, IndicePorInicio); }

void SeleccionarEnCombo(const QString& texto, ui::Combo& combo) { SeleccionarPor(texto, combo, IndiceIgual); }

void CargarCombo(ui::Combo& combo, const vb::Variant& lista) {
    combo.Clear();
    // An empty array leaves the combo empty, locked, in the locked colour and out of the tab
    // order; a later call with items does not undo this.
    if (lista.UBound() < 0) {
        combo.setLocked(true);
        combo.setBackColor(ui::ColorBloqueado);
        combo.setTabStop(false);
        return;
    }
    for (int32_t i = 0; i <= lista.UBound(); ++i) combo.AddItem(Texto(lista(i)));
}

void CargarListaVista(ui::ListaSeleccion& lista, const vb::Variant& datos) {
    // Pairs come from indexes 0 and 1 of the first dimension, for each index of the second. The
    // list is not cleared first, so the entries are appended.
    for (int32_t i = 0; i <= datos.UBound(2); ++i) lista.Agregar(Texto(datos(0, i)), Texto(datos(1, i)));
}

QString BuscarClaveLista(const ui::ListaSeleccion& lista, const QString& clave) {
    const int32_t posicion = lista.BuscarClave(clave);
    // A position of zero gives an empty string.
    return posicion ? lista.Texto(posicion) : QString();
}

void MostrarEtiqueta(QLabel& etiqueta, const QString& texto, std::optional<int> anchoMaximo) {
    if (texto.isEmpty()) return etiqueta.hide();
    etiqueta.setWordWrap(false);
    etiqueta.setText(texto);
    // First sized to its text on one line, so that its width can be compared with the maximum.
    etiqueta.resize(etiqueta.sizeHint());
    if (anchoMaximo) {
        // A text wider than the maximum wraps to that width and a height of 450, and a narrower
        // one keeps its width with a height of 240, both converted by APixeles. With no maximum,
        // the label keeps its one-line size.
        if (etiqueta.width() > ui::APixeles(*anchoMaximo)) {
            etiqueta.setWordWrap(true);
            etiqueta.resize(ui::APixeles(*anchoMaximo), ui::APixeles(450));
        } else {
            etiqueta.resize(etiqueta.width(), ui::APixeles(240));
        }
    }
    etiqueta.show();
}
