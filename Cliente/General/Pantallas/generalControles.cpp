/*
 * Implements the shared control helpers: writing and selecting box texts, filling and searching
 * combos, filling pick lists, sizing labels, and small frame, position and icon settings. The two
 * combo searches share SeleccionarPor and differ only in the index function they pass it.
 * DesplegarCombo opens the popup with the combo's signals blocked and then hands the open list to
 * ListaDesplegada.
 */
#include "generalControles.h"

#include <algorithm>

#include "general.h"
#include "ListaReferencia.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "ListaDesplegada.h"
#include "VentanaPrincipal.h"
#include "ui/Boton.h"
#include "ui/CajaTexto.h"
#include "ui/Colores.h"
#include "ui/Combo.h"
#include "ui/ListaImagenes.h"
#include "ui/ListaSeleccion.h"
#include "ui/Twips.h"
#include "vb/Conversion.h"

namespace {

// The combo's entry texts in order, from 0 to ListCount - 1, in the form the index functions take.
QStringList Elementos(const ui::Combo& combo) {
    QStringList r;
    for (int i = 0; i < combo.ListCount(); ++i) r << combo.List(i);
    return r;
}

// The common steps of the two searches; `indice` finds the entry to select.
template <class Indice>
void SeleccionarPor(const QString& texto, ui::Combo& combo, Indice indice) {
    if (combo.ListCount() <= 0) return combo.setText(texto);
    if (texto.isEmpty()) return combo.setListIndex(-1);
    // A negative index means no match, and setting -1 leaves no earlier entry selected.
    const int i = indice(Elementos(combo), texto);
    if (i >= 0) combo.setListIndex(i);
    else combo.setListIndex(-1);
}

}  // namespace

void PonerTexto(ui::CajaTexto& caja, const QString& texto) {
    // What the box shows: a date box's blanks count, which its bare text leaves out.
    if (caja.Text() != texto) caja.setText(texto);
}

void SeleccionarTexto(ui::CajaTexto& caja) {
    // The selection runs from 0 over the text's whole length; for "abc" it covers positions 0 to
    // 3.
    caja.setSelStart(0);
    caja.setSelection(0, static_cast<int>(caja.Text().size()));
}

void SeleccionarTexto(ui::Combo& combo) {
    if (QLineEdit* edicion = combo.lineEdit()) edicion->selectAll();
}

void DesplegarCombo(ui::Combo& combo) {
    ListaDesplegada& lista = ListaDesplegada::De(combo);
    {
        // The list takes the focus from the combo as it opens: that is no leaving of the combo (its
        // LostFocus) nor of its text (the entry the text names is not taken for it).
        const QSignalBlocker quieto(combo);
        const QSignalBlocker quieta(combo.lineEdit());
        combo.showPopup();
    }
    // Seguir is called after the blockers end, so the combo's signals flow again while the list is
    // open.
    lista.Seguir();
}

void BuscarEnCombo(const QString& texto, ui::Combo& combo) { SeleccionarPor(texto, combo, IndiceComboPorInicio); }

void SeleccionarEnCombo(const QString& texto, ui::Combo& combo) { SeleccionarPor(texto, combo, IndiceComboIgual); }

void CargarCombo(ui::Combo& combo, const vb::Variant& lista) {
    combo.Clear();
    if (lista.UBound() < 0) {
        combo.setLocked(true);
        combo.setBackColor(ui::ColorBloqueado);
        combo.setTabStop(false);
        return;
    }
    // Indices run from 0 to UBound inclusive, so a UBound of 2 adds three entries, each made text
    // by TextoLista.
    for (int32_t i = 0; i <= lista.UBound(); ++i) combo.AddItem(TextoLista(lista(i)));
}

void CargarListaVista(ui::ListaSeleccion& lista, const vb::Variant& datos) {
    ListaReferencia referencia;
    // The (2, rows) variant becomes a ListaReferencia first, so both overloads add their items in
    // the same way.
    referencia.Cargar(datos);
    CargarListaVista(lista, referencia);
}

void CargarListaVista(ui::ListaSeleccion& lista, const ListaReferencia& datos) {
    for (const ListaReferencia::Elemento& e : datos.Elementos()) lista.Agregar(e.clave, e.texto);
}

QString BuscarClaveLista(const ui::ListaSeleccion& lista, const QString& clave) {
    const int32_t posicion = lista.BuscarClave(clave);
    // A position of 0 is taken as "no item has the key", so the texts of found items come from
    // positions above 0.
    return posicion ? lista.Texto(posicion) : QString();
}

void MostrarEtiqueta(QLabel& etiqueta, const QString& texto, std::optional<int> anchoMaximo) {
    if (texto.isEmpty()) return etiqueta.hide();
    etiqueta.setWordWrap(false);
    etiqueta.setText(texto);
    // The label is unwrapped first, so sizeHint gives the one-line width that is compared with the
    // maximum.
    etiqueta.resize(etiqueta.sizeHint());
    if (anchoMaximo) {
        if (etiqueta.width() > ui::APixeles(*anchoMaximo)) {
            etiqueta.setWordWrap(true);
            const int ancho = ui::APixeles(*anchoMaximo);
            const int dosLineas = 2 * QFontMetrics(etiqueta.font()).lineSpacing();
            // The height is heightForWidth at the maximum width, capped at two line spacings and
            // raised to at least 450 twips. For example, a 15-pixel spacing caps it at 30 pixels,
            // and it is then raised to APixeles(450) if that is larger.
            etiqueta.resize(ancho, std::max(ui::APixeles(450), std::min(etiqueta.heightForWidth(ancho), dosLineas)));
        } else {
            // A text that fits keeps its width and is at least 240 twips high.
            etiqueta.resize(etiqueta.width(), std::max(ui::APixeles(240), etiqueta.height()));
        }
    }
    etiqueta.show();
}

void MarcoSinBorde(QGroupBox& marco) {
    marco.setFlat(true);
    marco.setTitle(QString());
    // The rule names this frame by its object name, so group boxes inside it keep their borders.
    marco.setStyleSheet(QStringLiteral("QGroupBox#%1 { border: none; }").arg(marco.objectName()));
}

void MoverIzquierda(QWidget& control, int left) { control.move(ui::APixeles(left), control.y()); }

void ImagenFija(ui::Boton& boton, int numero) {
    QIcon icono;
    icono.addPixmap(ImgBotones().Imagen(numero), QIcon::Normal);
    // Giving the same picture for the disabled state stops Qt from greying it on a disabled
    // button.
    icono.addPixmap(ImgBotones().Imagen(numero), QIcon::Disabled);
    boton.setIcon(icono);
}
