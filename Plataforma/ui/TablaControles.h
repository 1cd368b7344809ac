#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <vector>

#include <QString>
#include <QWidget>

#include "CajaNum.h"
#include "Errores.h"
#include "Teclas.h"

namespace ui {

class ListaImagenes;

// A form's controls are written once, as a table: one row per control, in the order the
// controls are created (a frame before the controls inside it). The builder creates, names,
// places, captions, limits and orders them; the form keeps the code for what varies.
enum class Clase {
    Etiqueta,  // label (QLabel); wraps its caption at blanks unless op::UnaLinea
    Texto,     // text box (ui::CajaTexto)
    Numero,    // numeric box (ui::CajaNum)
    Fecha,     // masked date box (ui::CajaFecha)
    Combo,     // combo box (ui::Combo); op::SoloLista for a list the user cannot type into
    Casilla,   // check box (QCheckBox)
    Opcion,    // option button (QRadioButton): the options of one frame exclude each other
    Boton,     // command button (ui::Boton), with the button picture `imagen`
    Marco,     // frame (QGroupBox), the parent of the rows that name it
    Rejilla,   // grid (ui::Rejilla)
    Lista,     // pick list (ui::ListaSeleccion); op::Oculto for one that a box opens
    Imagen,    // picture (QLabel that shows a picture the form gives it); may hold controls too
    Linea,     // line: across when it is wider than high, down otherwise
};

// Key filters by kind; the program says which function each kind is (RecursosTabla::filtro).
enum class Filtro { Ninguno, Caracter, Digitos, DigitosYBarra };

// Options of a row, added together.
namespace op {
constexpr uint32_t PorDefecto = 1u << 0;  // the button Enter presses (unless a button has the focus)
constexpr uint32_t Cancelar = 1u << 1;    // the button Escape presses
constexpr uint32_t SinTabStop = 1u << 2;  // passed over by Tab
constexpr uint32_t Bloqueado = 1u << 3;   // a box closed to the user (locked, grey)
constexpr uint32_t Oculto = 1u << 4;
constexpr uint32_t Negrita = 1u << 5;
constexpr uint32_t UnaLinea = 1u << 6;    // a label that does not wrap
// A label or a button drawn as a link: blue, underlined, hand pointer. A button so drawn is still
// reached by Tab (its focus shown by a dotted frame) and pressed by Space, Enter and its access key.
constexpr uint32_t Enlace = 1u << 7;
constexpr uint32_t SoloLista = 1u << 8;   // a combo whose text is always one of its entries
constexpr uint32_t Deshabilitado = 1u << 9;
}  // namespace op

// Alignment of a label's caption.
enum class Alineacion : uint8_t { Izquierda, Centro, Derecha };

// Place and size of a control within its parent (the form, or the frame or picture named in
// `padre`), in twips.
struct Lugar {
    int left = 0, top = 0, width = 0, height = 0;
};

// What a row says besides its name, kind and place; written with the names of the fields
// ({.caption = 297, .tab = 0}), the rest left out.
struct Propiedades {
    // The caption: string `caption` of the current language, or the fixed text `texto`, in which
    // "{n}" stands for string n of the current language ("{296}/{361}"). Captions() applies both
    // again after a change of language.
    int caption = 0;
    const char* texto = nullptr;
    // Position in the tab order (TabIndex). A box (text, number, date, combo) without one (-1)
    // comes right after the row before it in the table; any other control without one has none. A
    // label's place in the order matters too: the access key of its caption ("&Nombre") moves the
    // focus to the next control.
    int tab = -1;
    const char* padre = nullptr;  // the frame or picture the control lies in
    uint32_t opciones = 0;
    int maxLength = 0;  // text boxes and combos: most characters; 0 no limit
    Filtro filtro = Filtro::Ninguno;
    int imagen = 0;     // buttons: picture k (k + 8 while disabled, when the list has it) of RecursosTabla::imagenes
    double puntos = 0;  // font size; 0 the form's
    Alineacion alineacion = Alineacion::Izquierda;
    int enteros = 0, decimales = 0;  // numeric boxes
    const char* formato = nullptr;   // numeric boxes: display pattern; date boxes: display format
    const char* mascara = nullptr;   // date boxes
};

// One row: {"lblIdioma", Clase::Etiqueta, {120, 105, 5000, 285}, {.caption = 297, .tab = 0}}.
struct Control {
    const char* nombre;
    Clase clase;
    Lugar lugar;
    Propiedades p = {};
};

// Each control keeps, as properties of its own, its row in its form's table and the tab position
// the row gives it (-1 none): the order the table asks for can be read from the form itself and
// held against the focus chain built from it.
inline constexpr const char* kPropiedadFila = "filaTabla";
inline constexpr const char* kPropiedadTab = "tabTabla";

// What the program gives the builder: how it reads a string of the current language, which
// function each key-filter kind is, its button pictures, and how a numeric box tells the user
// that a number he wrote cannot be read (CajaNum::Aviso).
struct RecursosTabla {
    std::function<QString(int id)> texto;
    std::function<FiltroTecla(Filtro)> filtro;
    const ListaImagenes* imagenes = nullptr;
    CajaNum::Avisador numeroIlegible;
};

// A text in which "{n}" stands for string n, each read through `texto`.
QString ComponerTexto(const char* plantilla, const std::function<QString(int)>& texto);

// The controls a table made on a form. The form keeps it to reach its controls by name and to
// caption them again after a change of language.
class Controles {
public:
    Controles() = default;
    // Builds the table's controls on `formulario`. A row whose parent is not an earlier frame or
    // picture of the table, or whose name is repeated, raises kErrTablaControles. On a ui::Formulario the
    // buttons marked PorDefecto and Cancelar become its default and cancel buttons.
    Controles(QWidget& formulario, std::span<const Control> tabla, RecursosTabla recursos);

    // The control of that name; a name not in the table, or of another kind, raises
    // kErrTablaControles.
    template <class T>
    T* Dar(const char* nombre) const {
        auto* c = qobject_cast<T*>(Buscar(nombre));
        if (!c) Falta(nombre);
        return c;
    }
    template <class T>
    void Tomar(T*& destino, const char* nombre) const {
        destino = Dar<T>(nombre);
    }
    QWidget* Buscar(const char* nombre) const;

    // Every caption of the table in the current language.
    void Captions() const;
    // The caption a row shows now (empty for a row without one).
    QString Caption(const Control& fila) const;

private:
    [[noreturn]] static void Falta(const char* nombre);
    QWidget* Crear(const Control& fila, QWidget& padre) const;
    void Limitar(const Control& fila, QWidget& control) const;
    void Ordenar();
    // Rows that have a place in the tab order, by that place.
    std::vector<size_t> PorTab() const;

    std::vector<Control> tabla_;
    std::vector<QWidget*> controles_;  // parallel to tabla_
    std::map<QString, size_t> porNombre_;
    RecursosTabla recursos_;
};

}  // namespace ui
