#pragma once
#include <optional>

#include <QString>

#include "vb/Variant.h"

class ListaReferencia;
class QGroupBox;
class QLabel;
class QWidget;
namespace ui {
class Boton;
class CajaTexto;
class Combo;
class ListaSeleccion;
}  // namespace ui

// Shared procedures of the program that act on controls. The grid search (BuscarFilaGrid) works
// on any grid and is in general.h.

// Writes the text into the box unless the box already shows it, so that a box the user is in keeps
// its selection when the form shows its record again.
void PonerTexto(ui::CajaTexto& caja, const QString& texto);

// The whole text of the box selected, as a box shows it when it takes the focus.
void SeleccionarTexto(ui::CajaTexto& caja);
void SeleccionarTexto(ui::Combo& combo);

// Opens the whole drop-down list of the combo, showing the first entry that begins with its text;
// while it is open, what is typed goes on into the text (ListaDesplegada).
void DesplegarCombo(ui::Combo& combo);

// Selects the first entry whose text, less its last five characters (the code part of a concept),
// begins with the given text less its last five characters, in capitals (IndiceComboPorInicio).
// With no entries the combo takes the text; with an empty
// text the combo is left with no entry and no text; when nothing matches its text is emptied.
// A text or an entry shorter than five characters matches nothing.
void BuscarEnCombo(const QString& texto, ui::Combo& combo);
// Selects the first entry equal to the text in capitals (the entries are not upper-cased); the
// other cases as BuscarEnCombo.
void SeleccionarEnCombo(const QString& texto, ui::Combo& combo);
// Empties the combo and adds every element of the list (from index 0) as text. A list without
// elements locks the combo, greys it and takes it out of the tab order; filling never unlocks it.
void CargarCombo(ui::Combo& combo, const vb::Variant& lista);

// Adds one item per row of a (2, rows) list: key in the first field, text in the second. The pick
// list is not emptied first.
void CargarListaVista(ui::ListaSeleccion& lista, const vb::Variant& datos);
// Adds one item per item of the reference list, with its key and text.
void CargarListaVista(ui::ListaSeleccion& lista, const ListaReferencia& datos);
// The text of the first item whose key is exactly the given one; empty when none has it.
QString BuscarClaveLista(const ui::ListaSeleccion& lista, const QString& clave);

// Shows the text in the label sized to it; an empty text hides the label. With a maximum width (in
// twips) a text wider than that is shown at that width on two lines (450 twips high); a text that
// fits is one line of 240 twips. Either grows when the label's font needs more room for its two
// lines or its one, so that no line shown runs past the label's background.
void MostrarEtiqueta(QLabel& etiqueta, const QString& texto, std::optional<int> anchoMaximo = std::nullopt);

// A frame that only groups controls: no border, no caption.
void MarcoSinBorde(QGroupBox& marco);
// Picture k of the main window's button pictures on a button, the same whether it is enabled or not.
void ImagenFija(ui::Boton& boton, int numero);
// Moves a control to another left edge (twips) in its container, keeping its top and size.
void MoverIzquierda(QWidget& control, int left);
