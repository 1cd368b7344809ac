/*
 * Builds a form's controls from a table of rows and keeps them reachable by name. The constructor
 * walks the rows in table order, creating each widget under the form or under an earlier frame or
 * picture, then places, styles, limits and tags it. Once every row exists, Ordenar chains the tab
 * order and gives labels their buddies, a Formulario gets its default and cancel buttons, and
 * Captions fills the texts through the program's string reader. tabla_ and controles_ share
 * indices, and porNombre_ maps each name to that index; any bad row throws vb::Error with
 * kErrTablaControles.
 */
#include "TablaControles.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "Boton.h"
#include "CajaFecha.h"
#include "CajaNum.h"
#include "CajaTexto.h"
#include "Combo.h"
#include "Enlace.h"
#include "Formulario.h"
#include "ListaImagenes.h"
#include "ListaSeleccion.h"
#include "Rejilla.h"
#include "Twips.h"
#include "vb/Error.h"

namespace ui {

namespace {

constexpr const char* kOrigen = "ui.TablaControles";

// Every failure of the builder ends here. Being [[noreturn]] lets Crear end after its switch
// without a return value.
[[noreturn]] void Fallo(const std::string& descripcion) { throw vb::Error(kErrTablaControles, kOrigen, descripcion); }

// Frames and pictures hold other controls.
bool Contenedor(Clase clase) { return clase == Clase::Marco || clase == Clase::Imagen; }

// The boxes: text, number, date and combo.
bool Caja(Clase clase) { return clase == Clase::Texto || clase == Clase::Numero || clase == Clase::Fecha || clase == Clase::Combo; }

bool Tiene(const Control& fila, uint32_t opcion) { return (fila.p.opciones & opcion) != 0; }

// What a label shows is read as the characters it holds, never as markup: labels show names,
// paths and answers that come from outside the program.
QLabel* EtiquetaLlana(QWidget& padre) {
    auto* l = new QLabel(&padre);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLabel* Etiqueta(const Control& fila, QWidget& padre) {
    QLabel* l = EtiquetaLlana(padre);
    l->setWordWrap(!Tiene(fila, op::UnaLinea));
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (fila.p.alineacion == Alineacion::Centro) horizontal = Qt::AlignHCenter;
    else if (fila.p.alineacion == Alineacion::Derecha) horizontal = Qt::AlignRight;
    l->setAlignment(horizontal | Qt::AlignTop);
    if (Tiene(fila, op::Enlace)) {
        l->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
        l->setCursor(Qt::PointingHandCursor);
    }
    return l;
}

QFrame* Linea(const Control& fila, QWidget& padre) {
    auto* l = new QFrame(&padre);
    // A line is horizontal when its width is at least its height: 5000 by 15 twips gives HLine,
    // and a square also gives HLine.
    l->setFrameShape(fila.lugar.width >= fila.lugar.height ? QFrame::HLine : QFrame::VLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

}  // namespace

// Scans the template character by character. At a '{' that has a later '}' whose content reads as
// an integer, it appends texto(id) and jumps past the '}'. Any other character, such as a '{'
// without a closing brace or "{x}", is copied as it is. Example: "{296}/{361}" becomes texto(296)
// + "/" + texto(361). A template without numbered braces needs no reader.
QString ComponerTexto(const char* plantilla, const std::function<QString(int)>& texto) {
    const QString p = QString::fromUtf8(plantilla);
    QString r;
    for (qsizetype i = 0; i < p.size(); ++i) {
        // indexOf returns -1 when there is no '}', so the test cierre > i below fails and the '{'
        // is copied.
        const qsizetype cierre = p[i] == u'{' ? p.indexOf(u'}', i) : -1;
        bool numero = false;
        const int id = cierre > i ? p.mid(i + 1, cierre - i - 1).toInt(&numero) : 0;
        if (numero) {
            if (!texto) Fallo(std::string(plantilla) + ": el programa no dio cómo leer sus textos");
            r += texto(id);
            i = cierre;
        } else {
            r += p[i];
        }
    }
    return r;
}

Controles::Controles(QWidget& formulario, std::span<const Control> tabla, RecursosTabla recursos)
    : tabla_(tabla.begin(), tabla.end()), recursos_(std::move(recursos)) {
    controles_.reserve(tabla_.size());
    for (size_t i = 0; i < tabla_.size(); ++i) {
        const Control& fila = tabla_[i];
        const QString nombre = QString::fromUtf8(fila.nombre);
        // Names are checked before anything is created, so porNombre_ stays one name to one row.
        if (porNombre_.count(nombre)) Fallo("Control repetido: " + std::string(fila.nombre));
        QWidget* padre = &formulario;
        // The parent is looked up only among rows already built, and porNombre_ gets this row only
        // after it is created. A frame must therefore come before its contents, and no row can
        // name itself.
        if (fila.p.padre) {
            auto marco = porNombre_.find(QString::fromUtf8(fila.p.padre));
            if (marco == porNombre_.end() || !Contenedor(tabla_[marco->second].clase))
                Fallo(std::string(fila.nombre) + ": " + fila.p.padre + " no es un marco anterior de la tabla");
            // The index held in porNombre_ is also the index into controles_, because each control
            // is pushed in table order.
            padre = controles_[marco->second];
        }
        QWidget* control = Crear(fila, *padre);
        control->setObjectName(nombre);
        Colocar(*control, fila.lugar.left, fila.lugar.top, fila.lugar.width, fila.lugar.height);
        if (fila.p.puntos > 0 || Tiene(fila, op::Negrita)) {
            QFont fuente = control->font();
            if (fila.p.puntos > 0) fuente.setPointSizeF(fila.p.puntos);
            // Bold is set from the option even when only the size was given, so a sized row
            // without Negrita is explicitly not bold.
            fuente.setBold(Tiene(fila, op::Negrita));
            control->setFont(fuente);
        }
        Limitar(fila, *control);
        if (Tiene(fila, op::Deshabilitado)) control->setEnabled(false);
        if (Tiene(fila, op::Oculto)) control->hide();
        control->setProperty(kPropiedadFila, static_cast<int>(i));
        control->setProperty(kPropiedadTab, fila.p.tab);
        porNombre_[nombre] = i;
        controles_.push_back(control);
    }
    // Ordering runs after every control exists, because a label looks ahead in the order for its
    // buddy.
    Ordenar();
    // Only a Formulario takes default and cancel buttons; on any other widget those options are
    // ignored.
    if (auto* forma = qobject_cast<Formulario*>(&formulario)) {
        for (size_t i = 0; i < tabla_.size(); ++i) {
            auto* boton = qobject_cast<QPushButton*>(controles_[i]);
            if (!boton) continue;
            if (Tiene(tabla_[i], op::PorDefecto)) forma->setBotonPorDefecto(boton);
            if (Tiene(tabla_[i], op::Cancelar)) forma->setBotonCancelar(boton);
        }
    }
    // Captions come last, after creation, limiting and ordering.
    Captions();
}

QWidget* Controles::Crear(const Control& fila, QWidget& padre) const {
    switch (fila.clase) {
    case Clase::Etiqueta: return Etiqueta(fila, padre);
    case Clase::Texto: return new CajaTexto(&padre);
    case Clase::Numero: {
        auto* c = new CajaNum(&padre);
        // The digit count is set only when positive, so 0 keeps the box's own default; decimals
        // are always set, 0 included.
        if (fila.p.enteros > 0) c->setEnteros(fila.p.enteros);
        c->setDecimales(fila.p.decimales);
        if (fila.p.formato) c->setFormato(QString::fromUtf8(fila.p.formato));
        c->setAviso(recursos_.numeroIlegible);
        return c;
    }
    case Clase::Fecha: {
        auto* c = new CajaFecha(&padre);
        if (fila.p.mascara) c->setMascara(QString::fromUtf8(fila.p.mascara));
        if (fila.p.formato) c->setFormato(QString::fromUtf8(fila.p.formato));
        return c;
    }
    case Clase::Combo: return new Combo(&padre, !Tiene(fila, op::SoloLista));
    case Clase::Casilla: return new QCheckBox(&padre);
    case Clase::Opcion: return new QRadioButton(&padre);
    case Clase::Boton: {
        Boton* b = Tiene(fila, op::Enlace) ? new Enlace(&padre) : new Boton(&padre);
        const ListaImagenes* imagenes = recursos_.imagenes;
        const int k = fila.p.imagen;
        // With no picture number or no picture list, the button is left without a picture.
        if (k <= 0 || !imagenes) return b;
        // A picture the list has no disabled picture for shows in every state of the button.
        if (k + 8 <= imagenes->Cantidad()) b->setImagenes(imagenes, k);
        else b->setImagenFija(imagenes->Imagen(k));
        return b;
    }
    case Clase::Marco: return new QGroupBox(&padre);
    case Clase::Rejilla: return new Rejilla(&padre);
    case Clase::Lista: return new ListaSeleccion(&padre);
    case Clase::Imagen: {
        QLabel* l = EtiquetaLlana(padre);
        l->setAlignment(Qt::AlignCenter);
        return l;
    }
    case Clase::Linea: return Linea(fila, padre);
    }
    // Reached only by a Clase value that no case above handles.
    Fallo(std::string(fila.nombre) + ": clase de control desconocida");
}

void Controles::Limitar(const Control& fila, QWidget& control) const {
    FiltroTecla filtro;
    if (fila.p.filtro != Filtro::Ninguno) {
        // A filter kind without a filter function from the program is an error, not a silent
        // omission.
        if (!recursos_.filtro) Fallo(std::string(fila.nombre) + ": el programa no dio sus filtros de teclas");
        filtro = recursos_.filtro(fila.p.filtro);
    }
    const bool cerrado = Tiene(fila, op::Bloqueado);
    // A locked control is also taken out of the tab order, whatever SinTabStop says.
    const bool tabStop = !cerrado && !Tiene(fila, op::SinTabStop);
    if (auto* caja = qobject_cast<CajaTexto*>(&control)) {
        if (fila.p.maxLength > 0) caja->setMaxLength(fila.p.maxLength);
        if (filtro) caja->setFiltro(filtro);
        caja->setLocked(cerrado);
        caja->setBackColor(cerrado ? ColorBloqueado : ColorAbierto);
        caja->setTabStop(tabStop);
    } else if (auto* combo = qobject_cast<Combo*>(&control)) {
        // The length limit reaches a combo only when it has a line edit to type into.
        if (fila.p.maxLength > 0 && combo->lineEdit()) combo->lineEdit()->setMaxLength(fila.p.maxLength);
        combo->setLocked(cerrado);
        combo->setBackColor(cerrado ? ColorBloqueado : ColorAbierto);
        combo->setTabStop(tabStop);
    } else if (auto* lista = qobject_cast<ListaSeleccion*>(&control)) {
        if (filtro) lista->setFiltro(filtro);
    } else if (!tabStop && control.focusPolicy() != Qt::NoFocus) {
        // Out of the tab order, a control (a button too) still takes the focus when it is clicked.
        control.setFocusPolicy(Qt::ClickFocus);
    }
}

// A box that its row gives no place takes the place right after the row before it in the table: a
// click on a box closed to the user passes the focus on to the next control after it in the form's
// order, never back to the top of the form.
std::vector<size_t> Controles::PorTab() const {
    // tab is the position sorted on; derivado marks a box that took its position from the row
    // before it; fila is the row index.
    struct Lugar {
        int tab;
        bool derivado;
        size_t fila;
    };
    std::vector<Lugar> lugares;
    // Starts at -1, so a box placed before any row with a position sorts ahead of all of them.
    // Only rows with explicit positions update it, so consecutive boxes share the last explicit
    // one.
    int anterior = -1;
    for (size_t i = 0; i < tabla_.size(); ++i) {
        const Control& fila = tabla_[i];
        // Any row with a position counts, labels included, because a label's place decides its
        // buddy.
        if (fila.p.tab >= 0) {
            anterior = fila.p.tab;
            lugares.push_back({fila.p.tab, false, i});
        } else if (Caja(fila.clase)) {
            lugares.push_back({anterior, true, i});
        }
    }
    std::stable_sort(lugares.begin(), lugares.end(),
                     [](const Lugar& a, const Lugar& b) { return a.tab != b.tab ? a.tab < b.tab : !a.derivado && b.derivado; });
    std::vector<size_t> orden;
    for (const Lugar& l : lugares) orden.push_back(l.fila);
    return orden;
}

// Tab visits the controls by their position in the order; the access key of a label moves the
// focus to the control that follows it there.
void Controles::Ordenar() {
    const std::vector<size_t> orden = PorTab();
    QWidget* anterior = nullptr;
    for (size_t k = 0; k < orden.size(); ++k) {
        QWidget* control = controles_[orden[k]];
        // A label takes no place in the focus chain; it only buddies the next control that can
        // take focus and is not a frame.
        if (auto* etiqueta = qobject_cast<QLabel*>(control)) {
            for (size_t j = k + 1; j < orden.size(); ++j) {
                QWidget* siguiente = controles_[orden[j]];
                if (siguiente->focusPolicy() != Qt::NoFocus && !qobject_cast<QGroupBox*>(siguiente)) {
                    etiqueta->setBuddy(siguiente);
                    break;
                }
            }
            continue;
        }
        if (qobject_cast<QGroupBox*>(control) || control->focusPolicy() == Qt::NoFocus) continue;
        // Each control that can take focus is chained after the previous one, which builds the
        // whole Tab sequence from consecutive pairs.
        if (anterior) QWidget::setTabOrder(anterior, control);
        anterior = control;
    }
}

QWidget* Controles::Buscar(const char* nombre) const {
    auto it = porNombre_.find(QString::fromUtf8(nombre));
    // Returns nullptr for an unknown name; Dar turns that, or a control of the wrong kind, into an
    // error.
    return it == porNombre_.end() ? nullptr : controles_[it->second];
}

void Controles::Falta(const char* nombre) { Fallo(std::string("No hay control ") + nombre + " de esa clase en la tabla"); }

QString Controles::Caption(const Control& fila) const {
    // A fixed text takes precedence over a string number, and the reader is required only when a
    // string is actually read.
    if (fila.p.texto) return ComponerTexto(fila.p.texto, recursos_.texto);
    if (fila.p.caption <= 0) return QString();
    if (!recursos_.texto) Fallo(std::string(fila.nombre) + ": el programa no dio cómo leer sus textos");
    return recursos_.texto(fila.p.caption);
}

void Controles::Captions() const {
    for (size_t i = 0; i < tabla_.size(); ++i) {
        const Control& fila = tabla_[i];
        // Rows with neither a text nor a string number are skipped, so any text the form set on
        // them stays.
        if (!fila.p.texto && fila.p.caption <= 0) continue;
        const QString texto = Caption(fila);
        QWidget* c = controles_[i];
        // Only labels, buttons, frames and line edits take a caption; a control of any other kind
        // keeps its text as it is.
        if (auto* l = qobject_cast<QLabel*>(c)) l->setText(texto);
        else if (auto* b = qobject_cast<QAbstractButton*>(c)) b->setText(texto);
        else if (auto* g = qobject_cast<QGroupBox*>(c)) g->setTitle(texto);
        else if (auto* t = qobject_cast<QLineEdit*>(c)) t->setText(texto);
    }
}

}  // namespace ui
