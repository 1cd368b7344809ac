/*
 * Wraps a single-selection list widget so that items are addressed by positions from 1, each with
 * an optional key kept in the item's data. A key typed on the list is turned into a code, reported
 * through KeyPress, and then chooses, cancels or searches. Focus changes go to foco_, which is
 * built with two callbacks that emit GotFocus and LostFocus.
 */
#include "ListaSeleccion.h"

#include <QKeyEvent>

#include "Errores.h"
#include "vb/Error.h"

namespace ui {
namespace {
// The key is stored under this data role, apart from the text shown.
constexpr int RolClave = Qt::UserRole;
}

ListaSeleccion::ListaSeleccion(QWidget* parent)
    : QListWidget(parent), foco_([this] { emit GotFocus(); }, [this] { emit LostFocus(); }) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit Elegir(); });
}

void ListaSeleccion::Agregar(const QString& clave, const QString& texto) {
    // Only a non-empty key is checked, so any number of items may have an empty key. BuscarClave
    // walks the whole list, so each add costs a scan of every item.
    if (!clave.isEmpty() && BuscarClave(clave))
        throw vb::Error(kErrClaveRepetida, "ListaSeleccion", "La clave no es única en la colección: " + clave.toStdString());
    auto* e = new QListWidgetItem(texto, this);
    e->setData(RolClave, clave);
}

QListWidgetItem* ListaSeleccion::Elemento(int32_t posicion) const {
    // Turns the position from 1 into the widget's row from 0. A position of 0 or past the count
    // raises an error, so callers never get a null item.
    if (posicion < 1 || posicion > count()) throw vb::Error(kErrIndiceFueraDeLimites, "ListaSeleccion", "Índice fuera de los límites");
    return item(posicion - 1);
}

QString ListaSeleccion::Clave(int32_t posicion) const { return Elemento(posicion)->data(RolClave).toString(); }
QString ListaSeleccion::Texto(int32_t posicion) const { return Elemento(posicion)->text(); }

int32_t ListaSeleccion::BuscarClave(const QString& clave) const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->data(RolClave).toString() == clave) return i + 1;
    return 0;
}

int32_t ListaSeleccion::BuscarTexto(const QString& inicio) const {
    for (int i = 0; i < count(); ++i)
        if (item(i)->text().startsWith(inicio, Qt::CaseInsensitive)) return i + 1;
    return 0;
}

void ListaSeleccion::Seleccionar(int32_t posicion) {
    QListWidgetItem* e = Elemento(posicion);
    setCurrentItem(e);
    e->setSelected(true);
    scrollToItem(e, QAbstractItemView::EnsureVisible);
    setFocus(Qt::OtherFocusReason);
}

int32_t ListaSeleccion::Seleccionado() const {
    const QList<QListWidgetItem*> elegidos = selectedItems();
    // With single selection at most one item is selected, and its row is turned back into a
    // position from 1.
    return elegidos.isEmpty() ? 0 : row(elegidos.front()) + 1;
}

void ListaSeleccion::keyPressEvent(QKeyEvent* e) {
    int16_t codigo = CodigoDeTecla(*e);
    // A key for which CodigoDeTecla gives 0 keeps the widget's own handling and is neither
    // reported nor filtered.
    if (!codigo) return QListWidget::keyPressEvent(e);
    // The code goes by reference, so a connected handler may change it, and the checks below see
    // the changed value; a handler that sets 0 makes the key do nothing more.
    emit KeyPress(codigo);
    e->accept();
    if (codigo == tecla::Intro) {
        // Enter chooses only when an item is selected.
        if (Seleccionado()) emit Elegir();
    } else if (codigo == tecla::Escape) {
        emit Cancelar();
    } else if (codigo > 31) {
        // The filter may replace the character, or give 0 or less to drop it.
        if (filtro_) codigo = filtro_(codigo);
        if (codigo > 0) keyboardSearch(QString(CaracterDe(codigo)));
    }
}

void ListaSeleccion::focusInEvent(QFocusEvent* e) {
    QListWidget::focusInEvent(e);
    foco_.Entrar(*e);
}

void ListaSeleccion::focusOutEvent(QFocusEvent* e) {
    QListWidget::focusOutEvent(e);
    foco_.Salir(*e);
}

}  // namespace ui
