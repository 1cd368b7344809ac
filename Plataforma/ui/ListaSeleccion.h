#pragma once
#include <cstdint>

#include <QListWidget>

#include "Foco.h"
#include "Teclas.h"

namespace ui {

// The pick list of the address boxes: items with a key and a text, positions from 1. Enter or a
// double click on an item raises Elegir, Escape raises Cancelar; any other character typed goes
// through the list's key filter and then moves to the next item whose text begins with what was
// typed, without regard to case.
class ListaSeleccion : public QListWidget {
    Q_OBJECT
public:
    explicit ListaSeleccion(QWidget* parent = nullptr);

    // Adds an item at the end; a key that another item already has raises 35602. An empty key
    // means no key.
    void Agregar(const QString& clave, const QString& texto);
    int32_t Cantidad() const { return count(); }
    QString Clave(int32_t posicion) const;
    QString Texto(int32_t posicion) const;
    // Position of the first item whose key is exactly `clave`; 0 when none.
    int32_t BuscarClave(const QString& clave) const;
    // Position of the first item whose text begins with `inicio`, without regard to case; 0
    // when none.
    int32_t BuscarTexto(const QString& inicio) const;
    // Selects the item, scrolls it into view and gives the list the focus.
    void Seleccionar(int32_t posicion);
    // Position of the selected item; 0 when none.
    int32_t Seleccionado() const;

    void setFiltro(FiltroTecla filtro) { filtro_ = std::move(filtro); }

signals:
    void Elegir();
    void Cancelar();
    void KeyPress(int16_t& KeyAscii);
    void GotFocus();
    void LostFocus();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QListWidgetItem* Elemento(int32_t posicion) const;

    FiltroTecla filtro_;
    Foco foco_;
};

}  // namespace ui
